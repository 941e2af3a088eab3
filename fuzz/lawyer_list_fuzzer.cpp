// Feeds arbitrary bytes to the lawyer list reader as the data folder's list:
// short, long, blank and odd lines must give names and PINs to pick.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/forms_info/lawyer_list_commands.h"
#include "case/forms_info.h"
#include "files/lawyer_list_file.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kLawyerListFileName, bytes);
    for (const std::string& line : qm::ReadLawyerList(folder)) {
        qm::FormsInfo forms;
        qm::PickLawyer(forms, line);
    }
    return 0;
}
