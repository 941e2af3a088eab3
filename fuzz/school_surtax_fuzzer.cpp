// Feeds arbitrary bytes to the school district list as the data folder's
// file: the list the screens offer, each line's rate and its check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/side_windows/school_district_choices.h"
#include "calc/school_surtax.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kSchoolSurtaxListFile, bytes);
    const qm::SchoolSurtaxListFile list = qm::LoadSchoolSurtaxList(folder);
    if (list.lines) {
        for (const std::string& line : *list.lines) {
            (void)qm::CheckSchoolDistrictLine(line);
            (void)qm::SchoolSurtaxRate(line);
        }
    }
    for (const std::string& choice : qm::SchoolDistrictChoices(folder)) (void)qm::SchoolSurtaxRate(choice);
    return 0;
}
