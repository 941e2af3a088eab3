/*
 * Builds clipboard data for an RTF document: the raw bytes under two MIME names, plus plain text
 * read through ReadRtf.
 */
#include "rtf/rtf_clipboard.h"

#include "rtf/rtf_reader.h"

#include <QByteArray>
#include <QMimeData>
#include <QTextDocument>

namespace qm {

QString RtfPlainText(const std::string& rtfBytes) { return ReadRtf(rtfBytes)->toPlainText(); }

std::unique_ptr<QMimeData> RtfClipboardData(const std::string& rtfBytes) {
    auto data = std::make_unique<QMimeData>();
    const QByteArray bytes(rtfBytes.data(), static_cast<qsizetype>(rtfBytes.size()));
    data->setData(QString::fromLatin1(kRtfMimeType), bytes);
    // Some programs look for RTF under its registered name.
    data->setData(QStringLiteral("application/rtf"), bytes);
    // Parses the RTF a second time, only to get its text.
    data->setText(RtfPlainText(rtfBytes));
    return data;
}

}  // namespace qm
