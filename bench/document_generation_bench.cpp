// Producing each document as the program does: its passes (the Analysis runs
// many), the text and the delivery to the data folder, on the example case.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/documents/analysis_production.h"
#include "documents/cover_page.h"
#include "documents/financial_affidavit.h"
#include "documents/worksheet_form1.h"
#include "documents/worksheet_form2.h"
#include "app/file_panel/client_file_open.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"

namespace {

namespace fs = std::filesystem;

// Answers every question without a person: yes/no takes its default, OK/cancel is cancel, text and
// password are empty and both file choosers return nothing.
class QuietDialogs : public qm::Dialogs {
public:
    void ShowMessage(const std::string&, const std::string&, qm::MessageIcon) override {}
    bool AskYesNo(const std::string&, const std::string&, bool defaultYes, qm::MessageIcon) override {
        return defaultYes;
    }
    bool AskOkCancel(const std::string&, const std::string&) override { return false; }
    std::string AskText(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string AskPassword(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> ChooseFileToOpen(const std::string&, const std::string&,
                                                const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                                const std::string&) override {
        return std::nullopt;
    }
};

// Reports success for every preview and launch call while showing nothing, so no display work
// enters the timing.
class NoViewer : public qm::DocumentViewer {
public:
    bool ClearPreview() override { return true; }
    bool LoadPreview(const std::string&) override { return true; }
    bool ShowPreview(const std::string&) override { return true; }
    bool StartLauncher(const std::string&) override { return true; }
};

// A writable copy of the shipped data folder with the example case opened.
struct Fixture {
    // A fixed folder name, emptied and refilled by the constructor, so a copy left by an
    // interrupted run is replaced rather than merged into.
    fs::path data = fs::temp_directory_path() / "quillmark-bench-data";
    qm::Session session;
    QuietDialogs dialogs;
    NoViewer viewer;

    Fixture() {
        fs::remove_all(data);
        fs::copy(QM_BENCH_DATA_DIR, data);
        // Documents are delivered into this writable copy rather than into the shipped folder.
        session.dataPath = data.string();
        qm::OpenClientFileAt(session, dialogs, std::string(QM_BENCH_SOURCE_DIR) +
                                                   "/examples/hartley-two-children.qmk");
    }
    // Removes the copy together with whatever the iterations delivered into it.
    ~Fixture() { fs::remove_all(data); }
};

template <typename Generate>
void RunGeneration(benchmark::State& state, Generate generate) {
    // The fixture, with its copy and opened case, is built before the timed loop and removed after
    // it, so only generation is timed; every iteration reuses the same session.
    Fixture f;
    for (auto _ : state) generate(f.session, f.viewer, f.dialogs);
}

void BM_GenerateWorksheetForm1(benchmark::State& state) {
    // Each lambda takes the session, viewer and dialogs in the order RunGeneration passes them.
    RunGeneration(state, [](auto& s, auto& v, auto& d) { qm::GenerateDocument(qm::DocumentKind::WorksheetForm1, s, v, d); });
}
BENCHMARK(BM_GenerateWorksheetForm1);

void BM_GenerateWorksheetForm2(benchmark::State& state) {
    RunGeneration(state, [](auto& s, auto& v, auto& d) { qm::GenerateDocument(qm::DocumentKind::WorksheetForm2, s, v, d); });
}
BENCHMARK(BM_GenerateWorksheetForm2);

void BM_GenerateCoverPage(benchmark::State& state) {
    // The cover page goes through its own entry point rather than a DocumentKind.
    RunGeneration(state, [](auto& s, auto& v, auto& d) { qm::GenerateCoverPage(s, v, d); });
}
BENCHMARK(BM_GenerateCoverPage);

void BM_GenerateFinancialAffidavit(benchmark::State& state) {
    RunGeneration(state, [](auto& s, auto& v, auto& d) { qm::GenerateDocument(qm::DocumentKind::FinancialAffidavit, s, v, d); });
}
BENCHMARK(BM_GenerateFinancialAffidavit);

void BM_GenerateAnalysis(benchmark::State& state) {
    // The Analysis also has its own entry point.
    RunGeneration(state, [](auto& s, auto& v, auto& d) { qm::GenerateAnalysis(s, v, d); });
}
BENCHMARK(BM_GenerateAnalysis);

}  // namespace
