// Feeds arbitrary bytes to the remembered lawyer's reader as the program
// reads it at start: short files are written anew and read back, so the
// reading, the rewriting and the second reading all meet the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "case/forms_info.h"
#include "files/remembered_lawyer.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kRememberedFileName, bytes);
    qm::FormsInfo forms;
    qm::LoadRememberedValuesAtStartUp(forms, folder);
    return 0;
}
