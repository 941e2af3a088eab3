// Paper size and margins of an RTF document, and the unit its text document
// is laid out in. Documents are laid out in twips (1/1440 inch) on a device
// of that resolution, so that the layout does not depend on the screen and
// the RTF measurements are used as they stand.
#pragma once

class QPaintDevice;
class QTextDocument;

namespace qm {

inline constexpr double kTwipsPerInch = 1440.0;
// Qt takes frame margins, vertical paragraph spacing and tab positions in
// 1/96 inch and scales them to the device itself; page sizes and paragraph
// indents are in device units (twips).
inline constexpr double kTwipsPerQtUnit = kTwipsPerInch / 96.0;

// RTF's own defaults: US Letter, 1.25 inch left and right, 1 inch top and
// bottom.
struct RtfPageSetup {
    int paperWidth = 12240;
    int paperHeight = 15840;
    int marginLeft = 1800;
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
};

// Keeps the setup within sensible bounds: paper from one to 200 inches,
// margins that leave at least a quarter inch of text each way.
RtfPageSetup SanitizedPageSetup(RtfPageSetup setup);

// Lays `document` out in pages of `setup` (device, page size and margins).
void ApplyPageSetup(QTextDocument& document, const RtfPageSetup& setup);
RtfPageSetup PageSetupOf(const QTextDocument& document);

// The 1440-dpi device every RTF document is laid out for.
QPaintDevice* TwipsLayoutDevice();

}  // namespace qm
