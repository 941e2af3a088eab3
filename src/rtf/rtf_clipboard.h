// What the viewer puts on the clipboard: the RTF itself, for word
// processors, and its plain text for everything else.
#pragma once

#include <QString>

#include <memory>
#include <string>

class QMimeData;

namespace qm {

inline constexpr const char* kRtfMimeType = "text/rtf";

// The document's text, paragraphs and lines ending in "\n", tabs kept.
QString RtfPlainText(const std::string& rtfBytes);

std::unique_ptr<QMimeData> RtfClipboardData(const std::string& rtfBytes);

}  // namespace qm
