#include "support/action_performer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include "ui/main_screen/main_screen.h"

namespace qm::ui::testing {
namespace {

// Lets queued work run (the period list takes the focus back on a timer).
void Settle() { QCoreApplication::processEvents(); }

void Click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    Settle();
}
void Click(QWidget* widget) { Click(widget, widget->rect().center()); }

// The wheel as a mouse turns it: one notch per event, positive steps down.
void Wheel(QWidget* widget, int steps) {
    QWidget* receiver = widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) receiver = area->viewport();
    const QPointF at = QPointF(receiver->rect().center());
    for (int i = 0; i < std::abs(steps); ++i) {
        QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &wheel);
    }
    Settle();
}

// Where typed keys go: the focus widget, when it is in `window`.
QWidget* KeyboardIn(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window->window() ? focus : nullptr;
}

void PressKeys(QWidget* receiver, int key, int times) {
    for (int i = 0; i < times && receiver; ++i) QTest::keyClick(receiver, Qt::Key(key));
}

// "Up"/"Down" presses: negative counts go up.
void PressArrows(QWidget* receiver, int number) {
    PressKeys(receiver, number < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(number));
}

QPoint ArrowOf(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    return arrow.isValid() ? arrow.center() : list->rect().center();
}

// A mouse move delivered to the widget itself: QTest::mouseMove moves the
// cursor, which sends nothing when an earlier program left it at that spot.
void MoveMouse(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QPoint FarthestCorner(QWidget* widget, QPoint fromGlobal) {
    const QRect inside = widget->rect().adjusted(2, 2, -2, -2);
    QPoint farthest = inside.topLeft();
    for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        if ((widget->mapToGlobal(corner) - fromGlobal).manhattanLength() >
            (widget->mapToGlobal(farthest) - fromGlobal).manhattanLength()) {
            farthest = corner;
        }
    }
    return farthest;
}

// A list's popup stays open only within an action.
void CloseStrayPopup() {
    for (int guard = 0; guard < 3 && QApplication::activePopupWidget(); ++guard) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        Settle();
    }
}

const std::pair<const char*, int> kSectionOfPage[] = {
    {"parentNamesSection", 1}, {"incomeSection", 2},          {"dependentsSection", 4},
    {"taxInformationSection", 5}, {"otherDeductionsSection", 6}, {"supportChildrenSection", 7},
};
constexpr int kOverridesEntry = 8;
constexpr int kLastSectionUnderTest = 9;

}  // namespace

ActionPerformer::ActionPerformer(MainScreen& window) : main_(window) {}

QListWidget* ActionPerformer::Sections() const {
    return main_.findChild<QListWidget*>(QStringLiteral("sectionsList"));
}
QListWidget* ActionPerformer::Periods() const {
    return main_.findChild<QListWidget*>(QStringLiteral("periodList"));
}
bool ActionPerformer::PeriodQuestionOpen() const { return Periods()->isVisible(); }

QWidget* ActionPerformer::MainInput(const std::string& accessibleName) {
    if (mainInputs_.empty()) {
        QWidget* area = main_.findChild<QWidget*>(QStringLiteral("inputArea"));
        for (QWidget* widget : area->findChildren<QWidget*>()) {
            if (!widget->accessibleName().isEmpty()) mainInputs_.emplace(widget->accessibleName().toStdString(), widget);
        }
    }
    const auto found = mainInputs_.find(accessibleName);
    return found == mainInputs_.end() ? nullptr : found->second.data();
}

QWidget* ActionPerformer::InWindow(QWidget* window, const std::string& objectName) const {
    return window ? window->findChild<QWidget*>(QString::fromStdString(objectName)) : nullptr;
}

bool ActionPerformer::Activate(QWidget* window) {
    if (!window->isVisible()) return false;
    if (window->isActiveWindow()) return true;
    window->activateWindow();
    for (int i = 0; i < 20 && !window->isActiveWindow(); ++i) Settle();
    return window->isActiveWindow() || QTest::qWaitForWindowActive(window, 1000);
}

bool ActionPerformer::ActivateMain() { return Activate(&main_); }

int ActionPerformer::SectionRowOf(QWidget* input) const {
    QWidget* area = main_.findChild<QWidget*>(QStringLiteral("inputArea"));
    QWidget* page = input;
    while (page && page->parentWidget() != area) page = page->parentWidget();
    if (!page) return -1;
    for (const auto& [name, row] : kSectionOfPage) {
        if (page->objectName() == QLatin1String(name)) return row;
    }
    return -1;
}

bool ActionPerformer::ClickSectionsRow(int row) {
    QListWidget* sections = Sections();
    if (row < 0 || row >= sections->count()) return false;
    const QRect entry = sections->visualItemRect(sections->item(row));
    if (!sections->viewport()->rect().contains(entry.center())) return false;
    Click(sections->viewport(), entry.center());
    return true;
}

bool ActionPerformer::Reveal(QWidget* input) {
    if (!input || !ActivateMain()) return false;
    if (!input->isVisible()) ClickSectionsRow(SectionRowOf(input));
    return input->isVisible();
}

bool ActionPerformer::ClickButton(QWidget* window, const char* objectName) {
    auto* button = qobject_cast<QAbstractButton*>(InWindow(window, objectName));
    if (!button || !button->isVisible()) return false;
    Click(button);
    return true;
}

QWidget* ActionPerformer::OpenSideWindow(const char* objectName, const char* openingButton) {
    QWidget* window = InWindow(&main_, objectName);
    if (!window || !window->isVisible()) {
        QWidget* button = InWindow(&main_, openingButton);
        if (!Reveal(button)) return nullptr;
        Click(button);
        window = InWindow(&main_, objectName);
    }
    return window && Activate(window) ? window : nullptr;
}

QWidget* ActionPerformer::ShownWindow(const char* objectName) {
    QWidget* window = InWindow(&main_, objectName);
    return window && Activate(window) ? window : nullptr;
}

QWidget* ActionPerformer::OpenProgramOverrides() {
    QWidget* window = InWindow(&main_, "programOverridesWindow");
    if (!window || !window->isVisible()) {
        if (!ActivateMain()) return nullptr;
        ClickSectionsRow(kOverridesEntry);
        window = InWindow(&main_, "programOverridesWindow");
    }
    return window && Activate(window) ? window : nullptr;
}

QWidget* ActionPerformer::OpenFilePanel() {
    if (!ActivateMain()) return nullptr;
    QWidget* panel = InWindow(&main_, "filePanel");
    if (!panel || !panel->isVisible()) {
        ClickButton(&main_, "clientFilesButton");
        panel = InWindow(&main_, "filePanel");
    }
    return panel && panel->isVisible() ? panel : nullptr;
}

void ActionPerformer::Enter(QLineEdit* field, const UserAction& action) {
    Click(field);
    QWidget* keys = KeyboardIn(field);
    if (!keys) return;
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    if (action.text.empty()) {
        QTest::keyClick(keys, Qt::Key_Backspace);
    } else if (action.paste) {
        QApplication::clipboard()->setText(QString::fromStdString(action.text));
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(keys, QString::fromStdString(action.text));
    }
    Settle();
    LeaveField(field, static_cast<Leave>(action.how), action.number);
}

void ActionPerformer::LeaveField(QLineEdit* field, Leave how, int number) {
    switch (how) {
        case Leave::Tab: PressKeys(KeyboardIn(field), Qt::Key_Tab, 1); break;
        case Leave::Return: PressKeys(KeyboardIn(field), Qt::Key_Return, 1); break;
        case Leave::ClickSections: ClickSectionsRow(SectionRowOf(field)); break;
        case Leave::ClickOtherField: {
            QList<QLineEdit*> others;
            for (QLineEdit* other : field->window()->findChildren<QLineEdit*>()) {
                if (other != field && other->isVisible() && other->isEnabled()) others.push_back(other);
            }
            if (others.isEmpty()) break;
            QLineEdit* other = others[std::abs(number) % others.size()];
            clickedField_ = (other->accessibleName().isEmpty() ? other->objectName() : other->accessibleName()).toStdString();
            Click(other);
            break;
        }
    }
    Settle();
}

void ActionPerformer::PickFrom(QComboBox* list, Pick how, int number) {
    if (how == Pick::Wheel) {
        Wheel(list, number);
        return;
    }
    Click(list, ArrowOf(list));
    QAbstractItemView* view = list->view();
    if (!view->isVisible()) return;  // a disabled list, or the click went elsewhere
    switch (how) {
        case Pick::PopupClick: {
            QList<QPoint> visible;
            for (int row = 0; row < list->count(); ++row) {
                const QRect rect = view->visualRect(list->model()->index(row, list->modelColumn()));
                if (view->viewport()->rect().contains(rect.center())) visible.push_back(rect.center());
            }
            if (visible.isEmpty()) break;
            const QPoint at = visible[std::abs(number) % visible.size()];
            // The popup ignores a release soon after it opened unless the mouse
            // first moved away from where it was pressed: the hand moves over
            // the popup, then onto the entry.
            QWidget* viewport = view->viewport();
            MoveMouse(viewport, FarthestCorner(viewport, list->mapToGlobal(ArrowOf(list))));
            MoveMouse(viewport, at);
            Click(viewport, at);
            break;
        }
        case Pick::PopupKeys:
            PressArrows(view, number);
            QTest::keyClick(view, Qt::Key_Return);
            break;
        case Pick::OpenAndEscape: QTest::keyClick(view, Qt::Key_Escape); break;
        case Pick::Wheel: break;
    }
    Settle();
}

void ActionPerformer::AnswerPeriodQuestion(int how, int number) {
    QListWidget* periods = Periods();
    switch (how) {
        case 0:
        case 1: {
            QWidget* keys = KeyboardIn(&main_);
            PressArrows(keys, number);
            if (how == 0) PressKeys(keys, Qt::Key_Return, 1);
            break;
        }
        case 2: {
            const QRect entry = periods->visualItemRect(periods->item(std::abs(number) % periods->count()));
            Click(periods->viewport(), entry.center());
            break;
        }
        default: ClickSectionsRow(std::abs(number) % Sections()->count()); break;
    }
    Settle();
}

void ActionPerformer::PressKeyIn(QWidget* window, int key) {
    QWidget* receiver = KeyboardIn(window);
    PressKeys(receiver ? receiver : window, key, 1);
    Settle();
}

bool ActionPerformer::Perform(const UserAction& action) {
    clickedField_.clear();
    const bool done = PerformOnMainScreen(action) || PerformInSideWindow(action);
    CloseStrayPopup();
    Settle();
    // Back in the event loop, objects given to deleteLater (finished
    // animations among them) would go now; processEvents alone keeps them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
}

bool ActionPerformer::PerformOnMainScreen(const UserAction& a) {
    switch (a.kind) {
        case ActionKind::AmountEntry:
        case ActionKind::NameEntry:
        case ActionKind::DescriptionEntry: {
            auto* field = qobject_cast<QLineEdit*>(MainInput(a.target));
            if (!Reveal(field)) return false;
            Enter(field, a);
            return true;
        }
        case ActionKind::IncomeFlagClick: {
            QWidget* box = MainInput(a.target);
            if (!Reveal(box)) return false;
            Click(box);
            return true;
        }
        case ActionKind::ListPick: {
            auto* list = qobject_cast<QComboBox*>(MainInput(a.target));
            // The wheel turns a list under the mouse without the window coming to the front.
            const bool underTheMouse = a.how == int(Pick::Wheel) && list && list->isVisible();
            if (!underTheMouse && !Reveal(list)) return false;
            PickFrom(list, static_cast<Pick>(a.how), a.number);
            return true;
        }
        case ActionKind::PeriodAnswer:
            if (!ActivateMain() || !PeriodQuestionOpen()) return false;
            AnswerPeriodQuestion(a.how, a.number);
            return true;
        case ActionKind::SectionClick: return ActivateMain() && ClickSectionsRow(a.number);
        case ActionKind::SectionArrows: {
            // The arrows stay above "COMMON INFORMATION", whose windows are not under test.
            const int row = Sections()->currentRow();
            if (!ActivateMain() || row > kLastSectionUnderTest) return false;
            if (QApplication::focusWidget() != Sections()) ClickSectionsRow(row);
            PressArrows(KeyboardIn(&main_), std::clamp(row + a.number, 0, kLastSectionUnderTest) - row);
            Settle();
            return true;
        }
        case ActionKind::WheelOver: {
            QWidget* target = a.target == "Sections" ? Sections()
                              : a.target == "Income period" ? Periods()
                                                            : MainInput(a.target);
            if (!target || !target->isVisible()) return false;
            Wheel(target, a.number);
            return true;
        }
        case ActionKind::CommandClick: {
            QWidget* button = InWindow(&main_, a.target);
            if (!Reveal(button)) return false;
            Click(button);
            return true;
        }
        case ActionKind::SupportAmountClick:
            if (!ActivateMain()) return false;
            Click(InWindow(&main_, "supportAmount"));
            return true;
        case ActionKind::ActivateMainScreen: return ActivateMain();
        case ActionKind::EscapeOnMainScreen: {
            // While the period question waits Esc does nothing: not reached.
            if (!ActivateMain()) return false;
            const bool questionOpen = PeriodQuestionOpen();
            PressKeyIn(&main_, Qt::Key_Escape);
            return !questionOpen;
        }
        case ActionKind::FileOpen:
        case ActionKind::FileSave: {
            QWidget* panel = OpenFilePanel();
            return panel && ClickButton(panel, a.kind == ActionKind::FileOpen ? "openFileButton" : "saveFileButton");
        }
        case ActionKind::FileSaveWithPassword: {
            QWidget* panel = OpenFilePanel();
            auto* box = panel ? panel->findChild<QCheckBox*>(QStringLiteral("passwordProtectBox")) : nullptr;
            if (!box) return false;
            // Ticked only for this save: every file with a password costs a
            // slow digest each time it is saved or opened.
            if (!box->isChecked()) Click(box);
            ClickButton(panel, "saveFileButton");
            if (box->isChecked()) Click(box);
            return true;
        }
        default: return false;
    }
}

bool ActionPerformer::PerformInSideWindow(const UserAction& a) {
    QWidget* window = nullptr;
    switch (a.kind) {
        case ActionKind::WageEntry:
        case ActionKind::WageUseThis:
            window = OpenSideWindow("wageCalculatorWindow", "wageCalculatorButton");
            break;
        case ActionKind::OverrideEntry:
        case ActionKind::OverrideBoxClick:
        case ActionKind::OverridesClear: window = OpenProgramOverrides(); break;
        case ActionKind::CreditText:
        case ActionKind::CreditListPick:
        case ActionKind::SchoolDistrictTyped:
        case ActionKind::FreezeClick:
            window = OpenSideWindow("additionalCreditsWindow", "additionalCreditsButton");
            break;
        case ActionKind::WageClose: window = ShownWindow("wageCalculatorWindow"); break;
        case ActionKind::OverridesClose: window = ShownWindow("programOverridesWindow"); break;
        case ActionKind::CreditsClose: window = ShownWindow("additionalCreditsWindow"); break;
        default: return false;
    }
    if (!window) return false;
    QWidget* target = InWindow(window, a.target);
    switch (a.kind) {
        case ActionKind::WageEntry:
        case ActionKind::OverrideEntry:
        case ActionKind::CreditText: {
            auto* field = qobject_cast<QLineEdit*>(target);
            if (!field) return false;
            Enter(field, a);
            return true;
        }
        case ActionKind::CreditListPick: {
            auto* list = qobject_cast<QComboBox*>(target);
            if (!list) return false;
            PickFrom(list, static_cast<Pick>(a.how), a.number);
            return true;
        }
        case ActionKind::SchoolDistrictTyped: {
            auto* list = qobject_cast<QComboBox*>(target);
            if (!list || !list->lineEdit()) return false;
            Click(list->lineEdit());
            QWidget* keys = KeyboardIn(window);
            if (!keys) return false;
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(keys, Qt::Key_Backspace);
            QTest::keyClicks(keys, QString::fromStdString(a.text));
            Settle();
            return true;
        }
        case ActionKind::WageClose:
        case ActionKind::OverridesClose:
        case ActionKind::CreditsClose:
            if (a.how == 0) return ClickButton(window, a.target.c_str());
            PressKeyIn(window, Qt::Key_Escape);
            return true;
        default:
            if (!target || !target->isVisible()) return false;
            Click(target);
            return true;
    }
}

}  // namespace qm::ui::testing
