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

#include <algorithm>
#include <vector>

#include "support/text_fit.h"
#include "support/ui_fixture.h"
#include "support/window_tour.h"
#include "ui/documents/documents_desk.h"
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


// Parts of a window that read whole, one after another, each named by the
// widgets it is made of (a stop belongs to the first part that is it or holds
// it); what no part holds reads after them.
struct ReadingBlocks {
    const char* window;
    std::vector<std::vector<const char*>> blocks;
};

const std::vector<ReadingBlocks>& BlocksOfWindows() {
    static const std::vector<ReadingBlocks> blocks = {
        // Three columns: the sections list with the internet labels under it,
        // the section shown, the commands. The client files panel's lists come
        // before the commands beside them that act on what they show.
        {"mainScreen",
         {{"sectionsList", "internetLabels"}, {"driveList", "folderList", "fileList"}, {"inputArea"}, {"commandColumn"}}},
        // The documents list, then the commands beside it.
        {"documentsWindow", {{"documentsColumn"}, {"commandsColumn"}}},
    };
    return blocks;
}

// Deliberate departures from the reading order, each with its reason: for
// the widget (or what lies in it) the check leaves out its place in the Tab
// order, or whether Tab reaches it.
enum class Excepted { ItsPlace, BeingReached };

struct TabOrderException {
    const char* window;
    const char* widget;
    Excepted what;
    const char* reason;
};

const std::vector<TabOrderException>& TabOrderExceptions() {
    static const std::vector<TabOrderException> exceptions = {
        {"documentsWindow", "analysisCommand", Excepted::ItsPlace,
         "kept out of sight beyond the window's right edge, for Tab and Alt+A only: it has no place on the screen "
         "to be read in"},
        {"mainScreen", "internetLabels", Excepted::BeingReached,
         "Tab from the sections list goes to the first field of the section shown, past the labels under the "
         "list; Shift+Tab from that field reaches them, and Tab does when the section has no field"},
    };
    return exceptions;
}

// The exception of kind `what` that covers `widget`, or null.
const TabOrderException* ExceptionFor(QWidget* window, QWidget* widget, Excepted what) {
    for (const TabOrderException& exception : TabOrderExceptions()) {
        if (window->objectName() != QLatin1String(exception.window) || exception.what != what) continue;
        for (QWidget* part = widget; part && part != window; part = part->parentWidget()) {
            if (part->objectName() == QLatin1String(exception.widget)) return &exception;
        }
    }
    return nullptr;
}

// The part of `window` that `widget` reads in: its index among the window's
// parts, or their count for what no part holds.
int BlockOf(QWidget* window, QWidget* widget) {
    for (const ReadingBlocks& entry : BlocksOfWindows()) {
        if (window->objectName() != QLatin1String(entry.window)) continue;
        for (size_t block = 0; block < entry.blocks.size(); ++block) {
            for (const char* name : entry.blocks[block]) {
                for (QWidget* part : window->findChildren<QWidget*>(QLatin1String(name))) {
                    if (part == widget || part->isAncestorOf(widget)) return int(block);
                }
            }
        }
        return int(entry.blocks.size());
    }
    return 0;
}

// One stop of a Tab walk: the widget that had the focus and where it stands.
struct FocusStop {
    QWidget* widget;
    QString name;
    QPoint at;
    int block;  // the part of the window it reads in (BlockOf)
};

QString NameOf(QWidget* widget) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    QString name = reader ? reader->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty()) name = widget->objectName();
    return QStringLiteral("%1 \"%2\" @%3,%4")
        .arg(QString::fromLatin1(widget->metaObject()->className()), name)
        .arg(widget->mapToGlobal(QPoint(0, 0)).x())
        .arg(widget->mapToGlobal(QPoint(0, 0)).y());
}

bool TakesTab(QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Presses Tab on the focused widget until the focus comes back to where it
// started, stops moving or leaves the window; `left` says which.
std::vector<FocusStop> TabChain(QWidget* window, QString& left) {
    window->activateWindow();
    QApplication::processEvents();
    QWidget* start = window->focusWidget();
    if (!start || !TakesTab(start)) {
        start = nullptr;
        for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain()) {
            if (TakesTab(next) && next->window() == window) {
                start = next;
                break;
            }
        }
        if (!start) return {};
        start->setFocus(Qt::TabFocusReason);
    }
    std::vector<FocusStop> chain;
    QWidget* current = start;
    for (int presses = 0; presses < 300; ++presses) {
        chain.push_back({current, NameOf(current), current->mapToGlobal(QPoint(0, 0)), BlockOf(window, current)});
        QTest::keyClick(current, Qt::Key_Tab);
        QWidget* next = window->isVisible() ? window->focusWidget() : nullptr;
        if (QApplication::activePopupWidget()) {
            left = QStringLiteral("Tab from %1 opened a pop-up").arg(chain.back().name);
            QApplication::activePopupWidget()->close();
            break;
        }
        if (!next || next->window() != window) {
            left = QStringLiteral("Tab from %1 left the window").arg(chain.back().name);
            break;
        }
        if (next == current) {
            // Alone in its window it has nowhere else to go.
            const QList<QWidget*> others = window->findChildren<QWidget*>();
            if (std::any_of(others.begin(), others.end(),
                            [&](QWidget* other) { return other != current && other->window() == window && TakesTab(other); })) {
                left = QStringLiteral("Tab stays in %1").arg(chain.back().name);
            }
            break;
        }
        if (next == start) break;
        current = next;
    }
    return chain;
}

// The widgets in reading order: part by part; in a part, rows top to bottom
// (a row takes what starts within half a line of its top), left to right
// within a row.
std::vector<int> ReadingOrder(const std::vector<FocusStop>& chain, int rowTolerance) {
    std::vector<int> byTop(chain.size());
    for (size_t i = 0; i < chain.size(); ++i) byTop[i] = int(i);
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) {
        if (chain[a].block != chain[b].block) return chain[a].block < chain[b].block;
        return chain[a].at.y() < chain[b].at.y();
    });
    std::vector<std::pair<int, int>> rowAndIndex;
    int row = -1;
    int rowTop = 0;
    int rowBlock = 0;
    for (int index : byTop) {
        if (row < 0 || chain[index].block != rowBlock || chain[index].at.y() - rowTop > rowTolerance) {
            ++row;
            rowTop = chain[index].at.y();
            rowBlock = chain[index].block;
        }
        rowAndIndex.emplace_back(row, index);
    }
    std::stable_sort(rowAndIndex.begin(), rowAndIndex.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return chain[a.second].at.x() < chain[b.second].at.x();
    });
    std::vector<int> order;
    for (const auto& entry : rowAndIndex) order.push_back(entry.second);
    return order;
}

// The stops of the chain outside its longest run that keeps reading order:
// the fewest widgets whose moving puts the chain in order.
std::vector<int> OutOfOrder(const std::vector<int>& rankOfStop) {
    const int n = int(rankOfStop.size());
    std::vector<int> length(n, 1), previous(n, -1);
    int best = -1;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            if (rankOfStop[j] < rankOfStop[i] && length[j] + 1 > length[i]) {
                length[i] = length[j] + 1;
                previous[i] = j;
            }
        }
        if (best < 0 || length[i] > length[best]) best = i;
    }
    std::vector<bool> kept(n, false);
    for (int i = best; i >= 0; i = previous[i]) kept[i] = true;
    std::vector<int> moved;
    for (int i = 0; i < n; ++i) {
        if (!kept[i]) moved.push_back(i);
    }
    return moved;
}

// Where the Tab order of a window departs from its reading order, or empty.
// The widgets of `window` that take the focus by Tab and that no stop of
// `chain` reached, apart from the exceptions; `met` gathers the exceptions met.
QStringList Unreached(QWidget* window, const std::vector<FocusStop>& chain, QSet<const TabOrderException*>& met) {
    QStringList unreached;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A widget that hands its focus on is reached through the other.
        if (widget->window() != window || !TakesTab(widget) || widget->focusProxy()) continue;
        if (std::any_of(chain.begin(), chain.end(), [&](const FocusStop& stop) { return stop.widget == widget; })) {
            continue;
        }
        if (const TabOrderException* exception = ExceptionFor(window, widget, Excepted::BeingReached)) {
            met.insert(exception);
            continue;
        }
        unreached << QStringLiteral("  never reached: ") + NameOf(widget);
    }
    return unreached;
}

QString TabOrderDeparture(QWidget* window, QSet<const TabOrderException*>& met) {
    QString left;
    std::vector<FocusStop> chain = TabChain(window, left);
    const QStringList unreached = window->isVisible() ? Unreached(window, chain, met) : QStringList();
    std::erase_if(chain, [&](const FocusStop& stop) {
        const TabOrderException* exception = ExceptionFor(window, stop.widget, Excepted::ItsPlace);
        if (exception) met.insert(exception);
        return exception != nullptr;
    });
    if (chain.empty()) {
        return window->isVisible() ? QStringLiteral("  nothing takes the focus by Tab")
                                   : QStringLiteral("  closed before its walk");
    }
    const int tolerance = window->fontMetrics().height() / 2;
    const std::vector<int> order = ReadingOrder(chain, tolerance);
    // The chain is a ring: read it from the widget that reads first.
    const auto first = std::find_if(chain.begin(), chain.end(),
                                    [&](const FocusStop& stop) { return stop.widget == chain[order.front()].widget; });
    std::rotate(chain.begin(), first, chain.end());
    const std::vector<int> rotatedOrder = ReadingOrder(chain, tolerance);
    std::vector<int> rank(chain.size());
    for (size_t r = 0; r < rotatedOrder.size(); ++r) rank[rotatedOrder[r]] = int(r);
    const std::vector<int> moved = OutOfOrder(rank);
    if (moved.empty() && left.isEmpty() && unreached.isEmpty()) return {};
    QStringList report;
    if (!left.isEmpty()) report << QStringLiteral("  ") + left;
    report << unreached;
    for (int stop : moved) {
        report << QStringLiteral("  out of order: #%1 %2 (reads #%3)").arg(stop).arg(chain[stop].name).arg(rank[stop]);
    }
    report << QStringLiteral("  Tab order:");
    for (size_t i = 0; i < chain.size(); ++i) report << QStringLiteral("    %1 %2").arg(i).arg(chain[i].name);
    report << QStringLiteral("  reading order:");
    for (size_t r = 0; r < rotatedOrder.size(); ++r) {
        report << QStringLiteral("    %1 %2").arg(r).arg(chain[rotatedOrder[r]].name);
    }
    return report.join(QLatin1Char('\n'));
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

    // Tab goes through each window as it reads: part by part, rows top to
    // bottom, left to right in a row, and reaches every widget that takes it.
    // Every window that departs is reported, with its order.
    void tabFollowsTheReadingOrder() {
        UiFixture fixture;
        fixture.app().OpenFileGivenAtStart(UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        // Printers to choose from, whatever the machine has.
        qm::ui::DocumentsDeskOf(fixture.mainScreen()).SetInstalledPrinters([] {
            return QStringList{QStringLiteral("Office Laser"), QStringLiteral("Front Desk Inkjet")};
        });
        QSet<QString> walked;
        QSet<QString> windowsWalked;
        QSet<QString> reported;
        QSet<const TabOrderException*> exceptionsMet;
        QStringList departures;
        int windows = 0;
        WalkEveryWindow(fixture, [&](QWidget* window, const QString& where) {
            // Walked while another window stands over it, the main screen
            // would take the activation and close the windows that close on losing it.
            if (window == &fixture.mainScreen()) {
                for (QWidget* other : QApplication::topLevelWidgets()) {
                    const Qt::WindowType type = other->windowType();
                    if (other != window && other->isVisible() && type != Qt::Popup && type != Qt::ToolTip) return;
                }
            }
            const QString key = where + QLatin1Char('/') + window->objectName();
            if (walked.contains(key)) return;
            walked.insert(key);
            ++windows;
            windowsWalked.insert(window->objectName());
            const QString departure = TabOrderDeparture(window, exceptionsMet);
            if (departure.isEmpty()) {
                qInfo().noquote() << "tab order ok:" << where << window->objectName();
                return;
            }
            if (reported.contains(window->objectName() + departure)) return;
            reported.insert(window->objectName() + departure);
            departures << QStringLiteral("%1 (%2):\n%3").arg(where, window->objectName(), departure);
        });
        qInfo().noquote() << "stops walked with Tab:" << windows << "departing:" << departures.size();
        // The whole report, which a failure message would cut short.
        for (const QString& departure : departures) qInfo().noquote() << departure;
        QStringList windowsDeparting;
        for (const QString& departure : departures) windowsDeparting << departure.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(departures.isEmpty(), qPrintable(windowsDeparting.join(QLatin1Char(' '))));
        QVERIFY2(windowsWalked.size() >= 15, qPrintable(QStringList(windowsWalked.values()).join(QLatin1Char(' '))));
        // An exception nothing needs any more is taken out of the table.
        for (const TabOrderException& exception : TabOrderExceptions()) {
            QVERIFY2(exceptionsMet.contains(&exception), exception.widget);
        }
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
