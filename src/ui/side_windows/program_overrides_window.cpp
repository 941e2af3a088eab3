/*
 * Builds the Program Overrides window and keeps it in step with the case. The constructor lays out
 * four parts: the override grid from BuildFields, the spousal support row, the tax rules option
 * and the buttons. Every edit goes straight to the controller. The controller's valuesChanged
 * refills everything through ShowValues, and displayChanged only re-enables the spouse options.
 * The fields are watched by eventFilter: Enter steps along a fixed order, and leaving a field
 * reformats its text and writes the override. kFields ties each row index to one TaxOverrides
 * member, and building, showing and writing all share that table.
 */
#include "ui/side_windows/program_overrides_window.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/guards/amount_field_rules.h"
#include "app/side_windows/side_window_texts.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/accessibility/caption_button.h"
#include "ui/session/case_controller.h"
#include "ui/session/help_clicks.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/qt_text.h"
#include "ui/side_windows/side_window_links.h"
#include "ui/side_windows/side_window_support.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// Both sizes are in twips, the unit PlaceFixed takes here.
constexpr int kWidthTwips = 7400;
// Room for the tax rules option under the overrides.
constexpr int kHeightTwips = 7400;

// One row of the grid is a caption plus a pointer to the TaxOverrides string it edits. ShowValues
// reads through the pointer with .* and FieldLeft hands it to SetOverride, so a single index names
// the same override in every place.
struct OverrideField {
    const char* caption;
    std::string TaxOverrides::*value;
};

// In the order of the window: the six tax and deduction overrides, then the
// four of the child care group.
const std::array<OverrideField, ProgramOverridesWindow::kFieldCount> kFields = {{
    {"Federal Tax Override", &TaxOverrides::federalTaxOverride},
    {"State Tax Override", &TaxOverrides::stateTaxOverride},
    {"FICA Override", &TaxOverrides::ficaOverride},
    {"Federal Standard Deduction", &TaxOverrides::federalStandardDeductionOverride},
    {"State Standard Deduction", &TaxOverrides::stateStandardDeductionOverride},
    {"Earned Income Credit Override", &TaxOverrides::eicOverride},
    {"Federal Tax  Credits", &TaxOverrides::childCareFederalCreditOverride},
    {"State Tax Credits", &TaxOverrides::childCareStateCreditOverride},
    {"State Tax Refund", &TaxOverrides::childCareStateRefundOverride},
    {"Child Care - Net Expenses", &TaxOverrides::childCareNetExpenseOverride},
}};
// Rows from this index on get the group heading above them and use kChildCareOverrideRules. In the
// Enter order they come after both parents' first six. Reordering kFields means keeping this index
// in step.
constexpr int kFirstChildCareField = 6;

// Serves as the spouse row's label and, with each party's suffix, as the two check boxes'
// accessible names.
const char* const kSpouseCaption =
    "When checked, include spouse as a personal tax exemption if filing jointly.  (Unchecked by "
    "default)";
// The check box itself has no text, so this caption is both its accessible name and the text of
// its buddy label.
const char* const kKeepTaxableCaption =
    "When checked, prevents the program from removing spousal support from taxable income.";

}  // namespace

ProgramOverridesWindow::ProgramOverridesWindow(MainScreen& mainScreen)
    : SideWindow(mainScreen, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                 QStringLiteral("programOverridesWindow"), QStringLiteral("Program Overrides"), OnDeactivate::Hide) {

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFields());

    auto* keepRow = new QHBoxLayout;
    keepSpousalSupportTaxable_ = new QCheckBox(this);
    keepSpousalSupportTaxable_->setObjectName(QStringLiteral("keepSpousalSupportTaxable"));
    keepSpousalSupportTaxable_->setAccessibleName(QString::fromUtf8(kKeepTaxableCaption));
    connect(keepSpousalSupportTaxable_, &QCheckBox::clicked, this,
            [this](bool checked) { context_.controller.SetKeepSpousalSupportTaxable(checked); });
    auto* explanation = new QPushButton(QStringLiteral("&Explanation"), this);
    explanation->setObjectName(QStringLiteral("explanationButton"));
    explanation->setAccessibleName(QStringLiteral("Explanation"));
    connect(explanation, &QPushButton::clicked, this, &ProgramOverridesWindow::Explain);
    auto* keepCaption = new QLabel(QString::fromUtf8(kKeepTaxableCaption), this);
    keepCaption->setWordWrap(true);
    keepCaption->setBuddy(keepSpousalSupportTaxable_);
    keepRow->addWidget(keepSpousalSupportTaxable_);
    keepRow->addWidget(keepCaption, 1);
    keepRow->addWidget(explanation);
    layout->addLayout(keepRow);

    // The whole case's taxes: the program's own rules unless this is ticked.
    QString lawRulesCaption = QString::fromUtf8(kLawRulesCaption);
    // Every "taxes" in the caption becomes "&taxes", making that letter the mnemonic; the
    // accessible name keeps the caption without the marker.
    lawRules_ = new QCheckBox(lawRulesCaption.replace(QStringLiteral("taxes"), QStringLiteral("&taxes")), this);
    lawRules_->setObjectName(QStringLiteral("lawRulesOption"));
    lawRules_->setAccessibleName(QString::fromUtf8(kLawRulesCaption));
    connect(lawRules_, &QCheckBox::clicked, this, [this](bool checked) {
        // Ticked selects TaxRuleSet::Law2004 and unticked selects TaxRuleSet::Program; the box has
        // no third state.
        context_.controller.SetTaxRuleSet(checked ? TaxRuleSet::Law2004 : TaxRuleSet::Program);
    });
    layout->addWidget(lawRules_);

    auto* buttons = new QHBoxLayout;
    // The accessible name drops the mnemonic marker, so "&Clear" is announced as "Clear".
    const auto addButton = [&](const QString& caption, const char* name, void (ProgramOverridesWindow::*slot)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(QString(caption).remove('&'));
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("&Clear"), "clearButton", &ProgramOverridesWindow::Clear);
    addButton(QStringLiteral("&Help"), "helpButton", &ProgramOverridesWindow::Help);
    // Done only hides the window: each value was already written to the case when it changed.
    addButton(QStringLiteral("&Done"), "doneButton", &ProgramOverridesWindow::hide);
    layout->addLayout(buttons);

    // ShowBeside places the window again beside the main screen on each Open, so only the size
    // matters here.
    PlaceFixed(this, 0, 0, kWidthTwips, kHeightTwips);
    // Its captions send the help key.
    AskHelpOnClicks(this, HelpClick::Click, HelpClickTargets::CaptionsOnly, [this] { Help(); });

    // Values and the spouse options' availability follow the case.
    connect(&context_.controller, &CaseController::valuesChanged, this, &ProgramOverridesWindow::ShowValues);
    connect(&context_.controller, &CaseController::displayChanged, this,
            &ProgramOverridesWindow::ShowSpouseAvailability);
}

QWidget* ProgramOverridesWindow::BuildFields() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    // The heading sits over grid columns 1 and 2, where each party's field goes at 1 +
    // Index(party); clicking it shows the parties summary.
    CaptionButton* heading = AddPartiesHeading(QStringLiteral("Noncustodial             Custodial"), area);
    heading->setObjectName(QStringLiteral("partiesHeading"));
    grid->addWidget(heading, 0, 1, 1, 2, Qt::AlignCenter);

    // Row 0 holds the heading, and the group label takes a row of its own. With ten fields, rows
    // 1–6 hold the first six, row 7 the group label, rows 8–11 the child care four, and row 12 the
    // spouse options.
    int row = 1;
    for (int index = 0; index < kFieldCount; ++index) {
        if (index == kFirstChildCareField) {
            auto* group = new QLabel(QStringLiteral("<b>Child Care Overrides</b>"), area);
            grid->addWidget(group, row++, 0, 1, 3);
        }
        const QString caption = QString::fromUtf8(kFields[index].caption);
        auto* label = new QLabel(caption, area);
        grid->addWidget(label, row, 0);
        for (Party party : kParties) {
            const AmountEntryRules& rules =
                index < kFirstChildCareField ? kOverrideAmountRules : kChildCareOverrideRules;
            // The party suffix on the accessible name tells the two columns' fields apart for
            // screen readers.
            QLineEdit* field = MakeAmountField(rules, caption + ToQString(PartySuffix(party)), area);
            // Names follow the pattern "override<field index>_<party index>", e.g. override3_1.
            field->setObjectName(QStringLiteral("override%1_%2").arg(index).arg(int(Index(party))));
            // What is typed becomes the override when the field is left.
            field->installEventFilter(this);
            fields_[Index(party)][index] = field;
            grid->addWidget(field, row, 1 + int(Index(party)));
        }
        // The label's mnemonic moves focus to the field in fields_[0], the first party's column.
        label->setBuddy(fields_[0][index]);
        ++row;
    }

    auto* spouseCaption = new QLabel(QString::fromUtf8(kSpouseCaption), area);
    spouseCaption->setWordWrap(true);
    grid->addWidget(spouseCaption, row, 0);
    for (Party party : kParties) {
        auto* option = new QCheckBox(area);
        option->setObjectName(QStringLiteral("spouseOption%1").arg(int(Index(party))));
        option->setAccessibleName(QString::fromUtf8(kSpouseCaption) + ToQString(PartySuffix(party)));
        connect(option, &QCheckBox::clicked, this,
                [this, party](bool checked) { SpouseOptionChanged(party, checked); });
        spouseOptions_[Index(party)] = option;
        grid->addWidget(option, row, 1 + int(Index(party)), Qt::AlignCenter);
    }

    // Tab reads the rows as they stand, each row's pair noncustodial first;
    // Enter keeps its own order down each parent's column.
    QWidget* previous = heading;
    // The resulting Tab chain is heading, field 0 of each party, field 1 of each party, and so on,
    // then both spouse options.
    for (int index = 0; index < kFieldCount; ++index) {
        for (Party party : kParties) {
            setTabOrder(previous, fields_[Index(party)][index]);
            previous = fields_[Index(party)][index];
        }
    }
    setTabOrder(previous, spouseOptions_[0]);
    setTabOrder(spouseOptions_[0], spouseOptions_[1]);
    return area;
}

void ProgramOverridesWindow::Open() {
    ShowValues();
    ShowBeside();
}

void ProgramOverridesWindow::ShowValues() {
    const CaseRecord& record = context_.session.caseRecord;
    for (Party party : kParties) {
        for (int index = 0; index < kFieldCount; ++index) {
            field(party, index)->setText(QString::fromStdString(record.overridesOf(party).*kFields[index].value));
        }
        spouseOptions_[Index(party)]->setChecked(record.overridesOf(party).includeSpouseExemptionWhenJoint);
    }
    keepSpousalSupportTaxable_->setChecked(record.keepSpousalSupportTaxable);
    lawRules_->setChecked(record.taxRuleSet == TaxRuleSet::Law2004);
    ShowSpouseAvailability();
}

void ProgramOverridesWindow::ShowSpouseAvailability() {
    for (Party party : kParties) {
        spouseOptions_[Index(party)]->setEnabled(context_.session.display.spouseOptionAvailable[Index(party)]);
    }
}

// Enter order, rebuilt on each call from the same 20 fields. From the first party's index 5
// (position 5), the next is position 6, the second party's index 0. The last field wraps to
// position 0 through the modulo. A field not in the list moves nothing.
void ProgramOverridesWindow::MoveToNextField(QLineEdit* from) {
    // Enter order: the six for each parent, then the child care four for each.
    std::vector<QLineEdit*> order;
    for (Party party : kParties) {
        for (int index = 0; index < kFirstChildCareField; ++index) order.push_back(field(party, index));
    }
    for (Party party : kParties) {
        for (int index = kFirstChildCareField; index < kFieldCount; ++index) order.push_back(field(party, index));
    }
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return;
    // Moving focus sends the current field a FocusOut, so eventFilter writes its value through
    // FieldLeft.
    order[(std::size_t(at - order.begin()) + 1) % order.size()]->setFocus(Qt::TabFocusReason);
}

// Runs on every qualifying focus loss, even when the text is unchanged. The reformatted text is
// put back into the field before it is sent, so the field shows what the case stores.
void ProgramOverridesWindow::FieldLeft(Party party, int index) {
    QLineEdit* edit = field(party, index);
    const QString text = ReformatAmount(edit->text());
    edit->setText(text);
    // An emptied field removes the override.
    context_.controller.SetOverride(party, kFields[index].value, text.toStdString());
}

void ProgramOverridesWindow::SpouseOptionChanged(Party party, bool checked) {
    context_.controller.SetSpouseOption(party, checked);
}

void ProgramOverridesWindow::Clear() {
    // The options stay; the figure follows the cleared overrides at once.
    context_.controller.ClearOverrides();
}

// The guard covers only the message box, so SideWindow::event sees a nonzero dialogueDepth_ and
// does not hide the window while the box is active.
void ProgramOverridesWindow::Explain() {
    {
        DialogueGuard guard(dialogueDepth_);
        context_.dialogs.ShowMessage(kSpousalSupportExplanation);
    }
    // Once the box closes, focus lands on the first party's first override.
    field(Party::NC, 0)->setFocus(Qt::OtherFocusReason);
}

void ProgramOverridesWindow::Help() {
    // The window's own topic, whatever section the main screen stands on;
    // the window comes back after the box.
    {
        DialogueGuard guard(dialogueDepth_);
        ShowSectionHelpFrom(mainScreen_, MainSection::CalculationOverrides);
    }
    // Open re-reads the case and shows, raises and activates the window beside the main screen
    // again.
    Open();
}

// Runs for each amount field, since each one has installed this filter.
bool ProgramOverridesWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MoveToNextField(edit);
            // Returning true swallows Return and Enter, so the line edit never handles them.
            return true;
        }
    }
    // A FocusOut for a popup, such as the field's context menu, does not count as leaving the
    // field, so nothing is written.
    if (edit && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        for (Party party : kParties) {
            for (int index = 0; index < kFieldCount; ++index) {
                if (field(party, index) == edit) FieldLeft(party, index);
            }
        }
    }
    // Focus-out events still reach the field, because nothing above returns true for them.
    return QWidget::eventFilter(watched, event);
}

}  // namespace qm::ui
