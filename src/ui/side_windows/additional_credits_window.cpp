/*
 * Builds and runs the side window for each parent's extra federal and state credits, dependents
 * aged seventeen and older and school district surtax, plus the option that freezes the child tax
 * credit. Each user edit goes straight to the case controller, and amounts are sent only when
 * their field loses focus. ShowValues copies the case record back into every field, on Open and on
 * the controller's valuesChanged. ShowPassWrites refreshes only the federal credit fields on
 * displayChanged. Closing only hides the window, and each question box is counted by the dialogue
 * depth guard.
 */
#include "ui/side_windows/additional_credits_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/guards/amount_field_rules.h"
#include "app/side_windows/school_district_choices.h"
#include "app/side_windows/side_window_texts.h"
#include "calc/school_surtax.h"
#include "text/data_folder.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/accessibility/caption_button.h"
#include "ui/guards/unkept_character_guard.h"
#include "ui/documents/documents_desk.h"
#include "ui/session/case_controller.h"
#include "ui/session/help_clicks.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/qt_text.h"
#include "ui/side_windows/side_window_links.h"
#include "ui/side_windows/side_window_support.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// At 96 logical DPI, 7800 twips come to 520 pixels wide and 6600 twips to 440 pixels high.
constexpr int kWidthTwips = 7800;
constexpr int kHeightTwips = 6600;
// Description fields take at most 25 characters.
constexpr int kDescriptionLength = 25;
// The dependents list offers 0 through 15, which makes 16 entries.
constexpr int kMaxDependents17 = 15;

}  // namespace

// The window flags give a title bar with only a close button; OnDeactivate::Hide is handed to
// SideWindow.
AdditionalCreditsWindow::AdditionalCreditsWindow(MainScreen& mainScreen)
    : SideWindow(mainScreen,
                 Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                 QStringLiteral("additionalCreditsWindow"), QStringLiteral("Additional Tax Credits & Surcharges"),
                 OnDeactivate::Hide) {

    auto* layout = new QVBoxLayout(this);
    // BuildBlock fills fields_ for its party, so both blocks must exist before the district lists
    // are filled and before the help filters below.
    layout->addWidget(BuildBlock(Party::NC));
    layout->addWidget(BuildBlock(Party::C));

    auto* freezeRow = new QHBoxLayout;
    freeze_ = new QCheckBox(QStringLiteral("Check this box to prevent automatic updating --->"), this);
    freeze_->setObjectName(QStringLiteral("freezeChildTaxCredit"));
    freeze_->setAccessibleName(freeze_->text());
    // Right-to-left layout puts the check box after its caption.
    freeze_->setLayoutDirection(Qt::RightToLeft);  // the box after its caption, as the arrow says
    connect(freeze_, &QCheckBox::clicked, this,
            [this](bool checked) { context_.controller.SetFreezeChildTaxCredit(checked); });
    auto* why = new QPushButton(QStringLiteral("?"), this);
    why->setObjectName(QStringLiteral("freezeExplanationButton"));
    why->setAccessibleName(QStringLiteral("Explain the option to prevent automatic updating"));
    // 400 twips is about 27 pixels at 96 DPI.
    why->setFixedWidth(TwipsToPixels(400, this));
    connect(why, &QPushButton::clicked, this, &AdditionalCreditsWindow::ExplainFreeze);
    freezeRow->addStretch(1);
    freezeRow->addWidget(freeze_);
    freezeRow->addWidget(why);
    layout->addLayout(freezeRow);

    auto* buttons = new QHBoxLayout;
    // The caption opens the same help as the HELP! button, on a double click.
    auto* info = new CaptionButton(QStringLiteral("For information on the Child Tax Credit, click HELP!"),
                                   CaptionButton::Trigger::DoubleClick, this);
    connect(info, &CaptionButton::activated, this, &AdditionalCreditsWindow::Help);
    auto* help = new QPushButton(QStringLiteral("HELP!"), this);
    help->setObjectName(QStringLiteral("helpButton"));
    help->setAccessibleName(QStringLiteral("HELP!"));
    connect(help, &QPushButton::clicked, this, &AdditionalCreditsWindow::Help);
    auto* back = new QPushButton(QStringLiteral("&RETURN"), this);
    back->setObjectName(QStringLiteral("returnButton"));
    back->setAccessibleName(QStringLiteral("RETURN"));
    connect(back, &QPushButton::clicked, this, &AdditionalCreditsWindow::Return);
    // Stretch 1 gives the caption all spare width, so the two buttons keep their own size.
    buttons->addWidget(info, 1);
    buttons->addWidget(help);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    // Both lists offer every line of the surtax list; a missing list leaves
    // only the placeholder.
    // " (none selected) " heads both lists, so a district can be taken back.
    const std::vector<std::string> districts = SchoolDistrictChoices(context_.session.dataPath);
    // The placeholder is row 0 of each list, and the districts follow in the order
    // SchoolDistrictChoices returns them.
    for (Party party : kParties) {
        QComboBox* list = fields_[Index(party)].schoolDistrict;
        list->addItem(QString::fromLatin1(kNoSchoolDistrict));
        for (const std::string& district : districts) list->addItem(ToQString(district));
    }

    // Placed at (0, 0) with the 7800 by 6600 twip client size.
    PlaceFixed(this, 0, 0, kWidthTwips, kHeightTwips);
    // A double click on a caption or an entry field asks for the help too.
    AskHelpOnClicks(this, HelpClick::DoubleClick, HelpClickTargets::CaptionsOnly, [this] { Help(); });
    for (Party party : kParties) {
        const PartyFields& f = fields(party);
        // Line edits count as inputs to the frame filter, so each gets its own double-click
        // filter.
        for (QLineEdit* field : {f.federalDescription, f.federalAmount, f.stateDescription, f.stateAmount}) {
            AskHelpOnDoubleClick(field, [this] { Help(); });
        }
    }

    // The pass writes the child tax credit into the federal credits.
    connect(&context_.controller, &CaseController::displayChanged, this, &AdditionalCreditsWindow::ShowPassWrites);
    connect(&context_.controller, &CaseController::valuesChanged, this, &AdditionalCreditsWindow::ShowValues);
}

QWidget* AdditionalCreditsWindow::BuildBlock(Party party) {
    // f refers into fields_, so the pointers set below are the ones the other methods use.
    PartyFields& f = fields_[Index(party)];
    auto* block = new QGroupBox(this);
    auto* grid = new QGridLayout(block);
    // word is appended to accessible names, so the two blocks' fields are told apart by name.
    const QString word = ToQString(PartySuffix(party));

    CaptionButton* heading = AddPartiesHeading(
        party == Party::NC ? QStringLiteral("Noncustodial Parent") : QStringLiteral("Custodial Parent"), block);
    heading->setObjectName(party == Party::NC ? QStringLiteral("noncustodialHeading")
                                              : QStringLiteral("custodialHeading"));
    grid->addWidget(heading, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Description"), block), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Amount"), block), 0, 2);

    // Fields are passed by reference to pointer so one helper fills either pair; the member
    // pointer picks the credit the controller sets.
    const auto creditRow = [&](int row, const QString& caption, QLineEdit*& description,
                               QLineEdit*& amount, DescribedAmount AdditionalCredits::*credit) {
        auto* label = new QLabel(caption, block);
        grid->addWidget(label, row, 0);
        description = new QLineEdit(block);
        description->setMaxLength(kDescriptionLength);
        KeepOnlyFileCharacters(description, context_.dialogs);
        description->setAccessibleName(caption + QStringLiteral(" Description") + word);
        // textEdited fires only on typing, not on setText, so each keystroke is sent and
        // ShowValues does not echo back.
        connect(description, &QLineEdit::textEdited, this, [this, party, credit](const QString& text) {
            context_.controller.SetCreditDescription(party, credit, text.toStdString());
        });
        // The amount counts when the field is left (the event filter).
        amount = MakeAmountField(kCreditAmountRules, caption + QStringLiteral(" Amount") + word, block);
        // Amounts are handled in eventFilter on FocusOut, not per keystroke.
        amount->installEventFilter(this);
        label->setBuddy(description);
        grid->addWidget(description, row, 1);
        grid->addWidget(amount, row, 2);
    };
    creditRow(1, QStringLiteral("Federal Credits"), f.federalDescription, f.federalAmount,
              &AdditionalCredits::additionalFederalCredit);
    creditRow(2, QStringLiteral("State Credits"), f.stateDescription, f.stateAmount,
              &AdditionalCredits::additionalStateCredit);
    // Object names end in NC or C, e.g. "federalAmountC".
    const QString side = party == Party::NC ? QStringLiteral("NC") : QStringLiteral("C");
    f.federalDescription->setObjectName(QStringLiteral("federalDescription") + side);
    f.federalAmount->setObjectName(QStringLiteral("federalAmount") + side);
    f.stateDescription->setObjectName(QStringLiteral("stateDescription") + side);
    f.stateAmount->setObjectName(QStringLiteral("stateAmount") + side);

    const QString dependentsCaption = QStringLiteral("Number of Dependents Age Seventeen and Older");
    auto* dependentsLabel = new QLabel(dependentsCaption, block);
    // The caption spans columns 0 and 1; the list sits in column 2.
    grid->addWidget(dependentsLabel, 3, 0, 1, 2);
    f.dependents17 = new QComboBox(block);
    f.dependents17->setObjectName(QStringLiteral("dependents17") + side);
    f.dependents17->setAccessibleName(dependentsCaption + word);
    for (int count = 0; count <= kMaxDependents17; ++count) f.dependents17->addItem(QString::number(count));
    // activated comes only from a user choice; the count is sent as its text, e.g. "3".
    connect(f.dependents17, &QComboBox::activated, this, [this, party](int) {
        context_.controller.SetDependentsAge17AndOlder(party, fields(party).dependents17->currentText().toStdString());
    });
    dependentsLabel->setBuddy(f.dependents17);
    grid->addWidget(f.dependents17, 3, 2);

    const QString districtCaption = QStringLiteral("School District Surtax");
    // The noncustodial caption asks about the surtax list on a double click, the custodial one on
    // a single click.
    auto* districtLabel = new CaptionButton(
        districtCaption,
        party == Party::NC ? CaptionButton::Trigger::DoubleClick : CaptionButton::Trigger::Click, block);
    districtLabel->setObjectName(QStringLiteral("surtaxCaption") + side);
    connect(districtLabel, &CaptionButton::activated, this, &AdditionalCreditsWindow::AskToEditSurtaxList);
    grid->addWidget(districtLabel, 4, 0);
    f.schoolDistrict = new QComboBox(block);
    f.schoolDistrict->setObjectName(QStringLiteral("schoolDistrict") + side);
    // Editable without insertion: typed text is sent as it stands but never added to the list.
    f.schoolDistrict->setEditable(true);
    f.schoolDistrict->setInsertPolicy(QComboBox::NoInsert);
    KeepOnlyFileCharacters(f.schoolDistrict, context_.dialogs);
    f.schoolDistrict->setAccessibleName(districtCaption + word);
    f.schoolDistrict->lineEdit()->setAccessibleName(districtCaption + word);
    f.schoolDistrict->setMaxVisibleItems(20);
    // A choice from the list goes through DistrictChosen, and typed text goes through
    // DistrictTyped on each edit.
    connect(f.schoolDistrict, &QComboBox::activated, this, [this, party](int) { DistrictChosen(party); });
    connect(f.schoolDistrict->lineEdit(), &QLineEdit::textEdited, this,
            [this, party](const QString& text) { DistrictTyped(party, text); });
    // Only the noncustodial district editor gets the key-press handling in eventFilter.
    if (party == Party::NC) f.schoolDistrict->lineEdit()->installEventFilter(this);
    grid->addWidget(f.schoolDistrict, 4, 1, 1, 2);
    // Column 1, with the descriptions and districts, takes the spare width.
    grid->setColumnStretch(1, 1);
    return block;
}

void AdditionalCreditsWindow::Open() {
    // The fields are refreshed from the record before the window is shown.
    ShowValues();
    ShowBeside();
}

void AdditionalCreditsWindow::ShowValues() {
    const CaseRecord& record = context_.session.caseRecord;
    for (Party party : kParties) {
        const AdditionalCredits& credits = record.creditsOf(party);
        const PartyFields& f = fields(party);
        f.federalDescription->setText(ToQString(credits.additionalFederalCredit.description));
        f.federalAmount->setText(ToQString(credits.additionalFederalCredit.amount));
        f.stateDescription->setText(ToQString(credits.additionalStateCredit.description));
        f.stateAmount->setText(ToQString(credits.additionalStateCredit.amount));
        // The dependents list is not editable, so setCurrentText only selects a matching entry; a
        // count outside 0 to 15 leaves the previous selection.
        f.dependents17->setCurrentText(ToQString(credits.dependentsAge17AndOlder));
        const QSignalBlocker blocker(f.schoolDistrict);
        // findText gives -1 for a district not in the list, which clears the selection;
        // setEditText still shows the record's text.
        f.schoolDistrict->setCurrentIndex(f.schoolDistrict->findText(ToQString(credits.schoolDistrict)));
        f.schoolDistrict->setEditText(ToQString(credits.schoolDistrict));
    }
    // setChecked does not emit clicked, so the freeze option is not sent back.
    freeze_->setChecked(record.freezeChildTaxCredit);
}

void AdditionalCreditsWindow::ShowPassWrites() {
    // The pass writes the child tax credit into the federal credits.
    for (Party party : kParties) {
        // Only the federal credit is read, as that is the credit the pass writes.
        const DescribedAmount& federal = context_.session.caseRecord.creditsOf(party).additionalFederalCredit;
        fields(party).federalDescription->setText(ToQString(federal.description));
        fields(party).federalAmount->setText(ToQString(federal.amount));
    }
}

void AdditionalCreditsWindow::DistrictChosen(Party party) {
    context_.controller.SetSchoolDistrict(party, fields(party).schoolDistrict->currentText().toStdString());
    // After a choice from the list, focus moves to that party's federal description.
    fields(party).federalDescription->setFocus(Qt::OtherFocusReason);
}

void AdditionalCreditsWindow::DistrictTyped(Party party, const QString& text) {
    context_.controller.SetSchoolDistrict(party, text.toStdString());
}

void AdditionalCreditsWindow::AskToEditSurtaxList() {
    bool edit = false;
    {
        DialogueGuard guard(dialogueDepth_);
        // The guard's scope ends here, so the depth drops before the editor is started.
        edit = context_.dialogs.AskYesNo(kSurtaxListQuestion, kSurtaxListQuestionTitle);
    }
    // Edits take effect at the next start; a failure to start the editor is
    // not reported.
    if (edit) DocumentsDeskOf(context_).starter().OpenFile(JoinDataPath(context_.session.dataPath, kSchoolSurtaxListFile));
}

void AdditionalCreditsWindow::ExplainFreeze() {
    DialogueGuard guard(dialogueDepth_);
    context_.dialogs.ShowMessage(kFreezeChildTaxCreditExplanation);
}

void AdditionalCreditsWindow::Help() {
    DialogueGuard guard(dialogueDepth_);
    // The help question defaults to No; a Yes also shows the child tax credit text.
    if (context_.dialogs.AskYesNo(kAdditionalCreditsHelp, {}, false)) {
        context_.dialogs.ShowMessage(kChildTaxCreditText);
    }
}

void AdditionalCreditsWindow::Return() {
    // Hides this window and brings the main screen forward and active.
    hide();
    mainScreen_.show();
    mainScreen_.activateWindow();
}

bool AdditionalCreditsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Handles only key presses on the noncustodial district editor.
    if (event->type() == QEvent::KeyPress && watched == fields(Party::NC).schoolDistrict->lineEdit()) {
        // The noncustodial district box recalculates on each key press as well
        // as on each change, as it always has.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with no text, such as arrows, and Escape send nothing.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Escape) {
            // The value already in the record is resent, not the key's text; the filter runs
            // before the editor takes the key, so the new character is not yet in the record.
            context_.controller.SetSchoolDistrict(Party::NC, context_.session.caseRecord.creditsOf(Party::NC).schoolDistrict);
        }
    }
    // For a FocusOut on one of the four amount fields, the matching party and credit are found by
    // comparing the watched object.
    if (event->type() == QEvent::FocusOut) {
        for (Party party : kParties) {
            for (QLineEdit* amount : {fields(party).federalAmount, fields(party).stateAmount}) {
                if (watched != amount) continue;
                // The text is reformatted first, so the compared and sent value is the reformatted
                // one.
                amount->setText(ReformatAmount(amount->text()));
                const auto credit = amount == fields(party).federalAmount ? &AdditionalCredits::additionalFederalCredit
                                                                          : &AdditionalCredits::additionalStateCredit;
                const std::string text = amount->text().toStdString();
                // Sent only when it differs from the record, so leaving an unchanged field does
                // not reach the controller.
                if (text != (context_.session.caseRecord.creditsOf(party).*credit).amount) {
                    context_.controller.SetCreditAmount(party, credit, text);
                }
            }
        }
    }
    // The base filter lets every event, including these key presses, reach its widget.
    return QWidget::eventFilter(watched, event);
}

void AdditionalCreditsWindow::closeEvent(QCloseEvent* event) {
    // Closing only hides: the values stay for the whole run.
    event->ignore();
    // The ignored close leaves the window alive, and Return hides it and brings the main screen
    // forward.
    Return();
}

}  // namespace qm::ui
