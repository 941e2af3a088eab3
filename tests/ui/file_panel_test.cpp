// The file panel: saving and opening through it, refusing foreign files and
// opening damaged ones in part, client files named on Windows, deleting with
// its question, the default folder, and the exit with its clean-up of the
// data folder.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

#include "files/client_file_writer.h"
#include "files/password_digest.h"
#include "support/file_filled_case.h"
#include "support/ui_fixture.h"
#include "ui/file_panel/file_panel.h"
#include "ui/session/qt_dialogs.h"
#include "ui/side_windows/side_windows.h"

using qm::ui::testing::UiFixture;
using namespace qm::ui;

namespace {

// Shows the main screen and opens the panel with the client files button, as the user does, then
// points the panel at `folder`. It returns a reference to the panel the main screen holds, so a
// test that reopens it through the button later acts on the same object.
FilePanel& ShownPanel(UiFixture& f, const QString& folder) {
    f.mainScreen().show();
    f.mainScreen().findChild<QPushButton*>(QStringLiteral("clientFilesButton"))->click();
    FilePanel& panel = FilePanelOf(f.mainScreen());
    panel.SetFolder(folder.toStdString());
    return panel;
}

// Finds a button of the panel by its object name; the result is null when no button has that name.
QPushButton* Button(FilePanel& panel, const char* name) {
    return panel.findChild<QPushButton*>(QString::fromLatin1(name));
}

// QVERIFY inside this void helper returns from the helper only: the calling test goes on, but it
// is already marked failed.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// "smith.qmk" in `folder` with Ann Smith's case, protected by `password`
// unless it is empty.
QString WriteSmithCase(const QTemporaryDir& folder, const char* password) {
    // A password whose first character is the terminating zero counts as empty and gives an empty
    // digest, which leaves the file unprotected. When the write reports it did not succeed, the
    // empty path returned lets the caller fail with QVERIFY.
    qm::CaseRecord smith;
    smith.parents[0].name = "Ann Smith";
    const QString path = folder.filePath("smith.qmk");
    const auto digest = *password ? *qm::MakePasswordDigest(password, 1000) : std::string();
    if (!qm::WriteClientFile(path.toStdString(), smith, qm::CalcResults(), digest).written) return {};
    return path;
}

}  // namespace

class FilePanelTest : public QObject {
    Q_OBJECT
private slots:
    // Saves a protected case through the panel, then changes the case on screen and opens the file
    // again, checking that the saved figures come back and the panel goes.
    void saveThenOpenWithAPassword() {
        UiFixture f;
        QTemporaryDir cases;
        f.session().caseRecord.parents[0].name = "Ann Hartley";
        f.session().caseRecord.parents[0].wageIncome = "41000.00";
        FilePanel& panel = ShownPanel(f, cases.path());
        QVERIFY(panel.isVisible());

        // Ticking the box makes the save ask for a password and its confirmation.
        panel.findChild<QCheckBox*>(QStringLiteral("passwordProtectBox"))->setChecked(true);
        // The name is given without an extension; the check below expects ".qmk" added to it.
        f.dialogs.fileAnswers = {cases.filePath("hartley").toStdString()};
        // The first pair differs, which must bring the mismatch message; the second pair matches
        // and lets the save go on.
        f.dialogs.textAnswers = {"Secret", "Other", "Secret", "Secret"};
        Button(panel, "saveFileButton")->click();
        const QString saved = cases.filePath("hartley.qmk");
        QVERIFY(QFile::exists(saved));
        const auto messages = f.dialogs.messages();
        QCOMPARE(messages.back(), "The file  " + saved.toStdString() + "  has been saved");
        QVERIFY(std::find(messages.begin(), messages.end(),
                          "You typed two different passwords. Please try again.") != messages.end());

        // A different name on screen shows whether the opening really replaced the case.
        f.session().caseRecord.parents[0].name = "Someone Else";
        f.dialogs.yesNoAnswers = {true};  // the unsaved name may go
        f.dialogs.fileAnswers = {saved.toStdString()};
        f.dialogs.textAnswers = {"Secret"};
        Button(panel, "openFileButton")->click();
        QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Ann Hartley"));
        QCOMPARE(f.session().caseRecord.parents[0].wageIncome, std::string("41000.00"));
        // After a successful opening, row 1 of the sections list is selected and the panel is
        // hidden.
        QCOMPARE(f.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->currentRow(), 1);
        QVERIFY(!panel.isVisible());
        QVERIFY(f.dialogs.unanswered.empty());
    }

    // A protected file saved again stays protected: the box comes up ticked
    // for it, and only unticking it (a click) saves it without a password.
    void protectedFileSavedAgainKeepsItsPassword() {
        // The same steps run twice with a fresh fixture: once keeping the ticked box, once
        // unticking it by a click before saving.
        for (const bool untick : {false, true}) {
            UiFixture f;
            QTemporaryDir cases;
            const QString path = WriteSmithCase(cases, "Secret");
            QVERIFY(!path.isEmpty());
            FilePanel& panel = ShownPanel(f, cases.path());
            auto* box = panel.findChild<QCheckBox*>(QStringLiteral("passwordProtectBox"));
            // Before the protected file is opened, the box starts unticked.
            QVERIFY(!box->isChecked());
            f.dialogs.fileAnswers = {path.toStdString()};
            f.dialogs.textAnswers = {"Secret"};
            QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
            QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Ann Smith"));

            // Opening hid the panel, so the button shows it again; the box must now be ticked for
            // the protected file.
            QTest::mouseClick(f.mainScreen().findChild<QPushButton*>(QStringLiteral("clientFilesButton")),
                              Qt::LeftButton);
            QVERIFY(box->isChecked());
            if (untick) QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(box->isChecked(), !untick);
            f.dialogs.fileAnswers = {path.toStdString()};
            f.dialogs.yesNoAnswers = {true};  // overwrite
            // A password and its confirmation are needed only while the box stays ticked.
            if (!untick) f.dialogs.textAnswers = {"Secret", "Secret"};
            QTest::mouseClick(Button(panel, "saveFileButton"), Qt::LeftButton);
            QCOMPARE(f.dialogs.messages().back(), "The file  " + path.toStdString() + "  has been saved");

            // Clearing the record lets the search below see only the dialogs of this opening.
            f.dialogs.shown.clear();
            f.dialogs.fileAnswers = {path.toStdString()};
            if (!untick) f.dialogs.textAnswers = {"Secret"};
            QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
            const bool asked = std::any_of(f.dialogs.shown.begin(), f.dialogs.shown.end(),
                                           [](const auto& shown) { return shown.kind == "password"; });
            // A password is asked for exactly when the file was saved with the box still ticked.
            QCOMPARE(asked, !untick);
            QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Ann Smith"));
            QVERIFY(f.dialogs.unanswered.empty());
        }
    }

    // Opening a file over unsaved work asks the Start Over question first;
    // its default, No, keeps the work. A case restored after a crash is
    // unsaved whatever it holds.
    void openingOverUnsavedWorkAsksFirst() {
        // Checks when the Start Over question comes before an opening: not for a case just loaded,
        // yes after typing, and yes after a restore whatever the case holds.
        UiFixture f;
        QTemporaryDir cases;
        const QString path = WriteSmithCase(cases, "");
        QVERIFY(!path.isEmpty());
        FilePanel& panel = ShownPanel(f, cases.path());

        // Nothing typed yet: the file opens without a question.
        f.dialogs.fileAnswers = {path.toStdString()};
        // Nothing has been typed, so the only dialog shown is the file chooser.
        QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(f.dialogs.shown[0].kind, std::string("open"));

        auto* name = f.mainScreen().findChild<QLineEdit*>(QStringLiteral("noncustodialName"));
        QVERIFY(name && name->isVisible());
        name->setFocus(Qt::TabFocusReason);
        // End then the keys append "-Jones" to the loaded name; the click on the client files
        // button moves the focus away, and the session is then expected to hold the longer name.
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, QStringLiteral("-Jones"));
        QTest::mouseClick(f.mainScreen().findChild<QPushButton*>(QStringLiteral("clientFilesButton")),
                          Qt::LeftButton);
        QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Ann Smith-Jones"));

        const std::string question = "All information will be erased!\n\nDo you want to continue ?";
        f.dialogs.shown.clear();
        f.dialogs.fileAnswers = {path.toStdString()};
        // No to the question; the queued file answer is left unused, which the next click takes.
        f.dialogs.yesNoAnswers = {false};
        QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
        // After No, the file dialog never opens, so the question is the only dialog shown.
        QCOMPARE(f.dialogs.shown.size(), std::size_t(1));  // no open dialog after No
        QCOMPARE(f.dialogs.shown[0].text, question);
        QCOMPARE(f.dialogs.shown[0].title, std::string("CLEARING ALL INFORMATION!"));
        QVERIFY(!f.dialogs.shown[0].defaultYes);
        QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Ann Smith-Jones"));
        QVERIFY(f.app().controller().HasUnsavedWork());
        QVERIFY(panel.isVisible());

        // The file answer queued before the No still waits, so this click needs only the Yes.
        f.dialogs.yesNoAnswers = {true};
        QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
        QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Ann Smith"));

        // An empty PassOutcome marks the case as restored, and so unsaved, though it matches the
        // file just opened.
        f.app().controller().CaseRestored(qm::PassOutcome{});
        QTest::mouseClick(f.mainScreen().findChild<QPushButton*>(QStringLiteral("clientFilesButton")),
                          Qt::LeftButton);
        f.dialogs.shown.clear();
        f.dialogs.fileAnswers = {path.toStdString()};
        f.dialogs.yesNoAnswers = {false};
        QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(f.dialogs.shown[0].text, question);
        // The file answer still queued proves the chooser was never shown.
        QCOMPARE(f.dialogs.fileAnswers.size(), std::size_t(1));  // no open dialog
        QVERIFY(f.dialogs.unanswered.empty());
    }

    // A wrong password in a 1999 file leaves a new case; the steps after
    // loading still run, as after every opening that replaced the case: the
    // panel goes and "- Parent Names" is selected. In a file of this year
    // the panel stays.
    void wrongPasswordIn1999FileRunsTheStepsAfterLoading() {
        // Runs once with the file in the File1999 layout and once as a client file of the current
        // layout, both protected by the same password.
        for (const bool layout1999 : {true, false}) {
            UiFixture f;
            QTemporaryDir cases;
            qm::CaseRecord smith;
            smith.parents[0].name = "Ann Smith";
            const QString path = cases.filePath(layout1999 ? "smith.dat" : "smith.qmk");
            if (layout1999) {
                Write(path, QByteArray::fromStdString(qm::testing::File1999(smith, "Secret")));
            } else {
                QVERIFY(qm::WriteClientFile(path.toStdString(), smith, qm::CalcResults(),
                                            *qm::MakePasswordDigest("Secret", 1000))
                            .written);
            }
            // A name on screen that the empty name checked below must replace.
            f.session().caseRecord.parents[0].name = "On Screen";
            FilePanel& panel = ShownPanel(f, cases.path());
            QVERIFY(panel.isVisible());
            f.dialogs.yesNoAnswers = {true};  // the case on screen may go
            f.dialogs.fileAnswers = {path.toStdString()};
            f.dialogs.textAnswers = {"wrong"};
            QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
            QCOMPARE(f.dialogs.messages().back(), std::string("The password you entered was not correct!"));
            // In both layouts the wrong password leaves a new, empty case.
            QCOMPARE(f.session().caseRecord.parents[0].name, std::string());
            auto* sections = f.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"));
            // Only after the File1999 layout does the panel go and row 1 of the sections list get
            // selected.
            QCOMPARE(panel.isVisible(), !layout1999);
            if (layout1999) QCOMPARE(sections->currentRow(), 1);
        }
    }

    // The folder "gone" is never created, so the save must fail, be reported under the "File Not
    // Saved" title, and leave no file.
    void saveIntoAMissingFolderIsReported() {
        UiFixture f;
        QTemporaryDir cases;
        FilePanel& panel = ShownPanel(f, cases.path());
        f.dialogs.fileAnswers = {cases.filePath("gone/smith.qmk").toStdString()};
        Button(panel, "saveFileButton")->click();
        const std::string last = f.dialogs.messages().back();
        QVERIFY2(last.find("has not been saved") != std::string::npos, last.c_str());
        QCOMPARE(f.dialogs.shown.back().title, std::string("File Not Saved"));
        QVERIFY(!QFile::exists(cases.filePath("gone/smith.qmk")));
    }

    void failedSaveIsReportedAndTheOldCopySurvives() {
        // The owner's permission bits do not stop root, so the folder made read-only below would
        // still take the file.
        if (geteuid() == 0) QSKIP("root writes into read-only folders");
        UiFixture f;
        QTemporaryDir cases;
        Write(cases.filePath("old.qmk"), "previous copy");
        FilePanel& panel = ShownPanel(f, cases.path());
        // The folder is made read-only after the panel has listed it; write access comes back
        // right after the click and before any check, so a failing check cannot leave a folder
        // that QTemporaryDir cannot remove.
        QFile::setPermissions(cases.path(), QFile::ReadOwner | QFile::ExeOwner);
        f.dialogs.fileAnswers = {cases.filePath("old.qmk").toStdString()};
        // Yes to the question about overwriting the existing file.
        f.dialogs.yesNoAnswers = {true};
        Button(panel, "saveFileButton")->click();
        QFile::setPermissions(cases.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const std::string last = f.dialogs.messages().back();
        QVERIFY2(last.find("has not been saved") != std::string::npos, last.c_str());
        QFile old(cases.filePath("old.qmk"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The failed save must leave the earlier bytes untouched.
        QCOMPARE(old.readAll(), QByteArray("previous copy"));
    }

    void foreignOrUnreadableFileLeavesTheCaseOnScreen() {
        UiFixture f;
        QTemporaryDir cases;
        // The length 10 is given because the literal holds zero bytes, where a constructor taking
        // only the pointer would stop.
        Write(cases.filePath("foreign.qmk"), QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10));
        Write(cases.filePath("empty.qmk"), QByteArray());

        f.session().caseRecord.parents[0].name = "On Screen";
        f.session().caseRecord.parents[1].wageIncome = "22000.00";
        // A recalculation fills the displayed support amount, so the check below compares a real
        // figure.
        f.app().context().recalculation.Pass();
        const qm::CaseRecord before = f.session().caseRecord;
        const std::string supportBefore = f.session().display.supportAmountText;
        FilePanel& panel = ShownPanel(f, cases.path());
        // Each file is tried in turn with the same answers; neither may change the case, the
        // figures or the panel.
        for (const char* name : {"foreign.qmk", "empty.qmk"}) {
            f.dialogs.shown.clear();
            f.dialogs.yesNoAnswers = {true};  // the case on screen may go
            f.dialogs.fileAnswers = {cases.filePath(QString::fromLatin1(name)).toStdString()};
            QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
            QVERIFY2(f.session().caseRecord == before, name);
            QCOMPARE(f.session().display.supportAmountText, supportBefore);
            QVERIFY2(!f.dialogs.messages().empty(), name);
            // The last message must say that the case on screen did not change.
            QVERIFY2(f.dialogs.messages().back().find("The case on screen has not changed.") != std::string::npos,
                     name);
            QVERIFY(panel.isVisible());
        }
    }

    void damagedFileOpensWhatWasReadAndAsksBeforeItIsReplaced() {
        UiFixture f;
        QTemporaryDir cases;
        QFile example(QString::fromStdString(UiFixture::SourcePath("examples/hartley-two-children.qmk")));
        QVERIFY(example.open(QIODevice::ReadOnly));
        // Broken off inside the installments, as a copy that did not arrive whole.
        const QList<QByteArray> lines = example.readAll().split('\n');
        QByteArray cut;
        for (qsizetype i = 0; i < 820; ++i) cut += lines[i] + '\n';
        const QString path = cases.filePath(QStringLiteral("hartley.qmk"));
        Write(path, cut);

        FilePanel& panel = ShownPanel(f, cases.path());
        f.dialogs.fileAnswers = {path.toStdString()};
        QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
        QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Daniel Hartley"));
        // Of the installment lines, only the one read before the cut survives.
        QCOMPARE(f.session().caseRecord.affidavit.InstallmentLines.lines.size(), std::size_t(1));
        QVERIFY(!panel.isVisible());
        QCOMPARE(f.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->currentRow(), 1);
        QCOMPARE(f.dialogs.shown.back().title, std::string("Damaged file"));
        const std::string told = f.dialogs.shown.back().text;
        // A position of zero means the message begins with this sentence.
        QVERIFY2(told.find("The file  " + path.toStdString() + "  is damaged.") == 0, told.c_str());
        QVERIFY2(told.find("- the installments and the qualified dependent children") != std::string::npos,
                 told.c_str());
        // A support amount is computed from what was read, though the file was damaged.
        QVERIFY(!f.session().display.supportAmountText.empty());

        // Saving over it asks, naming what would be lost; No leaves it alone.
        QTest::mouseClick(f.mainScreen().findChild<QPushButton*>(QStringLiteral("clientFilesButton")), Qt::LeftButton);
        f.dialogs.shown.clear();
        f.dialogs.fileAnswers = {path.toStdString()};
        // Two answers are queued; the last one is No, for the damaged-file question shown last,
        // which keeps the file as it was.
        f.dialogs.yesNoAnswers = {true, false};
        QTest::mouseClick(Button(panel, "saveFileButton"), Qt::LeftButton);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), cut);
        kept.close();
        QCOMPARE(f.dialogs.shown.back().title, std::string("Damaged file"));
        QVERIFY(f.dialogs.shown.back().text.find("- the installments and the qualified dependent children") !=
                std::string::npos);

        // Yes replaces it with the case on screen, and it opens whole again.
        f.dialogs.fileAnswers = {path.toStdString(), path.toStdString()};
        f.dialogs.yesNoAnswers = {true, true};
        QTest::mouseClick(Button(panel, "saveFileButton"), Qt::LeftButton);
        QCOMPARE(f.dialogs.messages().back(), "The file  " + path.toStdString() + "  has been saved");
        f.dialogs.shown.clear();
        QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
        // The file now opens whole: the chooser is the only dialog, and no damaged-file message
        // follows.
        QVERIFY(f.dialogs.shown.size() == 1 && f.dialogs.shown[0].kind == "open");
        QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Daniel Hartley"));
        QVERIFY(f.dialogs.unanswered.empty());
    }

    void clientFilesFromWindowsAreListedAndOffered() {
        UiFixture f;
        QTemporaryDir cases;
        // Five files with extensions in mixed case; only the .qmk and .dat ones, in any case, may
        // be listed.
        for (const char* name : {"SMITH.QMK", "JONES.DAT", "Brown.Qmk", "notes.txt", "README"}) {
            Write(cases.filePath(QString::fromLatin1(name)), "x");
        }
        FilePanel& panel = ShownPanel(f, cases.path());
        // The first click on delete shows the file list.
        QTest::mouseClick(Button(panel, "deleteFileButton"), Qt::LeftButton);
        auto* files = panel.findChild<QListWidget*>(QStringLiteral("fileList"));
        QStringList listed;
        for (int i = 0; i < files->count(); ++i) listed << files->item(i)->text();
        QCOMPARE(listed, QStringList({"Brown.Qmk", "JONES.DAT", "SMITH.QMK"}));

        // The pattern "OPEN A FILE" offers, in the desktop's own dialog.
        f.dialogs.fileAnswers = {std::nullopt};
        QTest::mouseClick(Button(panel, "openFileButton"), Qt::LeftButton);
        const std::string pattern = f.dialogs.shown.back().text;
        QStringList offered;
        QStringList matchedExactly;
        QString filterName;
        // The chooser below blocks in its own event loop; a zero-delay timer runs this once that
        // loop is turning, while the modal dialog is up.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            const auto shownNames = [&] {
                QStringList names;
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row) {
                    const QModelIndex index = view->model()->index(row, 0, root);
                    // The dialog disables names that match no filter, so only enabled rows count
                    // as offered.
                    if (index.flags() & Qt::ItemIsEnabled) names << index.data().toString();
                }
                names.sort();
                return names;
            };
            (void)QTest::qWaitFor([&] { return shownNames().size() >= 3; }, 5000);
            offered = shownNames();
            filterName = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->itemText(0);
            // The desktop's own dialogs match the patterns letter for letter.
            const QString first = dialog->nameFilters().value(0);
            // The patterns lie between the last '(' and the closing ')': for "X (a b)", size 7 and
            // '(' at 2 give mid(3, 3), "a b".
            const qsizetype open = first.lastIndexOf('(');
            const QStringList patterns = first.mid(open + 1, first.size() - open - 2).split(' ');
            // A case-sensitive listing shows whether the patterns themselves cover every letter
            // case of the names.
            matchedExactly = QDir(cases.path()).entryList(patterns, QDir::Files | QDir::CaseSensitive, QDir::Name);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("SMITH.QMK"));
            QTest::keyClick(name, Qt::Key_Return);
            // Rejecting a dialog still open keeps the blocking call below from waiting forever.
            if (dialog->isVisible()) dialog->reject();
        });
        // The desktop's real dialogs, not the fixture's fake ones, run this chooser.
        QtDialogs desktop;
        const auto chosen = desktop.ChooseFileToOpen("Open Client File", cases.path().toStdString(), pattern);
        QCOMPARE(offered, QStringList({"Brown.Qmk", "JONES.DAT", "SMITH.QMK"}));
        QCOMPARE(matchedExactly, QStringList({"Brown.Qmk", "JONES.DAT", "SMITH.QMK"}));
        QCOMPARE(filterName, QStringLiteral("Quillmark Files (*.qmk, *.dat)"));
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(*chosen), cases.filePath(QStringLiteral("SMITH.QMK")));
    }

    void deleteAsksFirst() {
        UiFixture f;
        QTemporaryDir cases;
        // notes.txt must be neither listed nor touched by a deletion.
        for (const char* name : {"smith.qmk", "jones.dat", "notes.txt"}) Write(cases.filePath(name), "x");
        FilePanel& panel = ShownPanel(f, cases.path());
        auto* files = panel.findChild<QListWidget*>(QStringLiteral("fileList"));
        // The file list stays hidden until delete is clicked.
        QVERIFY(!files->isVisible());
        QCOMPARE(files->count(), 2);  // .qmk and .dat only

        Button(panel, "deleteFileButton")->click();
        QVERIFY(files->isVisible());
        QCOMPARE(f.dialogs.messages().back(),
                 std::string("Highlight the file you wish to delete and then click delete again to delete that file."));

        // The list is sorted, so jones.dat is row 0 and smith.qmk row 1.
        files->setCurrentRow(1);  // smith.qmk
        // The first delete click gets No and keeps the file; the second gets Yes and deletes it.
        f.dialogs.yesNoAnswers = {false, true};
        Button(panel, "deleteFileButton")->click();
        QVERIFY(QFile::exists(cases.filePath("smith.qmk")));
        QCOMPARE(f.dialogs.shown.back().text, std::string("Do you wish to delete the file... \nsmith.qmk?"));
        QCOMPARE(f.dialogs.shown.back().title, std::string("DELETING FILE!"));
        Button(panel, "deleteFileButton")->click();
        QVERIFY(!QFile::exists(cases.filePath("smith.qmk")));
        QCOMPARE(files->count(), 1);
        QVERIFY(QFile::exists(cases.filePath("notes.txt")));
    }

    void folderIsRememberedForTheNextStart() {
        UiFixture f;
        QTemporaryDir cases;
        QVERIFY(QDir(cases.path()).mkdir(QStringLiteral("Smith")));
        FilePanel& panel = ShownPanel(f, cases.path());
        auto* folders = panel.findChild<QTreeWidget*>(QStringLiteral("folderList"));
        QTreeWidgetItem* smith = folders->findItems(QStringLiteral("Smith"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(smith);
        // Emitting itemActivated acts as a double-click or Enter on the folder.
        emit folders->itemActivated(smith, 0);
        const QString chosen = cases.filePath(QStringLiteral("Smith"));
        QCOMPARE(panel.currentFolder(), chosen);
        // The chosen folder is written to the ini file in the data folder, as its path followed by
        // CR and LF.
        QFile ini(QString::fromStdString(f.dataPath()) + "/qmk2004f.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), chosen.toUtf8() + "\r\n");

        // A new panel reads the ini file, so it starts in the folder chosen before.
        FilePanel restarted(f.mainScreen());
        QCOMPARE(restarted.currentFolder(), chosen);
    }

    void damagedDefaultLocationFileNeverStopsThePanel() {
        UiFixture f;
        // Twelve bytes, zero bytes among them, make a path that cannot be used; the panel must
        // fall back to the home folder.
        Write(QString::fromStdString(f.dataPath()) + "/qmk2004f.ini", QByteArray("\0\xff/nowhere\r\n", 12));
        FilePanel panel(f.mainScreen());
        QCOMPARE(panel.currentFolder(), QDir::homePath());
    }

    void unwritableDataFolderIsReportedOnce() {
        UiFixture f;
        QTemporaryDir cases;
        QVERIFY(QDir(cases.path()).mkdir(QStringLiteral("a")));
        FilePanel& panel = ShownPanel(f, cases.path());
        // Pointing the data path at a missing folder makes each write of the ini file fail.
        f.session().dataPath = cases.filePath(QStringLiteral("no-such-data-folder")).toStdString();
        f.dialogs.shown.clear();
        panel.SetFolder(cases.filePath(QStringLiteral("a")).toStdString());
        panel.SetFolder(cases.path().toStdString());
        // Two folder changes each try to write, yet only one message is shown.
        QCOMPARE(f.dialogs.messages().size(), std::size_t(1));
        QVERIFY(f.dialogs.messages()[0].find("qmk2004f.ini cannot be written") != std::string::npos);
        // The failed write does not stop the folder from changing.
        QCOMPARE(panel.currentFolder(), cases.path());
    }

    void losingActivationHidesThePanel() {
        UiFixture f;
        QTemporaryDir cases;
        FilePanel& panel = ShownPanel(f, cases.path());
        // The panel is visible unless the main screen itself is not.
        QVERIFY(panel.isVisible() || !f.mainScreen().isVisible());
        f.mainScreen().show();
        QVERIFY(panel.isVisible());
        // The deactivation event is sent straight to the main screen, without another window
        // taking the activation.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&f.mainScreen(), &deactivate);
        QVERIFY(!panel.isVisible());
    }

    void copyProgramThatCannotStartIsExplained() {
        UiFixture f;
        QTemporaryDir cases;
        FilePanel& panel = ShownPanel(f, cases.path());
        // The copy program must be missing for the explanation to be shown.
        QVERIFY(!QFile::exists(FilePanel::CopyProgramPath()));
        Button(panel, "copyPreviousYearButton")->click();
        QCOMPARE(f.dialogs.messages().size(), std::size_t(1));
        QVERIFY(f.dialogs.messages()[0].find("qmkcopy.exe") != std::string::npos);
    }

    void exitRemovesOnlyTheTemporaryFiles() {
        UiFixture f;
        const QDir data(QString::fromStdString(f.dataPath()));
        // The three names expected to go on exit; the names in `kept` only resemble them and must
        // stay.
        const QStringList temporary = {"qmktemp.txt", "~form1.tmp", "~analysis.tmp"};
        const QStringList kept = {"form1.tmp", "~notes.txt", "case.qmk", "qmknoc1.", "qmksrtx.txt"};
        for (const QString& name : temporary + kept) {
            // Only missing files are written, so files already in the data folder keep their
            // contents.
            if (!data.exists(name)) Write(data.filePath(name), "x");
        }
        f.mainScreen().show();

        // No to the exit question: close() returns false, the window stays and the temporary files
        // remain.
        f.dialogs.yesNoAnswers = {false};
        QVERIFY(!f.mainScreen().close());
        QVERIFY(f.mainScreen().isVisible());
        for (const QString& name : temporary) QVERIFY(data.exists(name));
        QCOMPARE(f.dialogs.shown.back().title, std::string("QUILLMARK 2004"));

        f.dialogs.yesNoAnswers = {true};
        // The exit button with Yes closes the window and removes only the temporary files.
        f.mainScreen().findChild<QPushButton*>(QStringLiteral("exitButton"))->click();
        QVERIFY(!f.mainScreen().isVisible());
        for (const QString& name : temporary) QVERIFY2(!data.exists(name), qPrintable(name));
        for (const QString& name : kept) QVERIFY2(data.exists(name), qPrintable(name));
        QVERIFY(f.dialogs.unanswered.empty());
    }

    void panelInputsHaveAccessibleNames() {
        UiFixture f;
        QTemporaryDir cases;
        FilePanel& panel = ShownPanel(f, cases.path());
        for (QWidget* input : panel.findChildren<QWidget*>()) {
            // The lists' own parts (headers, pop-ups) are not inputs of their own.
            if (!input->isVisible() && input != panel.findChild<QListWidget*>(QStringLiteral("fileList"))) continue;
            if (input->inherits("QHeaderView")) continue;
            if (input->inherits("QAbstractButton") || input->inherits("QComboBox") ||
                input->inherits("QAbstractItemView")) {
                QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
            }
        }
    }
};

// QTEST_MAIN builds the test's main function with an application object, which the widgets need.
QTEST_MAIN(FilePanelTest)
#include "file_panel_test.moc"
