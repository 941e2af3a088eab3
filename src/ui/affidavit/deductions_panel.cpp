/*
 * Builds the deductions panel with one block per parent. Each block has a title and a grid holding
 * the disability and unemployment amount and two other deductions, each with a description and an
 * amount. Every field writes its text through the controller on each user edit, using an accessor
 * into the record's per-party arrays. Open shows the record's values back in the same fields.
 * textEdited fires only on user edits, so Open's ShowText calls never feed back into the record.
 */
#include "ui/affidavit/deductions_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/guards/amount_field_rules.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/session/case_controller.h"
#include "ui/affidavit/field_text.h"
#include "ui/affidavit/panel_parts.h"
#include "ui/session/qt_text.h"

namespace qm::ui {
namespace {

// Both tables are indexed by the party number that AddParty receives.
const char* const kHeadings[] = {"Monthly Income Deductions For Noncustodial Parent",
                                 "Monthly Income Deductions For Custodial Parent"};
const char* const kPartyName[] = {"Noncustodial", "Custodial"};

}  // namespace

DeductionsPanel::DeductionsPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("deductionsPanel"));
    auto* rows = new QVBoxLayout(this);
    AddParty(0);
    AddParty(1);
    rows->addStretch(1);
}

void DeductionsPanel::AddParty(std::size_t party) {
    auto* rows = static_cast<QVBoxLayout*>(layout());
    rows->addWidget(PanelTitle(QString::fromLatin1(kHeadings[party]), this));
    // The suffix is added to each field's accessible name, so fields with the same label under the
    // two parents can be told apart.
    const QString suffix = ToQString(PartySuffix(kParties[party]));
    const QString objectSuffix = QString::fromLatin1(kPartyName[party]);
    CaseController& controller = context_.controller;
    // fields is a reference into fields_, so the widgets stored through it stay reachable by Open.
    PartyFields& fields = fields_[party];

    auto* grid = new QGridLayout;
    grid->addWidget(Caption(QStringLiteral("Description"), this), 0, 1);
    grid->addWidget(Caption(QStringLiteral("Monthly Amount"), this), 0, 2);
    const QString disabilityLabel = QStringLiteral("Disability and Unemployment Insurance");
    // The disability caption spans columns 0 and 1 because that row has no description field. The
    // other rows put a caption in column 0 and a description in column 1.
    grid->addWidget(Caption(disabilityLabel, this), 1, 0, 1, 2);
    fields.disability = AmountEntryField(kAffidavitAmountRules, disabilityLabel + suffix, this);
    fields.disability->setObjectName(QStringLiteral("disability") + objectSuffix);
    grid->addWidget(fields.disability, 1, 2);
    // party is captured by value, so each lambda writes its own parent's slot of the array.
    connect(fields.disability, &QLineEdit::textEdited, this, [&controller, party](const QString& text) {
        controller.SetAffidavitText(
            [party](AffidavitRecord& affidavit) -> std::string& {
                return affidavit.disabilityUnemploymentInsurance[party];
            },
            RecordText(text));
    });
    // Rows 2 and 3 hold the two other deductions. n counts from 0 but is shown from 1. For
    // example, n = 1 with party 1 gives row 3, the label "Other Deduction #2" and the object name
    // otherDeduction2DescriptionCustodial.
    for (std::size_t n = 0; n < 2; ++n) {
        const QString label = QStringLiteral("Other Deduction #%1").arg(n + 1);
        grid->addWidget(Caption(label, this), static_cast<int>(n) + 2, 0);
        // A maxLength of 0 sets no limit of its own, since TextField calls setMaxLength only for a
        // positive value.
        QLineEdit* description = TextField(context_.dialogs, label + QStringLiteral(" description") + suffix, 0, this);
        description->setObjectName(QStringLiteral("otherDeduction%1Description%2").arg(n + 1).arg(objectSuffix));
        auto* amount = AmountEntryField(kAffidavitAmountRules, label + QStringLiteral(" amount") + suffix, this);
        amount->setObjectName(QStringLiteral("otherDeduction%1Amount%2").arg(n + 1).arg(objectSuffix));
        grid->addWidget(description, static_cast<int>(n) + 2, 1);
        grid->addWidget(amount, static_cast<int>(n) + 2, 2);
        connect(description, &QLineEdit::textEdited, this, [&controller, party, n](const QString& text) {
            controller.SetAffidavitText(
                [party, n](AffidavitRecord& affidavit) -> std::string& {
                    return affidavit.otherDeductions[party][n].description;
                },
                RecordText(text));
        });
        connect(amount, &QLineEdit::textEdited, this, [&controller, party, n](const QString& text) {
            controller.SetAffidavitText(
                [party, n](AffidavitRecord& affidavit) -> std::string& {
                    return affidavit.otherDeductions[party][n].amount;
                },
                RecordText(text));
        });
        fields.otherDescription[n] = description;
        fields.otherAmount[n] = amount;
    }
    // The description column takes three times the spare width of the amount column.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    rows->addLayout(grid);
    rows->addSpacing(16);
}

// Shows both parents' record values in the fields AddParty stored, party by party and then each of
// the two other deductions.
void DeductionsPanel::Open() {
    const AffidavitRecord& affidavit = context_.session.caseRecord.affidavit;
    for (std::size_t party = 0; party < 2; ++party) {
        ShowText(fields_[party].disability, affidavit.disabilityUnemploymentInsurance[party]);
        for (std::size_t n = 0; n < 2; ++n) {
            ShowText(fields_[party].otherDescription[n], affidavit.otherDeductions[party][n].description);
            ShowText(fields_[party].otherAmount[n], affidavit.otherDeductions[party][n].amount);
        }
    }
}

}  // namespace qm::ui
