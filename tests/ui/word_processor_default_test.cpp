// The shared data folder's word processor file is a suggestion, never an
// order: a script it names is not started for a user who has not chosen it.
// Programs are started for real here (only the desktop's opener is
// recorded), so a started script would leave its marker file.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/outside_programs/word_processor_choice.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/outside_programs/qt_program_starter.h"

using qm::ui::testing::UiFixture;

namespace {

namespace fs = std::filesystem;

// Starts programs as the desktop program does; the desktop's default
// application for a file is only recorded.
class RealStarts : public qm::ui::QtProgramStarter {
public:
    bool OpenFile(const std::string& path) override {
        openedFiles.push_back(path);
        return true;
    }
    std::vector<std::string> openedFiles;
};

struct Scene {
    explicit Scene(bool userSaysYes) {
        marker = fs::path(scratch.path().toStdString()) / "the script ran";
        script = fs::path(scratch.path().toStdString()) / "writer.sh";
        std::ofstream(script) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        // The shared folder's file, as someone with write access there left it.
        std::ofstream(fs::path(fixture.dataPath()) / qm::kWordProcessorFile, std::ios::binary)
            << "LibreOffice Writer\r\n" << script.string() << "\r\n";
        fixture.dialogs.yesNoAnswers = {userSaysYes};
        qm::ui::DocumentsDeskOf(fixture.mainScreen()).SetProgramStarter(&starter);
        fixture.mainScreen().show();
    }
    void ClickGuidelines() {
        auto* button = fixture.mainScreen().findChild<QPushButton*>(QStringLiteral("guidelinesButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir scratch;
    fs::path marker;
    fs::path script;
    UiFixture fixture;
    RealStarts starter;
};

}  // namespace

class WordProcessorDefaultTest : public QObject {
    Q_OBJECT

private slots:
    void aScriptNamedByTheDataFolderIsNotRunForAUserWhoDidNotChooseIt() {
        Scene scene(false);
        scene.ClickGuidelines();
        QCOMPARE(scene.fixture.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(scene.fixture.dialogs.shown[0].text, qm::SharedChoiceQuestion({"LibreOffice Writer", scene.script.string(), {}}));
        QCOMPARE(scene.starter.openedFiles.size(), std::size_t(1));  // the desktop's opener instead
        // Long enough for a started script to have left its marker.
        QTest::qWait(1500);
        QVERIFY2(!fs::exists(scene.marker), "the shared folder's script was run");

        // The user's own choice now, made once: the next document asks nothing.
        QVERIFY(qm::ReadUserWordProcessorChoice(scene.fixture.configFolder())->usesDesktopDefault());
        scene.ClickGuidelines();
        QCOMPARE(scene.fixture.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(scene.starter.openedFiles.size(), std::size_t(2));
        QTest::qWait(500);
        QVERIFY(!fs::exists(scene.marker));
    }

    // The same scene with the user's Yes runs the script: the marker would
    // show a wrongly started one.
    void theScriptRunsOnlyOnceTheUserConfirmsIt() {
        Scene scene(true);
        scene.ClickGuidelines();
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(scene.marker), 10000);
        QVERIFY(scene.starter.openedFiles.empty());
        QCOMPARE(qm::ReadWordProcessorChoice(scene.fixture.configFolder()).program, scene.script.string());
    }
};

QTEST_MAIN(WordProcessorDefaultTest)
#include "word_processor_default_test.moc"
