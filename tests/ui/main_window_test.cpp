// The main screen's frame: caption, fixed size, sections and commands.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "support/ui_fixture.h"
#include "ui/twips.h"

using qm::ui::testing::UiFixture;

// Each slot builds its own UiFixture, so no test sees windows or state left behind by another.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void captionAndFixedSize() {
        UiFixture fixture;
        auto& window = fixture.mainWindow();
        QCOMPARE(window.windowTitle(), QStringLiteral("QUILLMARK 2004 - MAIN SCREEN - BRACKWELL"));
        // Equal minimum and maximum sizes mean the user cannot resize the main screen.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The expected size is built from 9780 by 7230 twips against this window, not from pixel
        // numbers.
        QCOMPARE(window.size(), qm::ui::TwipsSize(9780, 7230, &window));
    }

    void sectionsListEntries() {
        UiFixture fixture;
        auto* list = fixture.mainWindow().findChild<QListWidget*>(QStringLiteral("sectionsList"));
        QVERIFY(list);
        QCOMPARE(list->count(), 13);
        QCOMPARE(list->item(0)->text(), QStringLiteral("CHILD SUPPORT INFORMATION"));
        QCOMPARE(list->item(12)->text(), QStringLiteral("AFFIDAVIT OF FINANCIAL STATUS"));
    }

    void everyCommandHasAnAccessibleName() {
        UiFixture fixture;
        const auto buttons = fixture.mainWindow().findChildren<QPushButton*>();
        // The lower bound keeps the loop below from passing with no buttons found at all.
        QVERIFY(buttons.size() >= 14);
        // The button's text is the failure message, so a failing check names the button without an
        // accessible name.
        for (const QPushButton* button : buttons) QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->text()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
