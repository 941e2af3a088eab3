// The main screen's two speeds a user feels: from a changed amount to the
// new support on screen (with and without the case being kept for recovery),
// and from program start to the main screen shown, beside an empty window's.
// Keeping the case itself runs after the user pauses; its cost is measured on
// its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "dialogs/dialogs.h"
#include "ui/start_up/application.h"
#include "ui/session/case_recovery_scheduler.h"
#include "ui/main_screen/main_screen.h"

namespace {

// Every question takes its default answer; nothing waits for a person.
class DefaultAnswers : public qm::Dialogs {
public:
    void ShowMessage(const std::string&, const std::string&, qm::MessageIcon) override {}
    bool AskYesNo(const std::string&, const std::string&, bool defaultYes, qm::MessageIcon) override {
        return defaultYes;
    }
    bool AskOkCancel(const std::string&, const std::string&) override { return true; }
    std::string AskText(const std::string&, const std::string&, const std::string& proposed) override {
        return proposed;
    }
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

// A private copy of the shipped data folder, as a user's own would be.
struct DataCopy {
    DataCopy() {
        for (const QFileInfo& entry : QDir(QStringLiteral(QM_BENCH_DATA_DIR)).entryInfoList(QDir::Files)) {
            QFile::copy(entry.filePath(), QDir(folder.path()).filePath(entry.fileName()));
        }
    }
    QTemporaryDir folder;
    QTemporaryDir config;
    QTemporaryDir state;
};

std::unique_ptr<qm::ui::Application> StartProgram(const DataCopy& data, qm::Dialogs& dialogs,
                                                  bool keepsCase = false) {
    qm::ui::ApplicationOptions options;
    options.dataPath = data.folder.path().toStdString();
    options.configFolder = data.config.path().toStdString();
    if (keepsCase) options.stateFolder = data.state.path().toStdString();
    options.dialogs = &dialogs;
    return std::make_unique<qm::ui::Application>(options);
}

QLineEdit* FieldNamed(QWidget& window, const QString& name) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->accessibleName() == name) return field;
    }
    return nullptr;
}

// Argument 1: the program keeps the case for recovery (as it does for every
// user); 0: it does not. The two must not differ.
void BM_EditToSupportDisplay(benchmark::State& state) {
    DataCopy data;
    DefaultAnswers dialogs;
    const bool keepsCase = state.range(0) != 0;
    auto program = StartProgram(data, dialogs, keepsCase);
    if (keepsCase != (program->recoveryScheduler() != nullptr)) {
        state.SkipWithError("the case keeping is not as asked");
        return;
    }
    qm::ui::MainScreen& window = program->mainScreen();
    window.show();
    // Keys go where the focus is, and on a real display only the active
    // window has it.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the main screen was not shown");
        return;
    }
    window.ShowSection(2);  // "- Income"
    QLineEdit* wage = FieldNamed(window, QStringLiteral("Wage Income noncustodial"));
    auto* periods = window.findChild<QListWidget*>(QStringLiteral("periodList"));
    auto* support = window.findChild<QLabel*>(QStringLiteral("supportAmount"));
    if (!wage || !periods || !support) {
        state.SkipWithError("the main screen's fields were not found");
        return;
    }
    int amount = 30000;
    for (auto _ : state) {
        // Type a new yearly wage, leave the field, answer "Yearly".
        wage->setFocus(Qt::TabFocusReason);
        wage->selectAll();
        QTest::keyClicks(wage, QString::number(++amount % 2 ? 30000 : 31000));
        QTest::keyClick(wage, Qt::Key_Tab);
        QTest::keyClick(periods, Qt::Key_Return);
        benchmark::DoNotOptimize(support->text());
    }
    if (program->context().recalculation.passCount() < static_cast<int>(state.iterations())) {
        state.SkipWithError("an edit did not recalculate");
    }
}
BENCHMARK(BM_EditToSupportDisplay)->ArgName("keepsCase")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the pause after the last edit costs: the case composed and written
// whole to the user's state folder, waiting for the disk. Off the edit path.
void BM_KeepCaseAfterPause(benchmark::State& state) {
    DataCopy data;
    DefaultAnswers dialogs;
    auto program = StartProgram(data, dialogs, true);
    qm::ui::CaseRecoveryScheduler* scheduler = program->recoveryScheduler();
    if (!scheduler) {
        state.SkipWithError("the case is not kept");
        return;
    }
    std::string& name = program->session().caseRecord.parents[0].name;
    int edits = 0;
    for (auto _ : state) {
        name = "Parent " + std::to_string(++edits);
        scheduler->KeepNow();
    }
}
BENCHMARK(BM_KeepCaseAfterPause)->Unit(benchmark::kMillisecond);

void BM_StartToMainScreenShown(benchmark::State& state) {
    DataCopy data;
    DefaultAnswers dialogs;
    for (auto _ : state) {
        auto program = StartProgram(data, dialogs);
        program->mainScreen().show();
        if (!QTest::qWaitForWindowExposed(&program->mainScreen())) {
            state.SkipWithError("the main screen was not shown");
            return;
        }
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToMainScreenShown)->Unit(benchmark::kMillisecond);

// What any window costs to appear on this machine and platform: the floor
// under the start of the program.
void BM_EmptyWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(640, 480);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the window was not shown");
            return;
        }
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
