// Test helper: exports an RTF file to PDF through the viewer's renderer.
// Usage: rtf_to_pdf IN.rtf OUT.pdf [OUT.png]  (the PNG: page 1 at 96 dpi)
#include "rtf/rtf_pages.h"
#include "rtf/rtf_reader.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: rtf_to_pdf IN.rtf OUT.pdf [OUT.png]\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = in.readAll();
    const auto document = qm::ReadRtf(std::string_view(bytes.constData(), bytes.size()));
    QString error;
    if (!qm::ExportDocumentToPdf(*document, QString::fromLocal8Bit(argv[2]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (argc > 3 && !qm::RenderRtfPage(*document, 0, 96).save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
