/*
 * Reads and writes the preview's remembered font, zoom and printer as short line files in the data
 * folder, and steps the zoom. Reads go through ReadLines, which gives nullopt for a missing,
 * unreadable or zero-byte file. Writes replace the whole file with CR LF lines.
 */
#include "files/preview_settings.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "text/fixed_columns.h"
#include "text/data_folder.h"
#include "text/file_replacement.h"

namespace qm {
namespace {

std::optional<std::vector<std::string>> ReadLines(const std::string& dataPath, const char* name) {
    const auto bytes = ReadFileBytes(DataFileForReading(dataPath, name));
    if (!bytes || bytes->empty()) return std::nullopt;
    return SplitLines(*bytes);
}

std::optional<int> WholeNumber(const std::string& text) {
    const std::string trimmed = TrimSpaces(text);
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole trimmed text must be the number: " 150 " gives 150, while "150%", "" or "1.5" give
    // nullopt. A leading minus is accepted, and the clamp then raises such a value.
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<ViewingSettings> ReadViewingSettings(const std::string& dataPath) {
    const auto lines = ReadLines(dataPath, kViewingFontFile);
    if (!lines || lines->empty()) return std::nullopt;
    ViewingSettings settings;
    settings.fontName = TrimSpaces((*lines)[0]);
    if (lines->size() > 1) {
        if (auto zoom = WholeNumber((*lines)[1])) {
            settings.zoomPercent = std::clamp(*zoom, kSmallestZoom, kLargestZoom);
        }
    }
    // A blank first line with no usable zoom remembers nothing and is read as nullopt, like an
    // empty file.
    if (settings.fontName.empty() && !settings.zoomPercent) return std::nullopt;
    return settings;
}

bool WriteViewingSettings(const std::string& dataPath, const std::string& fontName, int zoomPercent) {
    return WriteFileReplacing(JoinDataPath(dataPath, kViewingFontFile),
                              JoinCrLfLines({fontName, std::to_string(zoomPercent)}));
}

bool ForgetViewingSettings(const std::string& dataPath) {
    return WriteFileReplacing(JoinDataPath(dataPath, kViewingFontFile), "");
}

std::optional<std::string> ReadRememberedPrinter(const std::string& dataPath) {
    const auto lines = ReadLines(dataPath, kPrinterFile);
    if (!lines || lines->empty() || (*lines)[0].empty()) return std::nullopt;
    return (*lines)[0];
}

bool WriteRememberedPrinter(const std::string& dataPath, const std::string& printerName) {
    return WriteFileReplacing(JoinDataPath(dataPath, kPrinterFile), JoinCrLfLines({printerName}));
}

int ZoomedIn(int zoomPercent) {
    if (zoomPercent >= 390) return zoomPercent;
    // Example: 100 becomes 110, 110 becomes 130 and 380 becomes 400.
    return zoomPercent + (zoomPercent <= 100 ? 10 : 20);
}

int ZoomedOut(int zoomPercent) {
    if (zoomPercent <= 20) return zoomPercent;
    // Example: 120 becomes 100, 100 becomes 90 and 30 becomes 20.
    return zoomPercent - (zoomPercent <= 100 ? 10 : 20);
}

}  // namespace qm
