// What the preview window remembers in the data folder: the viewing font and
// zoom ("qmktxfont.txt": line 1 the font name, line 2 the zoom in percent; an
// empty file remembers nothing) and the printer chosen last ("qmkpr.txt",
// line 1). Both are Windows-1252 with CR LF. And the zoom steps.
#pragma once

#include <optional>
#include <string>

namespace qm {

inline constexpr const char* kViewingFontFile = "qmktxfont.txt";
inline constexpr const char* kPrinterFile = "qmkpr.txt";

inline constexpr int kStandardZoom = 100;
inline constexpr int kSmallestZoom = 20;
inline constexpr int kLargestZoom = 400;

struct ViewingSettings {
    std::string fontName;  // empty: the document's own fonts
    std::optional<int> zoomPercent;  // none: the standard zoom
    bool operator==(const ViewingSettings&) const = default;
};

// nullopt when the file is missing or empty. A zoom that is no whole number
// is left out; one beyond the zoom limits is brought within them.
std::optional<ViewingSettings> ReadViewingSettings(const std::string& dataPath);
bool WriteViewingSettings(const std::string& dataPath, const std::string& fontName, int zoomPercent);
// "Default Viewing Font ": the file is left empty.
bool ForgetViewingSettings(const std::string& dataPath);

// Line 1 of the printer file; nullopt when the file is missing or empty.
std::optional<std::string> ReadRememberedPrinter(const std::string& dataPath);
bool WriteRememberedPrinter(const std::string& dataPath, const std::string& printerName);

// "Zoom In": nothing from 390 up; +10 up to 100, +20 above.
int ZoomedIn(int zoomPercent);
// "Zoom Out": nothing at 20 or less; -10 up to 100, -20 above.
int ZoomedOut(int zoomPercent);

}  // namespace qm
