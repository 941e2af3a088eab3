// Every window and section, walked as a user reaches them: each input is
// named for a screen reader, and each text shows whole at the windows' sizes.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QtTest>

#include "support/text_fit.h"
#include "support/ui_fixture.h"
#include "support/window_tour.h"
#include "ui/main_screen/main_screen.h"

using qm::ui::testing::InsideItsWindow;
using qm::ui::testing::ShownText;
using qm::ui::testing::TextCut;
using qm::ui::testing::UiFixture;
using qm::ui::testing::WalkEveryWindow;

namespace {

// The text an input shows, which a name must be more than.
QString ValueOf(QWidget* input) {
    if (auto* edit = qobject_cast<QLineEdit*>(input)) return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(input)) return box->currentText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(input)) return text->toPlainText();
    if (auto* text = qobject_cast<QTextEdit*>(input)) return text->toPlainText();
    if (auto* view = qobject_cast<QAbstractItemView*>(input)) return view->currentIndex().data().toString();
    return {};
}

bool IsInput(QWidget* widget) {
    // The parts of a list or spin box are named with it.
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up) ||
            qobject_cast<QAbstractItemView*>(up)) {
            return false;
        }
    }
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
           qobject_cast<QTextEdit*>(widget);
}

QString Describe(QWidget* widget, const QString& where) {
    return QStringLiteral("%1: %2 \"%3\" (%4)")
        .arg(where, QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->window()->windowTitle());
}

// Types an amount into a main-screen field and answers the period question "Yearly".
void TypeYearly(qm::ui::MainScreen& screen, const QString& accessibleName, const QString& amount) {
    for (QLineEdit* field : screen.findChildren<QLineEdit*>()) {
        if (field->accessibleName() != accessibleName) continue;
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, amount);
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::keyClick(screen.findChild<QListWidget*>(QStringLiteral("periodList")), Qt::Key_Return);
        return;
    }
    QFAIL(qPrintable(accessibleName));
}

void TypeName(qm::ui::MainScreen& screen, const char* objectName, const QString& name) {
    auto* field = screen.findChild<QLineEdit*>(QLatin1String(objectName));
    QVERIFY(field);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Tab);
}

// A case above the income cap, with the longest names and figures the
// fields take, typed as the user would.
void EnterLongestTexts(UiFixture& fixture) {
    fixture.app().OpenFileGivenAtStart(UiFixture::SourcePath("examples/hartley-two-children.qmk"));
    qm::ui::MainScreen& screen = fixture.mainScreen();
    screen.show();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    const QString longName(30, QLatin1Char('W'));
    TypeName(screen, "noncustodialName", longName);
    TypeName(screen, "custodialName", longName);
    auto* sections = screen.findChild<QListWidget*>(QStringLiteral("sectionsList"));
    QTest::mouseClick(sections->viewport(), Qt::LeftButton, {}, sections->visualItemRect(sections->item(2)).center());
    TypeYearly(screen, QStringLiteral("Wage Income noncustodial"), QStringLiteral("9999999.99"));
    TypeYearly(screen, QStringLiteral("Wage Income custodial"), QStringLiteral("9999999.99"));
    QVERIFY(screen.findChild<QLabel*>(QStringLiteral("beyondGuidelines"))->isVisible());
}

}  // namespace

class EveryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyInputIsNamedByItsLabel() {
        UiFixture fixture;
        fixture.app().OpenFileGivenAtStart(UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        QStringList unnamed;
        int inputs = 0;
        const QStringList windows = WalkEveryWindow(fixture, [&](QWidget* window, const QString& where) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (!widget->isVisible() || !IsInput(widget)) continue;
                ++inputs;
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
                const QString name = reader ? reader->text(QAccessible::Name).trimmed() : QString();
                const QString value = ValueOf(widget).trimmed();
                if (name.isEmpty() || (!value.isEmpty() && name == value)) {
                    const QString problem = Describe(widget, where) + QStringLiteral(" read as \"%1\"").arg(name);
                    if (!unnamed.contains(problem)) unnamed << problem;
                }
            }
        });
        qInfo().noquote() << "windows walked:" << windows.join(QStringLiteral(" | ")) << "inputs seen:" << inputs;
        QVERIFY2(windows.size() >= 15, qPrintable(windows.join(QStringLiteral(" | "))));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // A case above the income cap, with the longest figures and names the
    // fields take, shows the longest texts.
    void everyTextShowsWhole() {
        UiFixture fixture;
        EnterLongestTexts(fixture);
        QStringList cut;
        QSet<QString> cutTexts;
        WalkEveryWindow(fixture, [&](QWidget* window, const QString& where) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                const QString text = ShownText(widget);
                if (!widget->isVisible() || text.trimmed().isEmpty()) continue;
                QString problem = TextCut(widget);
                if (problem.isEmpty() && !InsideItsWindow(widget)) problem = QStringLiteral("past the window's edge");
                if (problem.isEmpty()) continue;
                // Each cut text once, at the first stop that shows it.
                const QString what = QStringLiteral("\"%1\": %2").arg(text, problem);
                if (cutTexts.contains(what)) continue;
                cutTexts.insert(what);
                cut << Describe(widget, where) + QLatin1Char(' ') + what;
            }
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
    // A picture of every window at every stop of the walk, each different
    // picture once: QM_SCREENSHOT_DIR=<folder> ui_every_window_test screenshots
    void screenshots() {
        const QString folder = qEnvironmentVariable("QM_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("QM_SCREENSHOT_DIR not set");
        QVERIFY(QDir().mkpath(folder));
        UiFixture fixture;
        EnterLongestTexts(fixture);
        QSet<QByteArray> saved;
        WalkEveryWindow(fixture, [&](QWidget* window, const QString& where) {
            const QImage picture = window->grab().toImage();
            const QByteArray digest = QCryptographicHash::hash(
                QByteArrayView(picture.constBits(), picture.sizeInBytes()), QCryptographicHash::Sha1);
            if (saved.contains(digest)) return;
            saved.insert(digest);
            QString name = QStringLiteral("walk-%1-%2-%3")
                               .arg(saved.size(), 3, 10, QLatin1Char('0'))
                               .arg(where, window->objectName());
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9#]+")), QStringLiteral("-"));
            QVERIFY(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        });
    }
};

QTEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"
