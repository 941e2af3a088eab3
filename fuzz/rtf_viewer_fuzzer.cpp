// Feeds arbitrary bytes to the viewer's RTF reader, as a document of the
// shared data folder would reach it. Built twice: rtf_read_fuzzer reads and
// lays out the pages; rtf_paint_fuzzer (QM_FUZZ_PAINT) also paints the first
// pages, as the preview window does.
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "rtf/rtf_pages.h"
#include "rtf/rtf_reader.h"

namespace {

// Qt's text layout needs an application object; one for the whole run,
// without a display.
void StartApplicationOnce() {
    static int argc = 1;
    static char name[] = "rtf_viewer_fuzzer";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication* const application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartApplicationOnce();
    const std::unique_ptr<QTextDocument> document =
        qm::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    const int pages = qm::RtfPageCount(*document);
#ifdef QM_FUZZ_PAINT
    // A low resolution: the same layout and painting calls, fewer pixels.
    for (int page = 0; page < pages && page < 3; ++page) (void)qm::RenderRtfPage(*document, page, 12.0);
#else
    (void)pages;
#endif
    return 0;
}
