/*
 * Builds the top-level window where the forms information of the case is entered: a section list
 * on the left and, to its right, a panel built from the layout tables whenever the chosen row
 * changes the panel. Text fields are bound to their table entries in boundFields_. They are
 * written into the case through the controller when they lose focus, when the panel is removed and
 * when the window leaves. Check boxes write at once when clicked, and the roles drop-downs write
 * when left. The controller's formsChanged signal reloads the fields, except during the window's
 * own write-backs. OpenFormsInformation keeps one window through the navigator and hides the main
 * screen until the window leaves.
 */
#include "ui/forms_info/forms_information_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>
#include <vector>

#include "files/remembered_lawyer.h"
#include "ui/session/case_controller.h"
#include "ui/forms_info/date_entry_filter.h"
#include "ui/guards/unkept_character_guard.h"
#include "ui/forms_info/list_of_lawyers_window.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "ui/session/qt_text.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// 9510 by 6660 twips is about 6.6 by 4.6 inches.
constexpr int kWidthTwips = 9510;
constexpr int kHeightTwips = 6660;
// The panel begins right of the section list; the tables place controls in
// window coordinates.
constexpr int kPanelLeftTwips = 3000;

// Background of the section list; the colours below are for heading text and for mailing fields.
const QColor kSectionListColour(153, 204, 153);
const QColor kHeadingColour(0, 0, 255);
const QColor kMailingColour(255, 224, 192);

// What a field holds, as the case keeps text: UTF-8, composed characters
// (an "e" with a combining accent becomes the one character the files hold).
std::string TextOf(const QString& text) { return text.normalized(QString::NormalizationForm_C).toStdString(); }

// The screens' small sans-serif type, in its metric twin where the original
// face is not installed, so labels keep to their columns.
QFont FormsFont(double points) {
    QFont font;
    // Qt tries the families in order and uses the first one installed.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    return font;
}

// A one-line label whose text is wider than its column gets a smaller size
// rather than losing its first letters.
void FitToWidth(QLabel* label, int width) {
    QFont font = label->font();
    // Shrinks in steps of 0.25 point. From the default 8.25, nine steps reach 6.0, where it stops
    // even if the text still overflows.
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(label->text()) > width) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}

// ObjectName("DropDown", 2) gives "formsDropDown2". PanelWidget finds controls by these names, and
// mid(13) in the roles code depends on "formsDropDown" being 13 characters long.
QString ObjectName(const char* kind, int number) {
    return QStringLiteral("forms%1%2").arg(QLatin1String(kind)).arg(number);
}

void SetBase(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    // The text is set to black so that it stays readable on the fixed background whatever the
    // style's palette is.
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

}  // namespace

FormsInformationWindow::FormsInformationWindow(AppContext& context, QWidget* mainScreen)
    : QWidget(mainScreen, Qt::Window), context_(context), mainScreen_(mainScreen) {
    setObjectName(QStringLiteral("formsInformation"));
    setWindowTitle(QStringLiteral("Quillmark 2004  -  Information For Forms and Documents"));
    // Deleted when closed; OpenFormsInformation builds a new window the next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(FormsFont(8.25));
    PlaceFixed(this, 0, 0, kWidthTwips, kHeightTwips);

    sections_ = new QListWidget(this);
    sections_->setObjectName(QStringLiteral("formsSections"));
    sections_->setAccessibleName(QStringLiteral("Sections"));
    SetBase(sections_, kSectionListColour);
    sections_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sections_->setUniformItemSizes(true);
    // One row for each entry of the section table. ChooseRow works with row numbers, not with the
    // text.
    for (int row = 0; row < kFormsSectionRowCount; ++row) sections_->addItem(ToQString(FormsSectionRowText(row)));
    sections_->setGeometry(TwipsRect(75, 150, 2865, 6300, this));
    connect(sections_, &QListWidget::currentRowChanged, this, &FormsInformationWindow::ChooseRow);

    return_ = new QPushButton(QStringLiteral("Return"), this);
    return_->setObjectName(QStringLiteral("formsReturnButton"));
    return_->setAccessibleName(QStringLiteral("Return"));
    QFont bold = return_->font();
    bold.setBold(true);
    return_->setFont(bold);
    return_->setGeometry(TwipsRect(8325, 6000, 990, kButtonHeight, this));
    connect(return_, &QPushButton::clicked, this, &FormsInformationWindow::Leave);

    // The window sees Esc before any field does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // WindowShortcut makes Esc work anywhere in this window, including inside the panel's fields.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &FormsInformationWindow::Leave);

    // A change from elsewhere (the lawyer list) is shown; the fields' own
    // writing is not shown back over the fields not yet written.
    connect(&context_.controller, &CaseController::formsChanged, this, [this] {
        if (!writingBack_) ShowFieldsFromCase();
    });

    // Setting row 0 emits currentRowChanged, so ChooseRow builds the first panel here.
    sections_->setCurrentRow(0);
    sections_->setFocus();
}

void FormsInformationWindow::ChooseRow(int row) {
    // Rows that FormsRowChangesPanel says share the current panel keep the panel and its fields as
    // they are, and currentRow_ is not updated for them either.
    if (row < 0 || !FormsRowChangesPanel(currentRow_, row)) return;
    RemovePanel();
    BuildPanel(FormsPanelOfRow(row));
    currentRow_ = row;
    // When the call does not come from the list, the list is moved to the row with its signals
    // blocked, so ChooseRow is not entered again.
    if (sections_->currentRow() != row) {
        const QSignalBlocker quiet(sections_);
        sections_->setCurrentRow(row);
    }
}

void FormsInformationWindow::RemovePanel() {
    // The order matters. Fields are written back while their bindings still exist, focus moves off
    // the panel before the panel is deleted, and the bindings and filters are dropped so that
    // focus-out events during deletion write nothing.
    if (!panel_) return;
    WriteEveryField();
    if (panel_->isAncestorOf(QApplication::focusWidget())) sections_->setFocus();
    boundFields_.clear();
    // Fields of a panel being destroyed must not write into the case.
    for (QObject* child : panel_->children()) child->removeEventFilter(this);
    delete panel_;
    panel_ = nullptr;
    shownPanel_ = FormsPanel::Empty;
}

void FormsInformationWindow::BuildPanel(FormsPanel panel) {
    // Runs before the fields read the case, so the parent information panel shows what
    // FillPartyNamesFromParents put in.
    if (panel == FormsPanel::ParentInformation) context_.controller.FillPartyNamesFromParents();
    // layout_ must stay unchanged while the panel exists, because boundFields_ and the check-box
    // lambdas hold references into its tables. RemovePanel runs before this reassignment in
    // ChooseRow.
    layout_ = LayoutOfPanel(panel);
    shownPanel_ = panel;
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("formsPanel"));
    panel_->setGeometry(TwipsRect(kPanelLeftTwips, 0, kWidthTwips - kPanelLeftTwips, kHeightTwips, this));
    BuildLabels();
    BuildTextFields();
    BuildDropDowns();
    BuildCheckBoxes();
    BuildButtons();
    BuildListBoxes();
    if (panel == FormsPanel::Roles) roles_ = RolesToShow(context_.session.caseRecord.forms);
    if (panel == FormsPanel::QualifiedChildren) {
        ShowChildEntry(InitialChildEntry());
        ShowChildren();
    }
    if (panel == FormsPanel::Roles) {
        const std::array<const std::string*, 3> shown = {&roles_.represented, &roles_.noncustodial, &roles_.custodial};
        // Drop-downs 1 to 3 show the represented, noncustodial and custodial roles, in that order.
        // setCurrentText leaves a box as it is when the text is not one of its items.
        for (int i = 0; i < 3; ++i) {
            if (auto* box = qobject_cast<QComboBox*>(PanelWidget("DropDown", i + 1))) box->setCurrentText(ToQString(*shown[i]));
        }
    }
    panel_->show();
    // Return lies inside the panel's area, so it is raised over the newly created panel, which
    // would otherwise cover it.
    return_->raise();
    OrderTabs();
}

void FormsInformationWindow::BuildLabels() {
    int number = 0;
    for (const PanelLabel& control : layout_.labels) {
        auto* label = new QLabel(ToQString(control.text), panel_);
        label->setObjectName(ObjectName("Label", ++number));
        // Table coordinates are window twips, so the panel's left edge is subtracted: a label at x
        // 3500 sits 500 twips into the panel.
        label->setGeometry(TwipsRect(control.x - kPanelLeftTwips, control.y, control.width, control.height, this));
        Qt::Alignment align = control.align == LabelAlign::Right  ? Qt::AlignRight
                              : control.align == LabelAlign::Left ? Qt::AlignLeft
                                                               : Qt::AlignHCenter;
        // A label taller than one field is a text block. It aligns to the top and is not shrunk to
        // fit.
        const bool block = control.height > kFieldHeight;
        label->setAlignment(align | (block ? Qt::AlignTop : Qt::AlignVCenter));
        label->setWordWrap(control.wraps);
        QFont font = label->font();
        font.setBold(control.bold);
        if (control.pointSize > 0) font.setPointSize(control.pointSize);
        label->setFont(font);
        if (!control.wraps && !block) FitToWidth(label, label->width());
        if (control.heading) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, kHeadingColour);
            label->setPalette(palette);
        }
    }
}

void FormsInformationWindow::BuildTextFields() {
    const FormsInfo& forms = context_.session.caseRecord.forms;
    // control is a reference into layout_, kept in boundFields_ for WriteBack and
    // ShowFieldsFromCase.
    for (const PanelTextField& control : layout_.textFields) {
        QWidget* field = nullptr;
        if (control.multiLine) {
            auto* notes = new QPlainTextEdit(panel_);
            notes->setObjectName(ObjectName("Notes", control.number));
            notes->setPlainText(ToQString(ShownValue(control, forms)));
            notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap
            notes->setTabChangesFocus(true);  // Tab leaves the notes, Enter breaks the line
            KeepOnlyFileCharacters(notes, context_.dialogs);
            field = notes;
        } else {
            auto* line = new QLineEdit(panel_);
            line->setObjectName(ObjectName("Text", control.number));
            line->setText(ToQString(ShownValue(control, forms)));
            // The cursor goes to the start so that a long value shows its beginning.
            line->setCursorPosition(0);
            if (control.maxLength > 0) line->setMaxLength(control.maxLength);
            if (control.dateEntry) InstallDateEntryRules(line);
            KeepOnlyFileCharacters(line, context_.dialogs);
            field = line;
        }
        field->setAccessibleName(ToQString(control.accessibleName));
        SetBase(field, control.mailing ? kMailingColour : QColor(Qt::white));
        field->setGeometry(TwipsRect(control.x - kPanelLeftTwips, control.y, control.width, control.height, this));
        // Through this filter, the window writes the field back when it loses focus.
        field->installEventFilter(this);
        boundFields_[field] = &control;
    }
}

void FormsInformationWindow::BuildDropDowns() {
    for (const PanelDropDown& control : layout_.dropDowns) {
        auto* box = new QComboBox(panel_);
        box->setObjectName(ObjectName("DropDown", control.number));
        box->setAccessibleName(ToQString(control.accessibleName));
        for (const std::string& item : control.items) box->addItem(ToQString(item));
        // Drop-downs are 30 twips taller than a text field.
        box->setGeometry(TwipsRect(control.x - kPanelLeftTwips, control.y, control.width, kFieldHeight + 30, this));
        // Only the roles panel's drop-downs are filtered and give the focus back. Drop-downs
        // elsewhere, such as the child entry, are read only when a command runs.
        if (shownPanel_ == FormsPanel::Roles) {
            box->installEventFilter(this);
            // Choosing a role gives the focus back to the section list, which
            // writes the choice.
            connect(box, &QComboBox::activated, this, [this] { sections_->setFocus(); });
        }
    }
}

void FormsInformationWindow::BuildCheckBoxes() {
    const FormsInfo& forms = context_.session.caseRecord.forms;
    for (const PanelCheckBox& control : layout_.checkBoxes) {
        auto* box = new QCheckBox(panel_);
        box->setObjectName(ObjectName("Check", control.number));
        box->setAccessibleName(ToQString(control.accessibleName));
        box->setChecked(FlagValue(control, forms));
        box->setGeometry(TwipsRect(control.x - kPanelLeftTwips, control.y, control.width + 60, kFieldHeight, this));
        // Writes into the case on every click and records the field number as the last one used.
        connect(box, &QCheckBox::clicked, this, [this, &control, number = control.number](bool checked) {
            lastFieldNumber_ = number;
            context_.controller.SetFormsFlag(control, checked);
        });
    }
}

void FormsInformationWindow::BuildButtons() {
    for (const PanelButton& control : layout_.buttons) {
        auto* button = new QPushButton(ToQString(control.caption), panel_);
        button->setObjectName(ObjectName("Button", control.number));
        button->setAccessibleName(ToQString(control.caption));
        button->setGeometry(TwipsRect(control.x - kPanelLeftTwips, control.y, control.width, kButtonHeight, this));
        // The command is captured by value and run through RunCommand.
        connect(button, &QPushButton::clicked, this, [this, command = control.command] { RunCommand(command); });
    }
}

void FormsInformationWindow::BuildListBoxes() {
    for (const PanelListBox& control : layout_.listBoxes) {
        auto* list = new QListWidget(panel_);
        list->setObjectName(ObjectName("List", control.number));
        list->setAccessibleName(ToQString(control.accessibleName));
        QFont courier(QStringLiteral("Courier New"));
        courier.setStyleHint(QFont::TypeWriter);
        courier.setPointSizeF(8.25);
        list->setFont(courier);
        SetBase(list, Qt::white);
        list->setGeometry(TwipsRect(control.x - kPanelLeftTwips, control.y, control.width, control.height, this));
    }
}

void FormsInformationWindow::OrderTabs() {
    // Tab reads the panel from top to bottom: a list comes after the entry
    // row above it and before the button under it that acts on it. Controls
    // on one line keep the order they were built in, left to right.
    std::vector<QWidget*> controls;
    for (QObject* child : panel_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Labels take no focus by default, so only fields, boxes, buttons and lists are chained.
        if (widget && widget->focusPolicy() != Qt::NoFocus) controls.push_back(widget);
    }
    // stable_sort compares top edges only, so controls with the same top keep the order in which
    // they were built.
    std::stable_sort(controls.begin(), controls.end(),
                     [](QWidget* a, QWidget* b) { return a->geometry().top() < b->geometry().top(); });
    // The chain starts at the section list and ends at Return.
    QWidget* previous = sections_;
    for (QWidget* widget : controls) {
        setTabOrder(previous, widget);
        previous = widget;
    }
    setTabOrder(previous, return_);
}

QWidget* FormsInformationWindow::PanelWidget(const char* kind, int number) const {
    // Searches direct children only. Returns null when no panel is shown or the name is not on
    // this panel, so callers test the result of the cast.
    return panel_ ? panel_->findChild<QWidget*>(ObjectName(kind, number), Qt::FindDirectChildrenOnly) : nullptr;
}

bool FormsInformationWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusOut && widget) {
        // Only roles drop-downs get this filter among the combo boxes. Every other filtered widget
        // is a bound text field.
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // The list of a drop-down taking the focus is no leaving.
            const bool toOwnList = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
            // The number after "formsDropDown": "formsDropDown3" gives 3.
            if (!toOwnList) RolesDropDownLeft(box->objectName().mid(13).toInt());
        } else {
            WriteBack(widget);
        }
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox*>(widget)) {
        // Typing into a roles drop-down chooses nothing; arrows and F4 still do.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Letter and digit keys are swallowed so that the combo box's keyboard search cannot
        // change the role.
        if (!typed.isEmpty() && typed.at(0).isLetterOrNumber()) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormsInformationWindow::WriteBack(QWidget* field) {
    const auto found = boundFields_.find(field);
    // Widgets that are not bound are ignored.
    if (found == boundFields_.end()) return;
    const PanelTextField& control = *found->second;
    lastFieldNumber_ = control.number;
    // writingBack_ is true during the controller call and restored afterwards, so a formsChanged
    // emitted by that call does not reload the fields.
    const QScopedValueRollback writing(writingBack_, true);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        context_.controller.SetFormsText(control, TextOf(line->text()));
    } else if (auto* notes = qobject_cast<QPlainTextEdit*>(field)) {
        // Notes read from a file keep their own line ends until edited here.
        if (notes->document()->isModified()) context_.controller.SetFormsText(control, TextOf(notes->toPlainText()));
    }
}

void FormsInformationWindow::WriteEveryField() {
    for (const auto& [field, control] : boundFields_) WriteBack(field);
    // A roles drop-down that still has the focus has had no focus-out, so its choice is written
    // here as if it had been left.
    if (shownPanel_ == FormsPanel::Roles && panel_->isAncestorOf(QApplication::focusWidget())) {
        if (auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
            RolesDropDownLeft(box->objectName().mid(13).toInt());
        }
    }
}

void FormsInformationWindow::RolesDropDownLeft(int number) {
    // Does nothing outside the roles panel, or if any of the three boxes is missing.
    if (shownPanel_ != FormsPanel::Roles) return;
    lastFieldNumber_ = number;
    std::array<QComboBox*, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = qobject_cast<QComboBox*>(PanelWidget("DropDown", i + 1));
        if (!boxes[i]) return;
    }
    const RolesShown shown{TextOf(boxes[0]->currentText()), TextOf(boxes[1]->currentText()),
                           TextOf(boxes[2]->currentText())};
    // The controller settles the roles from all three texts and the box just left. Only boxes 2
    // and 3 are then updated, with signals blocked; box 1 keeps what the user chose.
    roles_ = context_.controller.ChooseRole(shown, number);
    const QSignalBlocker quiet1(boxes[1]), quiet2(boxes[2]);
    boxes[1]->setCurrentText(ToQString(roles_.noncustodial));
    boxes[2]->setCurrentText(ToQString(roles_.custodial));
}

void FormsInformationWindow::RunCommand(FormsCommand command) {
    switch (command) {
        case FormsCommand::RememberThisInformation:
        // Both remember commands write every field first, so that what is remembered matches the
        // screen.
        case FormsCommand::RememberThis:
            WriteEveryField();
            RememberLawyerAndFirm(context_.session.caseRecord.forms, context_.session.dataPath, context_.dialogs);
            break;
        case FormsCommand::ListOfLawyers: OpenLawyerList(); break;
        case FormsCommand::AddChild:
            // The entry is cleared only after the controller accepts the child. A refused entry
            // stays on screen for correction.
            if (context_.controller.AddQualifiedChild(ChildEntry()) == AddChildResult::Added) {
                ShowChildren();
                ShowChildEntry(ClearedChildEntry());
            }
            break;
        case FormsCommand::ClearChild: ShowChildEntry(ClearedChildEntry()); break;
        case FormsCommand::RemoveChild: {
            auto* list = qobject_cast<QListWidget*>(PanelWidget("List", 1));
            // -1 when no row is selected; RemoveQualifiedChild decides what that means.
            const int selected =
                list && list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
            if (context_.controller.RemoveQualifiedChild(selected)) ShowChildren();
            break;
        }
    }
}

void FormsInformationWindow::OpenLawyerList() {
    // Only one lawyer list is open at a time. A second request brings the open one forward.
    if (lawyerList_) {
        lawyerList_->raise();
        lawyerList_->activateWindow();
        return;
    }
    lawyerList_ = new ListOfLawyersWindow(context_, this);
    // Placed at the panel's left edge, 2000 twips down, in screen coordinates.
    lawyerList_->move(mapToGlobal(TwipsPoint(kPanelLeftTwips, 2000, this)));
    // Picking a lawyer brings the main screen back, which ends this window;
    // the lawyer fields show the pick first, so leaving keeps it.
    connect(lawyerList_, &ListOfLawyersWindow::lawyerPicked, this, [this] {
        ShowFieldsFromCase();
        Leave();
    });
    lawyerList_->show();
    lawyerList_->activateWindow();
}

void FormsInformationWindow::ShowFieldsFromCase() {
    const FormsInfo& forms = context_.session.caseRecord.forms;
    for (const auto& [field, control] : boundFields_) {
        // Entry fields that write nothing (a child being added) keep their text.
        if (!control->value) continue;
        // Only single-line fields are reloaded; notes keep their text.
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->setText(ToQString(ShownValue(*control, forms)));
    }
}

QualifiedDependentChild FormsInformationWindow::ChildEntry() const {
    // Reads Text1, Text2 and DropDown1 to DropDown4. A control that is missing leaves its value
    // empty.
    QualifiedDependentChild entry;
    if (auto* name = qobject_cast<QLineEdit*>(PanelWidget("Text", 1))) entry.name = TextOf(name->text());
    if (auto* date = qobject_cast<QLineEdit*>(PanelWidget("Text", 2))) entry.birthDate = TextOf(date->text());
    std::array<std::string*, 4> answers = {&entry.courtOrAdministrativeOrder, &entry.inCourtStatementAndConsent,
                                           &entry.paternityAffidavit, &entry.bornDuringMarriage};
    for (int i = 0; i < 4; ++i) {
        if (auto* box = qobject_cast<QComboBox*>(PanelWidget("DropDown", i + 1))) {
            *answers[i] = TextOf(box->currentText());
        }
    }
    return entry;
}

void FormsInformationWindow::ShowChildEntry(const QualifiedDependentChild& entry) {
    if (auto* name = qobject_cast<QLineEdit*>(PanelWidget("Text", 1))) name->setText(ToQString(entry.name));
    if (auto* date = qobject_cast<QLineEdit*>(PanelWidget("Text", 2))) date->setText(ToQString(entry.birthDate));
    const std::array<const std::string*, 4> answers = {&entry.courtOrAdministrativeOrder,
                                                       &entry.inCourtStatementAndConsent, &entry.paternityAffidavit,
                                                       &entry.bornDuringMarriage};
    for (int i = 0; i < 4; ++i) {
        if (auto* box = qobject_cast<QComboBox*>(PanelWidget("DropDown", i + 1))) box->setCurrentText(ToQString(*answers[i]));
    }
}

void FormsInformationWindow::ShowChildren() {
    auto* list = qobject_cast<QListWidget*>(PanelWidget("List", 1));
    if (!list) return;
    list->clear();
    for (const std::string& line : context_.session.caseRecord.forms.qualifiedDependentChildren) {
        list->addItem(ToQString(line));
    }
}

void FormsInformationWindow::Leave() {
    // leaving_ makes the leave run once. ReturnToMainScreen sets it before close() raises
    // closeEvent, which then skips its own call.
    if (leaving_) return;
    ReturnToMainScreen();
    close();
}

void FormsInformationWindow::ReturnToMainScreen() {
    leaving_ = true;
    // An edit in progress is kept, as if its field had lost the focus.
    RemovePanel();
    if (lawyerList_) lawyerList_->close();
    if (mainScreen_) {
        mainScreen_->show();
        mainScreen_->activateWindow();
    }
}

void FormsInformationWindow::closeEvent(QCloseEvent* event) {
    if (!leaving_) ReturnToMainScreen();  // the close box leaves as Return does
    event->accept();
}

// Keeps a single window: an open one is brought forward as it is. A new window is made only after
// the navigator resets the sections beyond the calculation. It is then registered with the
// navigator and takes the place of the main screen, which stays hidden until the window leaves.
FormsInformationWindow* OpenFormsInformation(MainScreen& mainScreen) {
    Navigator& navigator = mainScreen.context().navigator;
    if (FormsInformationWindow* open = navigator.formsInformation()) {
        open->show();
        open->activateWindow();
        return open;
    }
    navigator.ResetSectionsBeyondCalculation();
    auto* window = new FormsInformationWindow(mainScreen.context(), &mainScreen);
    navigator.SetFormsInformation(window);
    mainScreen.hide();
    window->show();
    window->activateWindow();
    return window;
}

}  // namespace qm::ui
