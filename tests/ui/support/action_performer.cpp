/*
 * Drives the program's widgets with real input for a test: clicks, key presses, wheel notches and
 * list picks go through QTest or QApplication::sendEvent, and each step then processes queued
 * events. ActionPerformer holds the main screen, and Perform hands an action first to the
 * main-screen handler, then to the side-window one, then to the one spanning windows. The first
 * handler that knows the action's kind decides whether the action reached its target. Hidden
 * inputs are revealed by clicking the sections row of the page that holds them, and side windows
 * are opened with their buttons. For the checks that follow, each action records the field clicked
 * when leaving a field, an amount typed before switching windows, and a documents panel's texts
 * before and after it is reopened; Perform clears all three first.
 */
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include "app/forms_info/forms_info_sections.h"
#include "ui/affidavit/line_list_panel.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/main_screen/main_screen.h"

namespace qm::ui::testing {
namespace {

// Lets queued work run (the period list takes the focus back on a timer).
void Settle() { QCoreApplication::processEvents(); }

// Presses and releases the left button at a point in the widget's own coordinates, then settles so
// that slots and timers queued by the click run before the next step.
void Click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    Settle();
}
// With no point given, the click lands on the widget's centre.
void Click(QWidget* widget) { Click(widget, widget->rect().center()); }

// The wheel as a mouse turns it: one notch per event, positive steps down.
void Wheel(QWidget* widget, int steps) {
    // A scroll area takes wheel events on its viewport, so the events are sent there and not to
    // the frame.
    QWidget* receiver = widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) receiver = area->viewport();
    const QPointF at = QPointF(receiver->rect().center());
    for (int i = 0; i < std::abs(steps); ++i) {
        // An angle delta of 120 is one notch, and the sign is flipped: steps = 3 sends three
        // events of -120 each, which scroll down.
        QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &wheel);
    }
    Settle();
}

// Where typed keys go: the focus widget, when it is in `window`.
QWidget* KeyboardIn(QWidget* window) {
    // Returns null when the focus is in another top-level window, so that keys meant for this
    // window are never typed elsewhere.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window->window() ? focus : nullptr;
}

void PressKeys(QWidget* receiver, int key, int times) {
    // A null receiver makes the whole press do nothing.
    for (int i = 0; i < times && receiver; ++i) QTest::keyClick(receiver, Qt::Key(key));
}

// "Up"/"Down" presses: negative counts go up.
void PressArrows(QWidget* receiver, int number) {
    // For example, -2 gives two Up presses, 3 gives three Down presses, and 0 gives none.
    PressKeys(receiver, number < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(number));
}

// Asks the style where the drop-down arrow is, because a click there opens the popup even on an
// editable list, whose text part would otherwise take the click; the centre is used when the style
// gives no arrow rectangle.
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

// Of the four corners inset by 2 pixels, picks the one farthest in global Manhattan distance from
// the given point; on a tie the earlier corner wins, starting with the top left.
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
    // Sends at most three Escapes, so a popup that will not close cannot hold up the run, and
    // nested popups each get one.
    for (int guard = 0; guard < 3 && QApplication::activePopupWidget(); ++guard) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        Settle();
    }
}

// Maps each page of the input area, by object name, to its row in the sections list; a page not
// listed gives -1 and cannot be revealed.
const std::pair<const char*, int> kSectionOfPage[] = {
    {"parentNamesSection", 1}, {"incomeSection", 2},          {"dependentsSection", 4},
    {"taxInformationSection", 5}, {"otherDeductionsSection", 6}, {"supportChildrenSection", 7},
};
// Rows of the sections list: 8 opens the overrides window, 9 is the last row the arrow keys may
// reach, and 10 and 12 open the forms-information and affidavit windows.
constexpr int kOverridesEntry = 8;
constexpr int kLastSectionUnderTest = 9;
constexpr int kCommonInformationEntry = 10;
constexpr int kAffidavitEntry = 12;

// Clicks a row of a list that is not the main screen's sections list.
bool ClickListRow(QListWidget* list, int row) {
    // Unlike ClickSectionsRow, this scrolls the row into view first; it still fails when the row's
    // centre lies outside the viewport, for example in a very short list.
    if (!list || row < 0 || row >= list->count()) return false;
    list->scrollToItem(list->item(row));
    const QRect entry = list->visualItemRect(list->item(row));
    if (!list->viewport()->rect().contains(entry.center())) return false;
    Click(list->viewport(), entry.center());
    return true;
}

// A forms-information field that writes nothing into the case (a child
// being entered): it starts over each time its panel is built.
bool FormsEntryOnly(QWidget* field, FormsPanel panel) {
    // Looks up the field's number among the panel layout's text and notes fields; a matching
    // control whose value tests false, or a field not found in the layout at all, counts as
    // entry-only.
    const FormsPanelLayout layout = LayoutOfPanel(panel);
    for (const PanelTextField& control : layout.textFields) {
        const QString name = QStringLiteral("formsText%1").arg(control.number);
        const QString notes = QStringLiteral("formsNotes%1").arg(control.number);
        if (field->objectName() == name || field->objectName() == notes) return !control.value;
    }
    return true;
}

// What a panel shows, by object name in the order the widgets were made:
// the values a case gives it (an affidavit list's entry fields and the
// forms' drop-downs start empty each time, so only their lists count).
ActionPerformer::PanelTexts TextsOf(QWidget* panel, std::optional<FormsPanel> formsPanel) {
    // A null panel gives an empty list.
    ActionPerformer::PanelTexts texts;
    if (!panel) return texts;
    const bool linePanel = qobject_cast<LineListPanel*>(panel) != nullptr;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        // isVisibleTo checks visibility relative to the panel, so children still count when the
        // panel's window is already hidden.
        if (!widget->isVisibleTo(panel)) continue;
        const QString name = widget->objectName();
        // Lists count in every kind of panel, with their rows joined by newlines: rows "A" and "B"
        // give "A\nB".
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            QStringList lines;
            for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
            texts.push_back({name, lines.join(QLatin1Char('\n'))});
            continue;
        }
        // In an affidavit line-list panel, only the lists are recorded.
        if (linePanel) continue;
        if (formsPanel && (qobject_cast<QComboBox*>(widget) || FormsEntryOnly(widget, *formsPanel))) continue;
        // The line edit of an editable drop-down is its child; skipping it avoids recording the
        // same value twice.
        if (qobject_cast<QComboBox*>(widget->parentWidget())) continue;  // a date's typed part: its box counts
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            texts.push_back({name, line->text()});
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            texts.push_back({name, box->currentText()});
        } else if (auto* notes = qobject_cast<QPlainTextEdit*>(widget)) {
            texts.push_back({name, notes->toPlainText()});
        }
    }
    return texts;
}

}  // namespace

// Holds a reference to the main screen, which must outlive the performer.
ActionPerformer::ActionPerformer(MainScreen& window) : main_(window) {}

QListWidget* ActionPerformer::Sections() const {
    return main_.findChild<QListWidget*>(QStringLiteral("sectionsList"));
}
QListWidget* ActionPerformer::Periods() const {
    return main_.findChild<QListWidget*>(QStringLiteral("periodList"));
}
// The period question counts as open exactly while the period list is visible.
bool ActionPerformer::PeriodQuestionOpen() const { return Periods()->isVisible(); }

QWidget* ActionPerformer::MainInput(const std::string& accessibleName) {
    // The cache is filled on the first call from the input area's named widgets; for a duplicated
    // name emplace keeps the first widget, and an unknown name gives null.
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
    // A null window gives null, so a failed window lookup passes straight through to the caller's
    // checks.
    return window ? window->findChild<QWidget*>(QString::fromStdString(objectName)) : nullptr;
}

// A hidden window fails at once; otherwise it asks for activation, processes events up to 20
// times, and finally waits up to one second.
bool ActionPerformer::Activate(QWidget* window) {
    if (!window->isVisible()) return false;
    if (window->isActiveWindow()) return true;
    window->activateWindow();
    for (int i = 0; i < 20 && !window->isActiveWindow(); ++i) Settle();
    return window->isActiveWindow() || QTest::qWaitForWindowActive(window, 1000);
}

bool ActionPerformer::ActivateMain() { return Activate(&main_); }

// Climbs from the input to its page, the ancestor that is a direct child of the input area; an
// input outside the area runs off the top and gives -1.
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

// This does not scroll, so a row outside the visible part of the list is not clicked and gives
// false.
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
    // The result is the input's visibility after the click, so a page missing from the table or a
    // click that went astray gives false.
    if (!input->isVisible()) ClickSectionsRow(SectionRowOf(input));
    return input->isVisible();
}

bool ActionPerformer::ClickButton(QWidget* window, const char* objectName) {
    auto* button = qobject_cast<QAbstractButton*>(InWindow(window, objectName));
    // A hidden button is never clicked and is reported as not reached.
    if (!button || !button->isVisible()) return false;
    Click(button);
    return true;
}

// The opening button is revealed and clicked only when the window is not already shown; the result
// is null unless the window can then be activated.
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

// Never opens a window: the close actions only use one that is already on screen.
QWidget* ActionPerformer::ShownWindow(const char* objectName) {
    QWidget* window = InWindow(&main_, objectName);
    return window && Activate(window) ? window : nullptr;
}

QWidget* ActionPerformer::OpenProgramOverrides() {
    QWidget* window = InWindow(&main_, "programOverridesWindow");
    if (!window || !window->isVisible()) {
        if (!ActivateMain()) return nullptr;
        // The overrides window opens from a sections row, not from a button.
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
    // Gives null when the button click did not bring up the panel.
    return panel && panel->isVisible() ? panel : nullptr;
}

// Click, then Ctrl+A, so that the new text replaces the old; if the click left the focus outside
// the field's window, nothing is typed and the field is not left either.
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
    // The action's how is cast straight to Leave, so stored values must follow the enum's order.
    LeaveField(field, static_cast<Leave>(action.how), action.number);
}

void ActionPerformer::LeaveField(QLineEdit* field, Leave how, int number) {
    switch (how) {
        case Leave::Tab: PressKeys(KeyboardIn(field), Qt::Key_Tab, 1); break;
        case Leave::Return: PressKeys(KeyboardIn(field), Qt::Key_Return, 1); break;
        // Clicks the sections row of the field's own page; for a page with no row this gives -1
        // and nothing is clicked.
        case Leave::ClickSections: ClickSectionsRow(SectionRowOf(field)); break;
        case Leave::ClickOtherField: {
            QList<QLineEdit*> others;
            for (QLineEdit* other : field->window()->findChildren<QLineEdit*>()) {
                if (other != field && other->isVisible() && other->isEnabled()) others.push_back(other);
            }
            if (others.isEmpty()) break;
            // The choice wraps: number -7 with three other fields gives 7 % 3 = 1, the second
            // field.
            QLineEdit* other = others[std::abs(number) % others.size()];
            // Records the accessible name, or else the object name, so that a failure can say
            // which field was clicked.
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
    // Opening the popup is checked through the view's visibility rather than through the click
    // itself.
    Click(list, ArrowOf(list));
    QAbstractItemView* view = list->view();
    if (!view->isVisible()) return;  // a disabled list, or the click went elsewhere
    switch (how) {
        case Pick::PopupClick: {
            QList<QPoint> visible;
            // Only rows whose centres lie in the popup's viewport are candidates; rows scrolled
            // out of sight cannot be clicked.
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
            // The arrows move from the current row, and Return picks the row reached.
            PressArrows(view, number);
            QTest::keyClick(view, Qt::Key_Return);
            break;
        case Pick::OpenAndEscape: QTest::keyClick(view, Qt::Key_Escape); break;
        // Wheel picks return above; this case only keeps the switch complete.
        case Pick::Wheel: break;
    }
    Settle();
}

// how 0 moves by arrows and presses Return, how 1 only moves by arrows, how 2 clicks a period row,
// and any other value clicks a sections row instead of answering.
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
        // The row wraps: number 25 with 13 rows clicks row 12.
        default: ClickSectionsRow(std::abs(number) % Sections()->count()); break;
    }
    Settle();
}

void ActionPerformer::PressKeyIn(QWidget* window, int key) {
    QWidget* receiver = KeyboardIn(window);
    // Falls back to the window itself when the focus is elsewhere, so the key still reaches that
    // window.
    PressKeys(receiver ? receiver : window, key, 1);
    Settle();
}

bool ActionPerformer::Perform(const UserAction& action) {
    clickedField_.clear();
    typedEntry_.reset();
    panelSnapshots_.reset();
    // Each handler returns false for kinds it does not handle as well as for targets it could not
    // reach, so the || chain stops at the first handler that both knows the kind and reached the
    // target.
    const bool done = PerformOnMainScreen(action) || PerformInSideWindow(action) || PerformAcrossWindows(action);
    // Closes any popup left open so the next action starts with none.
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
            // Not reached unless the period question is waiting.
            if (!ActivateMain() || !PeriodQuestionOpen()) return false;
            AnswerPeriodQuestion(a.how, a.number);
            return true;
        case ActionKind::SectionClick: return ActivateMain() && ClickSectionsRow(a.number);
        case ActionKind::SectionArrows: {
            // The arrows stay above "COMMON INFORMATION", whose windows are not under test.
            const int row = Sections()->currentRow();
            // The row is read before activation, and a row of -1 passes the check. The clamp keeps
            // the move in range: row 7 with number 5 gives clamp(12, 0, 9) = 9, two Down presses;
            // row 2 with number -4 gives 0, two Up presses.
            if (!ActivateMain() || row > kLastSectionUnderTest) return false;
            // Clicks the current row first, so that the arrow keys go to the sections list.
            if (QApplication::focusWidget() != Sections()) ClickSectionsRow(row);
            PressArrows(KeyboardIn(&main_), std::clamp(row + a.number, 0, kLastSectionUnderTest) - row);
            Settle();
            return true;
        }
        case ActionKind::WheelOver: {
            // Two target names pick the lists; any other name is an accessible name in the input
            // area.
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
            // The support amount is clicked with no check of its visibility, once the main screen
            // is active.
            Click(InWindow(&main_, "supportAmount"));
            return true;
        case ActionKind::ActivateMainScreen: return ActivateMain();
        case ActionKind::EscapeOnMainScreen: {
            // While the period question waits Esc does nothing: not reached.
            if (!ActivateMain()) return false;
            const bool questionOpen = PeriodQuestionOpen();
            PressKeyIn(&main_, Qt::Key_Escape);
            // Escape counts as reached only when the question was not already waiting.
            return !questionOpen;
        }
        case ActionKind::FileOpen:
        case ActionKind::FileSave: {
            QWidget* panel = OpenFilePanel();
            // Reached when the file panel shows and the chosen button is visible to click.
            return panel && ClickButton(panel, a.kind == ActionKind::FileOpen ? "openFileButton" : "saveFileButton");
        }
        case ActionKind::FileSaveWithPassword: {
            QWidget* panel = OpenFilePanel();
            auto* box = panel ? panel->findChild<QCheckBox*>(QStringLiteral("passwordProtectBox")) : nullptr;
            if (!box) return false;
            // Ticked only for this save: every file with a password costs a
            // slow digest each time it is saved or opened.
            if (!box->isChecked()) Click(box);
            // The save button's result is not checked: the action counts as reached once the box
            // has been found.
            ClickButton(panel, "saveFileButton");
            // Unticked again, so that later plain saves go without a password.
            if (box->isChecked()) Click(box);
            return true;
        }
        default: return false;
    }
}

// The first switch finds the window: edits open it if needed, while closes use only a window
// already shown. The second switch acts inside it.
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
    // The target is looked up by object name inside that window and may be null; each case checks
    // it.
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
            // Works only on an editable list. The district text is typed and the field is not
            // left, so the list keeps its typed text.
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
            // how 0 clicks the close button that the target names; any other value presses Escape
            // in the window.
            if (a.how == 0) return ClickButton(window, a.target.c_str());
            PressKeyIn(window, Qt::Key_Escape);
            return true;
        default:
            // The remaining kinds, such as use-this, override boxes, clearing and freezing, are
            // plain clicks on a visible target.
            if (!target || !target->isVisible()) return false;
            Click(target);
            return true;
    }
}

bool ActionPerformer::PerformAcrossWindows(const UserAction& a) {
    switch (a.kind) {
        case ActionKind::SwitchWhileTyping: return SwitchWhileTyping(a);
        case ActionKind::RuleAfterList: return RuleAfterList(a);
        case ActionKind::OpenOddFile: {
            // Opens through the file panel like FileOpen; the difference lies in which file the
            // open dialog is answered with.
            QWidget* panel = OpenFilePanel();
            return panel && ClickButton(panel, "openFileButton");
        }
        case ActionKind::FormsEdit: return EditInDocumentsWindow(a, true);
        case ActionKind::AffidavitEdit: return EditInDocumentsWindow(a, false);
        default: return false;
    }
}

// Types an amount without leaving the field, then turns to the wage calculator, recording what was
// typed so the episode can check that it is kept.
bool ActionPerformer::SwitchWhileTyping(const UserAction& a) {
    auto* field = qobject_cast<AmountLineEdit*>(MainInput(a.target));
    // Refused while the period question is open, and checked again after opening the calculator,
    // since the main screen is revealed again.
    if (!field || PeriodQuestionOpen()) return false;
    QWidget* calculator = OpenSideWindow("wageCalculatorWindow", "wageCalculatorButton");
    if (!calculator || !Reveal(field) || PeriodQuestionOpen()) return false;
    Click(field);
    // Types only when the field itself has the keyboard, so the keys are sent straight to it.
    if (KeyboardIn(field) != field) return false;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::fromStdString(a.text));
    Settle();
    // Keeps the field and its text exactly as typed, before anything has taken the focus away.
    typedEntry_ = TypedEntry{field, field->text()};
    // The user turns to the calculator, which takes the focus. A tool window
    // counts as active beside the active main screen: wait for its own
    // activation.
    calculator->activateWindow();
    // Waits up to about 50 × 2 ms for the calculator to become the active window.
    for (int i = 0; i < 50 && QApplication::activeWindow() != calculator; ++i) QTest::qWait(2);
    // If the calculator never activates, the typing has still happened, so the action counts as
    // reached.
    if (QApplication::activeWindow() != calculator) return true;
    // Use This for the other parent when a wage was typed: its own would
    // replace it, as it should.
    int party = a.number % 2;
    // For a wage field the party is swapped: a field of party 0 uses party 1.
    if (field->id().field == AmountField::wageIncome) party = 1 - int(Index(field->id().party));
    // how 0 clicks that party's Use This; otherwise "40" is typed into one of four wage entries
    // (number % 4) and the entry is left with Tab.
    if (a.how == 0) {
        ClickButton(calculator, ("useThis" + std::to_string(party)).c_str());
    } else {
        auto* entry = qobject_cast<QLineEdit*>(
            InWindow(calculator, "wageEntry" + std::to_string(a.number % 4) + "_" + std::to_string(party)));
        if (entry && entry->isVisible()) {
            Click(entry);
            QTest::keyClicks(entry, QStringLiteral("40"));
            PressKeys(KeyboardIn(calculator), Qt::Key_Tab, 1);
        }
    }
    Settle();
    return true;
}

// Picks a childcare children count by keys, then clicks the matching expense field and tabs out of
// it; the target is the suffix shared by both accessible names.
bool ActionPerformer::RuleAfterList(const UserAction& a) {
    if (PeriodQuestionOpen()) return false;
    auto* count = qobject_cast<QComboBox*>(MainInput("Number of Children in Childcare " + a.target));
    auto* expense = qobject_cast<QLineEdit*>(MainInput("Child Care Expenses " + a.target));
    if (!Reveal(count)) return false;
    PickFrom(count, Pick::PopupKeys, a.number);
    // The pick itself was performed, so the action counts as reached even when the expense field
    // cannot be reached afterwards.
    if (PeriodQuestionOpen() || !Reveal(expense)) return true;
    Click(expense);
    PressKeys(KeyboardIn(expense), Qt::Key_Tab, 1);
    Settle();
    return true;
}

// A sections row opens the forms-information or affidavit window; the row in that window's own
// list wraps by its count, and the shown panel is returned.
QWidget* ActionPerformer::OpenDocumentsWindowAt(bool forms, int row) {
    if (!ActivateMain() || PeriodQuestionOpen()) return nullptr;
    if (!ClickSectionsRow(forms ? kCommonInformationEntry : kAffidavitEntry)) return nullptr;
    QWidget* window = InWindow(&main_, forms ? "formsInformation" : "affidavitScreen");
    if (!window || !Activate(window)) return nullptr;
    auto* sections = window->findChild<QListWidget*>(forms ? QStringLiteral("formsSections")
                                                          : QStringLiteral("affidavitSections"));
    if (!sections || !ClickListRow(sections, row % sections->count())) return nullptr;
    // Some entries close the window instead of showing a panel.
    if (!window->isVisible()) return nullptr;  // the entry leaves the window
    if (forms) return InWindow(window, "formsPanel");
    auto* panels = window->findChild<QStackedWidget*>(QStringLiteral("affidavitPanels"));
    // For the affidavit, the panel is the stack's current page.
    return panels ? panels->currentWidget() : nullptr;
}

bool ActionPerformer::EditInDocumentsWindow(const UserAction& a, bool forms) {
    QWidget* panel = OpenDocumentsWindowAt(forms, a.number);
    // On failure the main screen is activated again, so the next action starts there.
    if (!panel) {
        ActivateMain();
        return false;
    }
    QWidget* window = panel->window();
    // The wrapped row is kept, so that reopening shows the same section that was edited.
    const int row = window->findChild<QListWidget*>(forms ? QStringLiteral("formsSections")
                                                          : QStringLiteral("affidavitSections"))->currentRow();
    QList<QLineEdit*> fields;
    for (QLineEdit* field : panel->findChildren<QLineEdit*>()) {
        if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) fields.push_back(field);
    }
    if (!fields.isEmpty()) {
        // how picks among the visible, enabled, writable fields, wrapping by their count.
        QLineEdit* field = fields[a.how % fields.size()];
        Click(field);
        if (QWidget* keys = KeyboardIn(field)) {
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            if (a.text.empty()) {
                QTest::keyClick(keys, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(keys, QString::fromStdString(a.text));
            }
            // Tab goes through the window's focus widget, since typing may have moved the focus.
            PressKeys(KeyboardIn(window), Qt::Key_Tab, 1);
        }
        // In a line-list panel the paste flag means a click on each visible add button, not a
        // paste.
        if (a.paste && qobject_cast<LineListPanel*>(panel)) {
            for (QPushButton* button : panel->findChildren<QPushButton*>()) {
                if (button->objectName().endsWith(QLatin1String("AddButton")) && button->isVisible()) Click(button);
            }
        }
        Settle();
    }
    const std::optional<FormsPanel> formsPanel =
        forms ? std::optional<FormsPanel>(FormsPanelOfRow(row)) : std::nullopt;
    PanelSnapshots snapshots;
    snapshots.edited = TextsOf(panel, formsPanel);
    // Back to the main screen, and the same section again: shown from the case.
    PressKeyIn(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* again = OpenDocumentsWindowAt(forms, row);
    // If reopening failed, again is null and the second snapshot is empty.
    snapshots.again = TextsOf(again, formsPanel);
    if (again) PressKeyIn(again->window(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ActivateMain();
    // Kept for the episode's check that the panel showed the saved case.
    panelSnapshots_ = std::move(snapshots);
    return true;
}

}  // namespace qm::ui::testing
