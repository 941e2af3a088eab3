#include "support/window_tour.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/pop_up_list.h"

namespace qm::ui::testing {
namespace {

void Click(QWidget* widget) {
    if (widget) QTest::mouseClick(widget, Qt::LeftButton);
}

// The command column opens its pop-up lists when the pointer comes over a command.
void PointAt(QWidget* widget) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A link label is clicked on its text.
void ClickLink(QLabel* label) {
    if (!label) return;
    const QRect text = label->contentsRect();
    const QPoint onText(text.left() + 4, text.center().y());
    QTest::mousePress(label, Qt::LeftButton, {}, onText);
    QTest::mouseRelease(label, Qt::LeftButton, {}, onText);
}

std::vector<QWidget*> ShownWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (!widget->isVisible() || type == Qt::Popup || type == Qt::ToolTip) continue;
        shown.push_back(widget);
    }
    return shown;
}

// How many windows `window` belongs to, one inside the other.
int OwnerCount(QWidget* window) {
    int owners = 0;
    for (QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner->isWindow()) ++owners;
    }
    return owners;
}

template <typename T = QWidget>
T* Named(QWidget* root, const char* name) {
    return root ? root->findChild<T*>(QLatin1String(name)) : nullptr;
}

QWidget* ShownWindowNamed(const char* name) {
    for (QWidget* window : ShownWindows()) {
        if (window->objectName() == QLatin1String(name)) return window;
    }
    return nullptr;
}

class Walk {
public:
    Walk(UiFixture& fixture, const WindowVisitor& visit) : fixture_(fixture), visit_(visit) {}

    // Visits every window on screen and walks the sections of those whose
    // sections were not walked yet.
    void Stop(const QString& where) {
        // Seen before the pending events run too: a window that closes when
        // it loses activation may lose it to a window shown before it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        VisitShownWindows(where);
        QApplication::processEvents();
        VisitShownWindows(where);
        for (QWidget* window : ShownWindows()) {
            if (walked_.contains(window->objectName())) continue;
            walked_.insert(window->objectName());
            WalkSections(window, where);
        }
    }

    // Back to the main screen alone, as after closing every other window.
    void BackToMainScreen() {
        MainScreen& main = fixture_.mainScreen();
        for (QWidget* window : ShownWindows()) {
            if (window != &main) window->close();
        }
        for (PopUpList* list : main.findChildren<PopUpList*>()) list->hide();
        main.show();
        QApplication::processEvents();
    }

    const QStringList& captions() const { return captions_; }

private:
    void VisitShownWindows(const QString& where) {
        // A visit may close a window that closes when it loses activation:
        // a window shown over the window it belongs to is visited before it.
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* window : ShownWindows()) shown.emplace_back(window);
        std::stable_sort(shown.begin(), shown.end(), [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
            return OwnerCount(a) > OwnerCount(b);
        });
        for (const QPointer<QWidget>& window : shown) {
            if (!window || !window->isVisible()) continue;
            visit_(window, where);
            if (!captions_.contains(window->windowTitle())) captions_ << window->windowTitle();
        }
    }

    void WalkSections(QWidget* window, const QString& where) {
        QPointer<QWidget> kept(window);
        for (QListWidget* list : window->findChildren<QListWidget*>()) {
            if (!list->isVisible() || !list->objectName().contains(QLatin1String("ections"))) continue;
            QPointer<QListWidget> sections(list);
            for (int row = 0; sections && row < sections->count(); ++row) {
                const QString entry = sections->item(row)->text().trimmed();
                if (entry.isEmpty()) continue;
                ClickRow(sections, row);
                Stop(where + QStringLiteral(" > ") + entry);
                // An entry that left the window (to another screen, or out)
                // is followed by the window shown again for the next one.
                if (!kept) return;
                for (QWidget* other : ShownWindows()) {
                    if (other != kept && other != &fixture_.mainScreen()) other->close();
                }
                kept->show();
                QApplication::processEvents();
            }
        }
    }

    UiFixture& fixture_;
    const WindowVisitor& visit_;
    QSet<QString> walked_;
    QStringList captions_;
};

// The ways into the windows that no sections list opens, each from the
// main screen alone.
struct Entrance {
    const char* where;
    std::function<void(MainScreen&)> open;
};

void ChooseSection(MainScreen& main, int row) { ClickRow(Named<QListWidget>(&main, "sectionsList"), row); }

const std::vector<Entrance>& Entrances() {
    static const std::vector<Entrance> entrances = {
        {"CLIENT FILES", [](MainScreen& main) { Click(Named(&main, "clientFilesButton")); }},
        {"FORMS-PRINT", [](MainScreen& main) { Click(Named(&main, "formsPrintButton")); }},
        {"FORMS-PRINT > Worksheet Form #1",
         [](MainScreen& main) {
             Click(Named(&main, "formsPrintButton"));
             if (QWidget* documents = ShownWindowNamed("documentsWindow")) {
                 ClickRow(Named<QListWidget>(documents, "documentsList"), 0);
             }
         }},
        {"FORMS-PRINT > Worksheet Form #1 > Print Setup",
         [](MainScreen& main) {
             Click(Named(&main, "formsPrintButton"));
             if (QWidget* documents = ShownWindowNamed("documentsWindow")) {
                 ClickRow(Named<QListWidget>(documents, "documentsList"), 0);
             }
             // The preview comes up first, as the user sees it, and is
             // then left for the printer's window, which closes once left.
             QApplication::processEvents();
             ClickLink(Named<QLabel>(ShownWindowNamed("previewWindow"), "printSetupCommand"));
         }},
        {"FORMS-PRINT > Select a different word processor",
         [](MainScreen& main) {
             Click(Named(&main, "formsPrintButton"));
             Click(Named(ShownWindowNamed("documentsWindow"), "selectWordProcessorButton"));
         }},
        {"Client Info > List of Lawyers",
         [](MainScreen& main) {
             Click(Named(&main, "clientInfoButton"));
             QWidget* forms = ShownWindowNamed("formsInformation");
             auto* sections = Named<QListWidget>(forms, "formsSections");
             if (!sections) return;
             // The lawyer's section holds the command.
             for (int row = 0; row < sections->count(); ++row) {
                 ClickRow(sections, row);
                 for (QPushButton* button : forms->findChildren<QPushButton*>()) {
                     if (button->isVisible() && button->text() == QLatin1String("List of Lawyers")) {
                         Click(button);
                         return;
                     }
                 }
             }
         }},
        {"Find", [](MainScreen& main) { Click(Named(&main, "findButton")); }},
        {"About", [](MainScreen& main) { Click(Named(&main, "aboutButton")); }},
        {"Calculator > Finance Calculator",
         [](MainScreen& main) {
             PointAt(Named(&main, "calculatorButton"));
             ClickRow(&DocumentsDeskOf(main).calculatorsList(), 1);
         }},
        {"Hourly and Overtime Wage Calculator",
         [](MainScreen& main) {
             ChooseSection(main, 2);
             Click(Named(&main, "wageCalculatorButton"));
         }},
        {"Additional Tax Credits - School Tax - Age of Dependents",
         [](MainScreen& main) {
             ChooseSection(main, 5);
             Click(Named(&main, "additionalCreditsButton"));
         }},
        {"Internet Settings", [](MainScreen& main) { Click(Named(&main, "internetSettingsLabel")); }},
    };
    return entrances;
}

}  // namespace

QStringList WalkEveryWindow(UiFixture& fixture, const WindowVisitor& visit) {
    MainScreen& main = fixture.mainScreen();
    main.show();
    Walk walk(fixture, visit);
    walk.Stop(QStringLiteral("main screen"));
    for (const Entrance& entrance : Entrances()) {
        walk.BackToMainScreen();
        entrance.open(main);
        walk.Stop(QString::fromLatin1(entrance.where));
    }
    walk.BackToMainScreen();
    return walk.captions();
}

}  // namespace qm::ui::testing
