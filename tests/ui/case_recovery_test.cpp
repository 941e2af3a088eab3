// No typed work lost: a program edits a case through real input events on
// three screens and is killed (SIGKILL) once its case is kept; the next
// program offers it, and Yes brings back every value with the file name it
// had. The editing program is this test program started again with
// QM_RECOVERY_EDITOR set: the whole Application, as `quillmark` builds it,
// with scripted dialogs.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <memory>

#include "app/session/case_recovery.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"
#include "files/recovery_file.h"
#include "support/scripted_dialogs.h"
#include "text/data_folder.h"
#include "text/user_state_folder.h"
#include "ui/start_up/application.h"
#include "ui/session/case_recovery_scheduler.h"
#include "ui/file_panel/file_panel.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"

namespace {

namespace fs = std::filesystem;

// The editing program types both of these values and the test looks for them after the restore.
// kCounty is the last value typed, so finding it in the kept file shows that the file holds every
// edit.
const QString kName = QStringLiteral("Dana Restored");
const QString kCounty = QStringLiteral("Winneshiek");
// Only the child's environment gets this variable, so main sends the child into RunEditingProgram
// while the parent process still runs the test.
const char* const kEditorVariable = "QM_RECOVERY_EDITOR";

std::string Env(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Returns the first child of type T whose accessible name matches. A missing widget ends the whole
// process through qFatal rather than handing a null pointer to the caller.
template <typename T = QWidget>
T* Named(QWidget* window, const QString& accessibleName) {
    for (T* widget : window->findChildren<T*>()) {
        if (widget->accessibleName() == accessibleName) return widget;
    }
    qFatal("no widget named %s", qPrintable(accessibleName));
    return nullptr;
}

// Finds a widget by object name, searching recursively, and ends the process with qFatal if there
// is none.
template <typename T = QWidget>
T* Object(QWidget* window, const char* objectName) {
    T* widget = window->findChild<T*>(QString::fromLatin1(objectName));
    if (!widget) qFatal("no widget %s", objectName);
    return widget;
}

// A click on a row of a list, as the user makes it.
void ClickRow(QListWidget* list, int row) {
    // Scrolling comes first because an item outside the viewport has a visual rect that a click at
    // its centre would miss, as can happen with deep rows such as kRetainerFeeRow.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Focuses a field, types over its text and leaves it with Tab.
void TypeInto(QLineEdit* field, const QString& text) {
    // Key events reach the focus widget only in the active window, so the field's own window is
    // activated first. The result of the wait is ignored, so the typing goes ahead after the
    // default timeout even if activation never happens.
    QWidget* window = field->window();
    window->activateWindow();
    QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    field->setFocus(Qt::TabFocusReason);
    // Ctrl+A then Backspace empties the field, so the text replaces the old value rather than
    // being added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // Leaving with Tab is what makes the screen take the value. For an income amount this opens
    // the period list, which the caller answers next.
    QTest::keyClick(field, Qt::Key_Tab);
}

// These are row indices into three different lists: the main sections list, the affidavit sections
// and the forms sections. They must follow the order of those lists.
constexpr int kParentNamesRow = 1;
constexpr int kIncomeRow = 2;
constexpr int kRetainerFeeRow = 14;
constexpr int kCountyRow = 7;

// Both processes build their options this way, so the editor and the restoring program share the
// same data, config and state folders. The fixed date keeps date-dependent results the same in
// both runs.
qm::ui::ApplicationOptions OptionsFromEnvironment(qm::Dialogs& dialogs) {
    qm::ui::ApplicationOptions options;
    options.dataPath = Env("QM_RECOVERY_DATA");
    options.configFolder = Env("QM_RECOVERY_CONFIG");
    // This resolves through XDG_STATE_HOME, which the test sets before either program starts.
    options.stateFolder = qm::UserStateFolder("quillmark");  // as the program finds it
    options.dialogs = &dialogs;
    options.today = qm::CalendarDate{2004, 6, 1};
    return options;
}

// The editing program: opens the case, changes it on the main screen, the
// affidavit screen and the forms information screen, says "KEPT" once its
// case is kept, and runs until it is killed.
int RunEditingProgram() {
    qm::testing::ScriptedDialogs dialogs;
    qm::ui::Application program(OptionsFromEnvironment(dialogs));
    qm::ui::MainScreen& main = program.mainScreen();
    main.show();
    // Exit codes tell the failures apart: 2 means the window never became active, 3 means the case
    // was never kept or a scripted dialog went unanswered. Either way no KEPT line appears, and
    // the parent's check on the line it reads fails.
    if (!QTest::qWaitForWindowActive(&main)) return 2;
    program.OpenFileGivenAtStart(Env("QM_RECOVERY_CASE"));

    auto* sections = Object<QListWidget>(&main, "sectionsList");
    ClickRow(sections, kParentNamesRow);
    TypeInto(Named<QLineEdit>(&main, QStringLiteral("Non Custodial Parent Name")), kName);
    ClickRow(sections, kIncomeRow);
    TypeInto(Named<QLineEdit>(&main, QStringLiteral("Wage Income noncustodial")), QStringLiteral("2500"));
    auto* periods = Object<QListWidget>(&main, "periodList");
    // One Down press moves from Yearly to Monthly. 2500 a month should come back as 30000.00 a
    // year after the restore.
    QTest::keyClick(periods, Qt::Key_Down);  // "Monthly"
    QTest::keyClick(periods, Qt::Key_Return);

    QTest::mouseClick(Object<QPushButton>(&main, "affidavitButton"), Qt::LeftButton);
    QWidget* affidavit = main.findChild<QWidget*>(QStringLiteral("affidavitScreen"));
    ClickRow(Object<QListWidget>(affidavit, "affidavitSections"), kRetainerFeeRow);
    TypeInto(Object<QLineEdit>(affidavit, "retainerFeeNoncustodial"), QStringLiteral("1500"));
    QTest::mouseClick(Object<QPushButton>(affidavit, "returnButton"), Qt::LeftButton);

    QTest::mouseClick(Object<QPushButton>(&main, "clientInfoButton"), Qt::LeftButton);
    QWidget* forms = main.findChild<QWidget*>(QStringLiteral("formsInformation"));
    ClickRow(Object<QListWidget>(forms, "formsSections"), kCountyRow);
    TypeInto(Named<QLineEdit>(forms, QStringLiteral("County Where Filing")), kCounty);

    // Kept a moment after the last input, without being asked to.
    const std::string kept = program.caseKeeper()->keptCasePath();
    // Polls the kept file for up to 20000 ms until it contains the county text. No save is ever
    // requested, so this checks that keeping happens on its own after input.
    const bool done = QTest::qWaitFor(
        [&] {
            const auto bytes = qm::ReadFileBytes(kept);
            return bytes && bytes->find(kCounty.toStdString()) != std::string::npos;
        },
        20000);
    if (!done || !dialogs.unanswered.empty()) return 3;
    // The flush is needed because stdout to a pipe is block-buffered. Without it the parent might
    // never see the line before it kills the process.
    std::printf("KEPT %s\n", kept.c_str());
    std::fflush(stdout);
    // Runs the event loop until the parent's SIGKILL ends the process; it is not expected to
    // return.
    return QApplication::exec();
}

}  // namespace

class CaseRecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void aKilledProgramsCaseIsRestoredWithEveryValue() {
        QTemporaryDir root;
        const QDir dir(root.path());
        // Every folder sits under one temporary root, so the run touches none of the user's real
        // folders.
        for (const char* sub : {"data", "config", "state", "cases"}) QVERIFY(dir.mkpath(QString::fromLatin1(sub)));
        const QString data = dir.filePath(QStringLiteral("data"));
        for (const auto& entry : fs::directory_iterator(QM_SHIPPED_DATA_DIR)) {
            fs::copy_file(entry.path(), fs::path(data.toStdString()) / entry.path().filename());
        }
        const std::string caseFile = dir.filePath(QStringLiteral("cases/hartley.qmk")).toStdString();
        fs::copy_file(QM_TEST_SOURCE_DIR "/examples/hartley-two-children.qmk", caseFile);

        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toLocal8Bit());
        qputenv("QM_RECOVERY_DATA", data.toLocal8Bit());
        qputenv("QM_RECOVERY_CONFIG", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("QM_RECOVERY_CASE", QByteArray::fromStdString(caseFile));
        const std::string state = qm::UserStateFolder("quillmark");

        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kEditorVariable), QStringLiteral("1"));
        // The offscreen platform lets the child show and activate windows without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        editor.setProcessEnvironment(environment);
        // The child's stderr is passed through to the test's stderr, while stdout stays on the
        // pipe for the KEPT line.
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(editor.waitForStarted());
        // Waits for either a full line or the child's exit, so a child that fails early ends the
        // wait instead of running out the 60 s.
        QVERIFY2(QTest::qWaitFor([&] { return editor.canReadLine() || editor.state() == QProcess::NotRunning; },
                                 60000),
                 "the editing program did not keep its case");
        const QByteArray said = editor.readLine().trimmed();
        QVERIFY2(said.startsWith("KEPT "), said.constData());
        // Drops the five characters of "KEPT ", leaving the path.
        const std::string kept = said.mid(5).toStdString();
        QCOMPARE(fs::path(kept).parent_path(), fs::path(state));
        // The kept file must be readable and writable by its owner only, with no other permission
        // bits.
        QCOMPARE(fs::status(kept).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        QVERIFY(!fs::exists(fs::path(data.toStdString()) / fs::path(kept).filename()));
        // While the editor is still alive, claiming orphaned cases must find nothing, which shows
        // that a live program's kept file is not taken.
        QVERIFY2(qm::ClaimOrphanedCases(state).empty(), "a running program's case is never offered");

        ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
        QVERIFY(editor.waitForFinished(10000));
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
        QVERIFY(fs::exists(kept));

        // The next start: the case is offered, and Yes brings it back.
        qm::testing::ScriptedDialogs dialogs;
        // A single Yes, consumed by the restore question.
        dialogs.yesNoAnswers = {true};
        qm::ui::Application program(OptionsFromEnvironment(dialogs));
        qm::ui::MainScreen& main = program.mainScreen();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Exactly one dialog must have appeared, the restore offer. Accepting it removes the
        // killed program's kept file.
        QVERIFY(program.OfferRecoveredCase());
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(dialogs.shown[0].text).startsWith(QStringLiteral("Restore the unsaved case from ")));
        QVERIFY(dialogs.unanswered.empty());
        QVERIFY2(!fs::exists(kept), "the killed program's file is gone");

        // Every value, on the screens that show it.
        auto* sections = Object<QListWidget>(&main, "sectionsList");
        ClickRow(sections, kParentNamesRow);
        QCOMPARE(Named<QLineEdit>(&main, QStringLiteral("Non Custodial Parent Name"))->text(), kName);
        ClickRow(sections, kIncomeRow);
        QCOMPARE(Named<QLineEdit>(&main, QStringLiteral("Wage Income noncustodial"))->text(), QStringLiteral("30000.00"));
        QCOMPARE(program.session().caseRecord.parents[0].wageIncome, std::string("30000.00"));
        // The figure on screen is the restored case's own.
        qm::Session check;
        check.dataPath = data.toStdString();
        check.caseRecord = program.session().caseRecord;
        qm::RunCalculationPass(check);
        qm::RefreshSplitCustody(check);
        QCOMPARE(Object<QLabel>(&main, "supportAmount")->text(), QString::fromStdString(check.display.supportAmountText));

        QTest::mouseClick(Object<QPushButton>(&main, "affidavitButton"), Qt::LeftButton);
        QWidget* affidavit = main.findChild<QWidget*>(QStringLiteral("affidavitScreen"));
        ClickRow(Object<QListWidget>(affidavit, "affidavitSections"), kRetainerFeeRow);
        // The retainer fee comes back exactly as typed, with no decimal formatting added.
        QCOMPARE(Object<QLineEdit>(affidavit, "retainerFeeNoncustodial")->text(), QStringLiteral("1500"));  // as typed
        QTest::mouseClick(Object<QPushButton>(affidavit, "returnButton"), Qt::LeftButton);

        QTest::mouseClick(Object<QPushButton>(&main, "clientInfoButton"), Qt::LeftButton);
        QWidget* forms = main.findChild<QWidget*>(QStringLiteral("formsInformation"));
        ClickRow(Object<QListWidget>(forms, "formsSections"), kCountyRow);
        QCOMPARE(Named<QLineEdit>(forms, QStringLiteral("County Where Filing"))->text(), kCounty);
        QTest::mouseClick(Object<QPushButton>(forms, "formsReturnButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // The name it had: "SAVE A FILE" proposes it. Unsaved: this program
        // keeps it at once in its own slot, until it is saved.
        qm::ui::FilePanel& panel = program.context().navigator.filePanel();
        // The panel's folder and selected name come from the original case path stored in the
        // recovery file, even though the restored case was never saved.
        QCOMPARE(panel.currentFolder().toStdString(), fs::path(caseFile).parent_path().string());
        QCOMPARE(panel.SelectedFile(), std::string("hartley.qmk"));
        const auto ownKept = qm::ReadFileBytes(program.caseKeeper()->keptCasePath());
        QVERIFY(ownKept);
        // The restoring program has already kept the restored case in its own file, and that file
        // records the original path.
        QCOMPARE(qm::SplitRecoveryFile(*ownKept)->caseFile, caseFile);

        // The path answers the save dialog, and the Yes allows the existing file to be
        // overwritten.
        dialogs.fileAnswers = {caseFile};
        dialogs.yesNoAnswers = {true};  // overwrite
        QTest::mouseClick(Object<QPushButton>(&main, "clientFilesButton"), Qt::LeftButton);
        auto* save = Object<QPushButton>(&panel, "saveFileButton");
        QVERIFY(save->isVisible());
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(dialogs.unanswered.empty());
        // An empty fileAnswers shows that the save used the scripted path.
        QVERIFY(dialogs.fileAnswers.empty());
        // After the save the program's kept file is gone, and the saved case file contains the
        // county typed in the killed program.
        QVERIFY2(!fs::exists(program.caseKeeper()->keptCasePath()), "a save removes the kept case");
        QVERIFY(qm::ReadFileBytes(caseFile)->find(kCounty.toStdString()) != std::string::npos);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kEditorVariable)) return RunEditingProgram();
    CaseRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "case_recovery_test.moc"
