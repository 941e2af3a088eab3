// The main screen's ways in and out, driven with real clicks and keys: Esc
// and the exit question, the exit with the documents window open, the help
// that captions and frames send, the "Wage Income" caption, the internet
// labels, the "Calculator" button and FORMS-PRINT hiding the section shown.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <optional>

#include "app/help/context_help.h"
#include "app/start_up/exit_cleanup.h"
#include "app/help/help_file.h"
#include "app/outside_programs/outside_programs.h"
#include "support/fake_program_starter.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/main_screen/internet_labels.h"
#include "ui/outside_programs/internet_settings_window.h"
#include "ui/main_screen/pop_up_list.h"
#include "ui/side_windows/side_windows.h"
#include "ui/calculators/wage_calculator_window.h"

using qm::ui::testing::UiFixture;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The main screen shown and active, with a fake program starter on its desk.
struct Scene {
    Scene() : window(fixture.mainScreen()) {
        qm::ui::DocumentsDeskOf(window).SetProgramStarter(&starter);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~Scene() { qm::ui::DocumentsDeskOf(window).SetProgramStarter(nullptr); }

    QListWidget* Sections() { return window.findChild<QListWidget*>(QStringLiteral("sectionsList")); }
    QWidget* Page() { return window.findChild<QStackedWidget*>(QStringLiteral("inputArea"))->currentWidget(); }
    QPushButton* Command(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }
    template <typename T>
    T Named(const char* objectName) { return window.findChild<T>(QString::fromLatin1(objectName)); }

    void ClickSection(int row) {
        QListWidget* sections = Sections();
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, {},
                          sections->visualItemRect(sections->item(row)).center());
    }
    // A caption of the section shown, by its text.
    QLabel* Caption(const QString& text) {
        for (QLabel* label : Page()->findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisible()) return label;
        }
        return nullptr;
    }
    // Opens the income period question on the noncustodial wage.
    void OpenPeriodQuestion() {
        ClickSection(2);
        QLineEdit* wage = nullptr;
        for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
            if (field->accessibleName() == QStringLiteral("Wage Income noncustodial")) wage = field;
        }
        QTest::mouseClick(wage, Qt::LeftButton);
        QTest::keyClicks(wage, QStringLiteral("2500"));
        QTest::keyClick(wage, Qt::Key_Tab);
        QVERIFY(Named<QListWidget*>("periodList")->isVisible());
    }
    std::vector<std::string> HelpTitles() {
        std::vector<std::string> titles;
        for (const auto& shown : fixture.dialogs.shown) {
            if (shown.title.rfind("Help - ", 0) == 0) titles.push_back(shown.title);
        }
        return titles;
    }
    std::string TopicTitle(int section) {
        return qm::BuildContextHelp(fixture.dataPath(), qm::kMainHelpFile, section).title;
    }

    UiFixture fixture;
    qm::ui::MainScreen& window;
    qm::testing::FakeProgramStarter starter;
};

void Write(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

}  // namespace

class MainScreenCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Esc that no input takes asks the exit question: No keeps the program,
    // Yes ends it; while the period question waits it only returns there.
    void escapeAsksToExit() {
        Scene scene;
        scene.ClickSection(6);
        scene.fixture.dialogs.yesNoAnswers = {false};
        QTest::keyClick(scene.Sections(), Qt::Key_Escape);
        QCOMPARE(scene.fixture.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(Q(scene.fixture.dialogs.shown[0].text), QString::fromLatin1(qm::kExitQuestion));
        QCOMPARE(Q(scene.fixture.dialogs.shown[0].title), QString::fromLatin1(qm::kExitTitle));
        QVERIFY(scene.window.isVisible());
        QCOMPARE(scene.Sections()->currentRow(), 6);  // Esc is no key of the list

        // From a field of the section too.
        scene.fixture.dialogs.yesNoAnswers = {false};
        QLineEdit* field = scene.Page()->findChild<QLineEdit*>();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(scene.fixture.dialogs.shown.size(), std::size_t{2});

        scene.OpenPeriodQuestion();
        scene.fixture.dialogs.shown.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(&scene.window, Qt::Key_Escape);
        QVERIFY(scene.fixture.dialogs.shown.empty());
        QCOMPARE(QApplication::focusWidget(), scene.Named<QListWidget*>("periodList"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "Yearly"

        scene.fixture.dialogs.yesNoAnswers = {true};
        QTest::keyClick(scene.Sections(), Qt::Key_Escape);
        QVERIFY(!scene.window.isVisible());
        QVERIFY(scene.fixture.dialogs.unanswered.empty());
    }

    // With the documents window shown the program ends without the question
    // and without removing the documents' temporary files.
    void exitWithTheDocumentsWindowOpenAsksNothing() {
        Scene scene;
        const QDir data(QString::fromStdString(scene.fixture.dataPath()));
        Write(data.filePath(QStringLiteral("~form1.tmp")));
        QTest::mouseClick(scene.Command("formsPrintButton"), Qt::LeftButton);
        auto* documents = qm::ui::DocumentsDeskOf(scene.window).documentsWindow();
        QVERIFY(documents && documents->isVisible());
        QVERIFY(scene.window.close());  // the close box
        QVERIFY(scene.fixture.dialogs.shown.empty());
        QVERIFY(data.exists(QStringLiteral("~form1.tmp")));
    }

    // The helpers that watch the main screen's widgets (the documents desk,
    // the command hover, the period question's guard) go before the first of
    // those widgets: a widget going sends its last event through their
    // filters, and they would meet a window whose frame is already gone.
    void helpersWatchingTheScreenGoBeforeItsWidgets() {
        std::optional<UiFixture> fixture(std::in_place);
        qm::ui::MainScreen& window = fixture->mainScreen();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<QPointer<QObject>> helpers;
        for (QObject* child : window.children()) {
            if (!child->isWidgetType() && !qobject_cast<QLayout*>(child)) helpers.append(child);
        }
        QVERIFY(helpers.contains(&qm::ui::DocumentsDeskOf(window)));
        QVERIFY(helpers.contains(window.context().navigator.commandHover));
        int helpersLeftWhenCentralWent = -1;
        connect(window.centralWidget(), &QObject::destroyed, [&] {
            helpersLeftWhenCentralWent = static_cast<int>(
                std::count_if(helpers.begin(), helpers.end(), [](const QPointer<QObject>& h) { return !h.isNull(); }));
        });
        fixture.reset();
        QCOMPARE(helpersLeftWhenCentralWent, 0);
    }

    // Captions and the section's frame send the help key; inputs and the
    // blue headings keep their own clicks.
    void captionsAndFramesSendTheHelpKey() {
        Scene scene;
        scene.ClickSection(4);
        QTest::mouseClick(scene.Page(), Qt::LeftButton, {}, QPoint(scene.Page()->width() - 3, scene.Page()->height() - 3));
        QCOMPARE(scene.HelpTitles(), std::vector<std::string>{scene.TopicTitle(4)});

        scene.fixture.dialogs.shown.clear();
        scene.ClickSection(7);
        QTest::mouseClick(scene.Caption(QStringLiteral("Number of Children for Support")), Qt::LeftButton);
        QCOMPARE(scene.HelpTitles(), std::vector<std::string>{scene.TopicTitle(7)});

        scene.fixture.dialogs.shown.clear();
        scene.ClickSection(1);
        QTest::mouseClick(scene.Page()->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::mouseClick(scene.Caption(QStringLiteral("Custodial Parent Name")), Qt::LeftButton);
        QCOMPARE(scene.fixture.dialogs.shown.size(), std::size_t{1});  // the parties summary only
        QVERIFY(scene.HelpTitles().empty());
    }

    // "Wage Income" opens the wage calculator and the help of the section.
    void wageIncomeCaptionOpensTheWageCalculatorAndTheHelp() {
        Scene scene;
        scene.ClickSection(2);
        QTest::mouseClick(scene.Caption(QStringLiteral("Wage Income")), Qt::LeftButton);
        QCOMPARE(scene.HelpTitles(), std::vector<std::string>{scene.TopicTitle(2)});
        QVERIFY(qm::ui::WageCalculatorOf(scene.window).isVisible());
    }

    // "CLICK HERE for..." opens the internet settings from the first
    // sections entry with no section shown; the blue link opens the web site.
    void internetLabels() {
        Scene scene;
        auto* settings = scene.Named<QLabel*>("internetSettingsLabel");
        auto* link = scene.Named<QLabel*>("webSiteLink");
        QVERIFY(settings && settings->isVisible() && link && link->isVisible());
        QCOMPARE(settings->text(), QString::fromLatin1(qm::ui::kInternetSettingsLabel));
        QCOMPARE(link->text(), QStringLiteral("Click here for Quillmark on the internet"));
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        // While the period question waits, only its list gets the focus.
        scene.OpenPeriodQuestion();
        QTest::mouseClick(settings, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(!qm::ui::DocumentsDeskOf(scene.window).internetSettingsWindow());
        QVERIFY(scene.starter.openedAddresses.empty());
        QCOMPARE(QApplication::focusWidget(), scene.Named<QListWidget*>("periodList"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        scene.ClickSection(11);  // beyond row 9
        QTest::mouseClick(settings, Qt::LeftButton);
        auto* window = qm::ui::DocumentsDeskOf(scene.window).internetSettingsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(scene.Sections()->currentRow(), 0);
        QCOMPARE(scene.Page()->objectName(), QStringLiteral("emptySection"));

        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(scene.starter.openedAddresses, std::vector<std::string>{qm::kWebSiteUrl});
        QVERIFY(scene.fixture.dialogs.unanswered.empty());
    }

    // Pointing at "Calculator" shows its list; a click on the button does nothing.
    void calculatorButtonClickDoesNothing() {
        Scene scene;
        auto& list = qm::ui::DocumentsDeskOf(scene.window).calculatorsList();
        QTest::mouseClick(scene.Command("calculatorButton"), Qt::LeftButton);
        QVERIFY(!list.isVisible());
        QVERIFY(scene.starter.started.empty());
        QVERIFY(scene.fixture.dialogs.shown.empty());
    }

    // FORMS-PRINT puts the section shown away behind the documents window.
    void formsPrintHidesTheSectionShown() {
        Scene scene;
        scene.ClickSection(5);
        QCOMPARE(scene.Page()->objectName(), QStringLiteral("taxInformationSection"));
        QTest::mouseClick(scene.Command("formsPrintButton"), Qt::LeftButton);
        QVERIFY(qm::ui::DocumentsDeskOf(scene.window).documentsWindow()->isVisible());
        QCOMPARE(scene.Page()->objectName(), QStringLiteral("emptySection"));
        QCOMPARE(scene.Sections()->currentRow(), 5);
    }
};

QTEST_MAIN(MainScreenCommandsTest)
#include "main_screen_commands_test.moc"
