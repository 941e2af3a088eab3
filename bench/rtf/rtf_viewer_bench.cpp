// The RTF viewer: the preview of the Analysis (read, laid out, first page
// painted) and the PDF export of every document of an example case. The
// documents are made by quillmark-cli once, before the benchmarks run;
// bench/rtf/libreoffice_conversion_time.sh times LibreOffice on the same files.
#include "rtf/rtf_pages.h"
#include "rtf/rtf_reader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Points at a directory living on main's stack, so it is valid only while main runs; every
// benchmark runs inside that span.
QTemporaryDir* workDir = nullptr;
std::map<std::string, std::string> documents;  // "hartley.form1" -> RTF

std::string ReadFile(const QString& path) {
    QFile file(path);
    // An unreadable file yields an empty string, which a benchmark would then time as an empty
    // document.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool MakeDocuments() {
    const QString data = QStringLiteral(QM_BENCH_DATA_DIR);
    // The tool gets a copy of the data folder's files, so anything it writes there stays inside
    // the temporary directory.
    const QString copy = workDir->filePath("data");
    QDir().mkpath(copy);
    for (const QFileInfo& file : QDir(data).entryInfoList(QDir::Files)) {
        QFile::copy(file.filePath(), copy + "/" + file.fileName());
    }
    for (const char* caseName : {"hartley-two-children", "okafor-split-custody"}) {
        for (const char* kind : {"form1", "form2", "cover", "affidavit", "analysis"}) {
            // The key is the case name up to its first hyphen, a dot and the kind: a case named
            // abc-def with kind form1 gives abc.form1.
            const std::string key = std::string(caseName).substr(0, std::string(caseName).find('-')) + "." + kind;
            if (key == "okafor.form2") continue;  // not made for split custody
            const QString out = workDir->filePath(QString::fromStdString(key) + ".rtf");
            QProcess cli;
            cli.start(QStringLiteral(QM_BENCH_CLI_PATH),
                      {"document", kind, QStringLiteral(QM_BENCH_SOURCE_DIR "/examples/") + caseName + ".qmk",
                       "--data", copy, "-o", out});
            // A run past sixty seconds or a non-zero exit aborts the whole setup, and main then
            // quits before any benchmark is registered.
            if (!cli.waitForFinished(60000) || cli.exitCode() != 0) return false;
            documents[key] = ReadFile(out);
        }
    }
    // The questionnaire is read straight from the shipped folder, not made by the tool.
    documents["questionnaire"] = ReadFile(data + "/questionaire.rtf");
    return true;
}

void BM_PreviewAnalysis(benchmark::State& state) {
    const std::string& rtf = documents.at("hartley.analysis");
    for (auto _ : state) {
        auto document = qm::ReadRtf(rtf);
        benchmark::DoNotOptimize(qm::RtfPageCount(*document));
        // Only the first page is rendered, as a preview shows it first.
        QImage page = qm::RenderRtfPage(*document, 0, 96);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_PreviewAnalysis)->Unit(benchmark::kMillisecond);

void BM_ExportPdf(benchmark::State& state, const std::string& key) {
    const std::string& rtf = documents.at(key);
    const QString pdf = workDir->filePath(QString::fromStdString(key) + ".pdf");
    for (auto _ : state) {
        QString error;
        if (!qm::ExportRtfToPdf(rtf, pdf, &error)) state.SkipWithError(qPrintable(error));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when the caller has not chosen a platform, so the benchmarks run
    // without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    workDir = &dir;
    if (!MakeDocuments()) {
        std::fprintf(stderr, "quillmark-cli could not make the documents\n");
        return 1;
    }
    // One export benchmark is registered per document actually made, so the list is known only
    // after MakeDocuments and must be built before RunSpecifiedBenchmarks.
    for (const auto& [key, rtf] : documents) {
        benchmark::RegisterBenchmark(("BM_ExportPdf/" + key).c_str(), BM_ExportPdf, key)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
