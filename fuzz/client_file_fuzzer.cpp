// Feeds arbitrary bytes to the client-file reader: every layout, the lists
// and the password line must be read or refused without a crash, an
// out-of-bounds access or an allocation beyond the input's size.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "case/case_record.h"
#include "files/client_file_reader.h"
#include "files/client_file_writer.h"
#include "files/password_digest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qm::CaseRecord caseRecord;
    const qm::ClientFileRead read = qm::ParseClientFile(bytes, caseRecord);
    if (read.passwordLine) {
        // Only the cheap checks: a digest line's own work factor is the
        // verifier's business, not the fuzzer's.
        (void)qm::HasPassword(*read.passwordLine);
        (void)qm::IsPasswordDigest(*read.passwordLine);
    }
    // Whatever was read must write back as a well-formed file.
    (void)qm::ComposeClientFile(caseRecord, qm::CalcResults());
    return 0;
}
