// Feeds arbitrary bytes to the reader of a kept (unsaved) case, as a start
// after a crash finds it: the marker and file name lines, then the case as a
// client file. A case read whole is kept again, as the restoring program does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "files/client_file_reader.h"
#include "files/recovery_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<qm::RecoveryFileParts> parts = qm::SplitRecoveryFile(bytes);
    if (!parts) return 0;
    qm::CaseRecord caseRecord;
    if (!qm::ParseClientFile(parts->clientFileBytes, caseRecord).complete()) return 0;
    (void)qm::ComposeRecoveryFile(caseRecord, qm::CalcResults(), parts->caseFile);
    return 0;
}
