// Feeds arbitrary bytes to the readers of the two location files: the file
// panel's remembered folder in the data folder and the network path file in
// the user's configuration folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/start_up/data_location.h"
#include "files/default_location_file.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qm::fuzz::WriteFuzzFile(qm::kDefaultLocationFile, bytes);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kNetworkPathFileName, bytes);
    (void)qm::ReadDefaultLocation(folder, "/");
    (void)qm::ReadNetworkPath(folder);
    return 0;
}
