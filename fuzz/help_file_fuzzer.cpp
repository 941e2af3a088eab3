// Feeds arbitrary bytes to the context help as a help file of the data
// folder: topics, titles, separator and end lines, long lines and missing
// ends must give a help box or the no-help message, nothing worse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/help/context_help.h"
#include "app/help/help_file.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kMainHelpFile, bytes);
    // The screens' own sections, the Other Deductions box, and numbers no
    // screen has.
    for (int section : {0, 1, 2, qm::kOtherDeductionsSection, 17, 99, -1}) {
        (void)qm::BuildContextHelp(folder, qm::kMainHelpFile, section);
    }
    return 0;
}
