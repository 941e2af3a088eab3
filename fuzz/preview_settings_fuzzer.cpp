// Feeds arbitrary bytes to the preview window's readers, as the viewing font
// and zoom file and as the remembered printer file of the data folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/preview_settings.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qm::fuzz::WriteFuzzFile(qm::kViewingFontFile, bytes);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kPrinterFile, bytes);
    if (const auto settings = qm::ReadViewingSettings(folder); settings && settings->zoomPercent) {
        (void)qm::ZoomedIn(*settings->zoomPercent);
        (void)qm::ZoomedOut(*settings->zoomPercent);
    }
    (void)qm::ReadRememberedPrinter(folder);
    return 0;
}
