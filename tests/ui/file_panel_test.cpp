// The file panel: saving and opening through it, refusing damaged or foreign
// files, deleting with its question, the default folder, and the exit with
// its clean-up of the data folder.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

#include "support/ui_fixture.h"
#include "ui/file_panel.h"
#include "ui/side_windows.h"

using qm::ui::testing::UiFixture;
using namespace qm::ui;

namespace {

FilePanel& ShownPanel(UiFixture& f, const QString& folder) {
    f.mainScreen().show();
    f.mainScreen().findChild<QPushButton*>(QStringLiteral("clientFilesButton"))->click();
    FilePanel& panel = FilePanelOf(f.mainScreen());
    panel.SetFolder(folder.toStdString());
    return panel;
}

QPushButton* Button(FilePanel& panel, const char* name) {
    return panel.findChild<QPushButton*>(QString::fromLatin1(name));
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class FilePanelTest : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpenWithAPassword() {
        UiFixture f;
        QTemporaryDir cases;
        f.session().caseRecord.parents[0].name = "Ann Hartley";
        f.session().caseRecord.parents[0].wageIncome = "41000.00";
        FilePanel& panel = ShownPanel(f, cases.path());
        QVERIFY(panel.isVisible());

        panel.findChild<QCheckBox*>(QStringLiteral("passwordProtectBox"))->setChecked(true);
        f.dialogs.fileAnswers = {cases.filePath("hartley").toStdString()};
        f.dialogs.textAnswers = {"Secret", "Other", "Secret", "Secret"};
        Button(panel, "saveFileButton")->click();
        const QString saved = cases.filePath("hartley.qmk");
        QVERIFY(QFile::exists(saved));
        const auto messages = f.dialogs.messages();
        QCOMPARE(messages.back(), "The file  " + saved.toUpper().toStdString() + "  has been saved");
        QVERIFY(std::find(messages.begin(), messages.end(),
                          "You typed two different passwords. Please try again.") != messages.end());

        f.session().caseRecord.parents[0].name = "Someone Else";
        f.dialogs.fileAnswers = {saved.toStdString()};
        f.dialogs.textAnswers = {"Secret"};
        Button(panel, "openFileButton")->click();
        QCOMPARE(f.session().caseRecord.parents[0].name, std::string("Ann Hartley"));
        QCOMPARE(f.session().caseRecord.parents[0].wageIncome, std::string("41000.00"));
        QCOMPARE(f.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->currentRow(), 1);
        QVERIFY(!panel.isVisible());
        QVERIFY(f.dialogs.unanswered.empty());
    }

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
        if (geteuid() == 0) QSKIP("root writes into read-only folders");
        UiFixture f;
        QTemporaryDir cases;
        Write(cases.filePath("old.qmk"), "previous copy");
        FilePanel& panel = ShownPanel(f, cases.path());
        QFile::setPermissions(cases.path(), QFile::ReadOwner | QFile::ExeOwner);
        f.dialogs.fileAnswers = {cases.filePath("old.qmk").toStdString()};
        f.dialogs.yesNoAnswers = {true};
        Button(panel, "saveFileButton")->click();
        QFile::setPermissions(cases.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const std::string last = f.dialogs.messages().back();
        QVERIFY2(last.find("has not been saved") != std::string::npos, last.c_str());
        QFile old(cases.filePath("old.qmk"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("previous copy"));
    }

    void damagedOrForeignFileLeavesTheCaseOnScreen() {
        UiFixture f;
        QTemporaryDir cases;
        QFile example(QString::fromStdString(UiFixture::SourcePath("examples/hartley-two-children.qmk")));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QByteArray good = example.readAll();
        Write(cases.filePath("truncated.qmk"), good.left(good.size() / 3));
        Write(cases.filePath("foreign.qmk"), QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10));
        Write(cases.filePath("huge-count.qmk"), good.left(good.indexOf("begin stream") + 14) + "999999999\r\n");

        f.session().caseRecord.parents[0].name = "On Screen";
        f.session().caseRecord.parents[1].wageIncome = "22000.00";
        f.app().context().recalculation.Pass();
        const qm::CaseRecord before = f.session().caseRecord;
        const std::string supportBefore = f.session().display.supportAmountText;
        FilePanel& panel = ShownPanel(f, cases.path());
        for (const char* name : {"truncated.qmk", "foreign.qmk", "huge-count.qmk"}) {
            f.dialogs.shown.clear();
            f.dialogs.fileAnswers = {cases.filePath(QString::fromLatin1(name)).toStdString()};
            Button(panel, "openFileButton")->click();
            QVERIFY2(f.session().caseRecord == before, name);
            QCOMPARE(f.session().display.supportAmountText, supportBefore);
            QVERIFY2(!f.dialogs.messages().empty(), name);
            QVERIFY2(f.dialogs.messages().back().find("The case on screen has not changed.") != std::string::npos,
                     name);
            QVERIFY(panel.isVisible());
        }
    }

    void deleteAsksFirst() {
        UiFixture f;
        QTemporaryDir cases;
        for (const char* name : {"smith.qmk", "jones.dat", "notes.txt"}) Write(cases.filePath(name), "x");
        FilePanel& panel = ShownPanel(f, cases.path());
        auto* files = panel.findChild<QListWidget*>(QStringLiteral("fileList"));
        QVERIFY(!files->isVisible());
        QCOMPARE(files->count(), 2);  // .qmk and .dat only

        Button(panel, "deleteFileButton")->click();
        QVERIFY(files->isVisible());
        QCOMPARE(f.dialogs.messages().back(),
                 std::string("Highlight the file you wish to delete and then click delete again to delete that file."));

        files->setCurrentRow(1);  // smith.qmk
        f.dialogs.yesNoAnswers = {false, true};
        Button(panel, "deleteFileButton")->click();
        QVERIFY(QFile::exists(cases.filePath("smith.qmk")));
        QCOMPARE(f.dialogs.shown.back().text, std::string("Do you wish to delete the file... \nSMITH.QMK?"));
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
        emit folders->itemActivated(smith, 0);
        const QString chosen = cases.filePath(QStringLiteral("Smith"));
        QCOMPARE(panel.currentFolder(), chosen);
        QFile ini(QString::fromStdString(f.dataPath()) + "/qmk2004f.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), chosen.toUtf8() + "\r\n");

        FilePanel restarted(f.mainScreen());
        QCOMPARE(restarted.currentFolder(), chosen);
    }

    void damagedDefaultLocationFileNeverStopsThePanel() {
        UiFixture f;
        Write(QString::fromStdString(f.dataPath()) + "/qmk2004f.ini", QByteArray("\0\xff/nowhere\r\n", 12));
        FilePanel panel(f.mainScreen());
        QCOMPARE(panel.currentFolder(), QDir::homePath());
    }

    void unwritableDataFolderIsReportedOnce() {
        UiFixture f;
        QTemporaryDir cases;
        QVERIFY(QDir(cases.path()).mkdir(QStringLiteral("a")));
        FilePanel& panel = ShownPanel(f, cases.path());
        f.session().dataPath = cases.filePath(QStringLiteral("no-such-data-folder")).toStdString();
        f.dialogs.shown.clear();
        panel.SetFolder(cases.filePath(QStringLiteral("a")).toStdString());
        panel.SetFolder(cases.path().toStdString());
        QCOMPARE(f.dialogs.messages().size(), std::size_t(1));
        QVERIFY(f.dialogs.messages()[0].find("qmk2004f.ini cannot be written") != std::string::npos);
        QCOMPARE(panel.currentFolder(), cases.path());
    }

    void losingActivationHidesThePanel() {
        UiFixture f;
        QTemporaryDir cases;
        FilePanel& panel = ShownPanel(f, cases.path());
        QVERIFY(panel.isVisible() || !f.mainScreen().isVisible());
        f.mainScreen().show();
        QVERIFY(panel.isVisible());
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&f.mainScreen(), &deactivate);
        QVERIFY(!panel.isVisible());
    }

    void copyProgramThatCannotStartIsExplained() {
        UiFixture f;
        QTemporaryDir cases;
        FilePanel& panel = ShownPanel(f, cases.path());
        QVERIFY(!QFile::exists(FilePanel::CopyProgramPath()));
        Button(panel, "copyPreviousYearButton")->click();
        QCOMPARE(f.dialogs.messages().size(), std::size_t(1));
        QVERIFY(f.dialogs.messages()[0].find("qmkcopy.exe") != std::string::npos);
    }

    void exitRemovesOnlyTheTemporaryFiles() {
        UiFixture f;
        const QDir data(QString::fromStdString(f.dataPath()));
        const QStringList temporary = {"qmktemp.txt", "~form1.tmp", "~analysis.tmp"};
        const QStringList kept = {"form1.tmp", "~notes.txt", "case.qmk", "qmknoc1.", "qmksrtx.txt"};
        for (const QString& name : temporary + kept) {
            if (!data.exists(name)) Write(data.filePath(name), "x");
        }
        f.mainScreen().show();

        f.dialogs.yesNoAnswers = {false};
        QVERIFY(!f.mainScreen().close());
        QVERIFY(f.mainScreen().isVisible());
        for (const QString& name : temporary) QVERIFY(data.exists(name));
        QCOMPARE(f.dialogs.shown.back().title, std::string("QUILLMARK 2004"));

        f.dialogs.yesNoAnswers = {true};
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

QTEST_MAIN(FilePanelTest)
#include "file_panel_test.moc"
