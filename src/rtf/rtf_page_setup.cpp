/*
 * Lays a QTextDocument out in twips and moves page setups between RtfPageSetup and the document.
 * ApplyPageSetup sanitizes the setup, points the layout at the shared twips device, then sets the
 * page size and the root frame's margins. PageSetupOf reads these back, rounding to whole twips,
 * so a sanitized setup comes back as it went in, up to rounding.
 */
#include "rtf/rtf_page_setup.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// A device that only answers metrics: 1440 dots per inch. Text measured on
// it comes out in twips.
class TwipsDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    // Reports a 200-inch square page at 1440 dots per inch; every other metric falls back to
    // QPaintDevice.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 1440 * 200;
        case PdmWidthMM:
        case PdmHeightMM:
            return 25 * 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return static_cast<int>(kTwipsPerInch);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }
};

constexpr int kMinPaper = 1440;        // one inch
constexpr int kMaxPaper = 1440 * 200;  // 200 inches
constexpr int kMinText = 360;          // a quarter inch of text

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

RtfPageSetup SanitizedPageSetup(RtfPageSetup s) {
    s.paperWidth = Clamp(s.paperWidth, kMinPaper, kMaxPaper);
    s.paperHeight = Clamp(s.paperHeight, kMinPaper, kMaxPaper);
    // Each margin is clamped after the paper, and the right or bottom margin after its opposite,
    // so at least 360 twips of text remain. On 12240-twip paper, a left margin of 20000 becomes
    // 11880 and the right margin then becomes 0.
    s.marginLeft = Clamp(s.marginLeft, 0, s.paperWidth - kMinText);
    s.marginRight = Clamp(s.marginRight, 0, s.paperWidth - kMinText - s.marginLeft);
    s.marginTop = Clamp(s.marginTop, 0, s.paperHeight - kMinText);
    s.marginBottom = Clamp(s.marginBottom, 0, s.paperHeight - kMinText - s.marginTop);
    return s;
}

QPaintDevice* TwipsLayoutDevice() {
    // One device for the whole program, made on first use.
    static TwipsDevice device;
    return &device;
}

void ApplyPageSetup(QTextDocument& document, const RtfPageSetup& given) {
    const RtfPageSetup setup = SanitizedPageSetup(given);
    document.documentLayout()->setPaintDevice(TwipsLayoutDevice());
    // Set to zero so that only the root frame's margins below decide the text area.
    document.setDocumentMargin(0);
    // The page size goes in as twips while the margins are divided by kTwipsPerQtUnit; PageSetupOf
    // multiplies them back.
    document.setPageSize(QSizeF(setup.paperWidth, setup.paperHeight));
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(setup.marginLeft / kTwipsPerQtUnit);
    frame.setRightMargin(setup.marginRight / kTwipsPerQtUnit);
    frame.setTopMargin(setup.marginTop / kTwipsPerQtUnit);
    frame.setBottomMargin(setup.marginBottom / kTwipsPerQtUnit);
    document.rootFrame()->setFrameFormat(frame);
}

RtfPageSetup PageSetupOf(const QTextDocument& document) {
    RtfPageSetup setup;
    const QSizeF page = document.pageSize();
    const QTextFrameFormat frame = document.rootFrame()->frameFormat();
    setup.paperWidth = static_cast<int>(std::lround(page.width()));
    setup.paperHeight = static_cast<int>(std::lround(page.height()));
    setup.marginLeft = static_cast<int>(std::lround(frame.leftMargin() * kTwipsPerQtUnit));
    setup.marginRight = static_cast<int>(std::lround(frame.rightMargin() * kTwipsPerQtUnit));
    setup.marginTop = static_cast<int>(std::lround(frame.topMargin() * kTwipsPerQtUnit));
    setup.marginBottom = static_cast<int>(std::lround(frame.bottomMargin() * kTwipsPerQtUnit));
    return setup;
}

}  // namespace qm
