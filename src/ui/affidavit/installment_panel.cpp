/*
 * Builds the installment entry panel on the line-list base with two amount columns, monthly
 * payment and balance due, after the description, then the Return To Menu command under the lines.
 */
#include "ui/affidavit/installment_panel.h"

#include "app/guards/amount_field_rules.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {
namespace {

// Description to column 32, the payment right-aligned to column 42, the
// balance due to column 54.
constexpr LineListLayout kInstallmentLayout{"installment", "Installment lines",
                                            "Description                        Payment Balance Due",
                                            true, 30, false, true};

}  // namespace

InstallmentPanel::InstallmentPanel(AppContext& context, QWidget* parent)
    : LineListPanelOf(context, kInstallmentLines, kInstallmentLayout, parent) {
    // Each call adds the next entry column, so the order of the calls sets both the columns and
    // the Tab order: Monthly Payment comes before Balance Due.
    const auto amount = [this](const QString& caption, const char* name, std::string InstallmentEntry::*value) {
        AmountLineEdit* field = AmountEntryField(kInstallmentAmountRules, caption, this);
        field->setObjectName(QString::fromLatin1(name));
        AddAmount(caption, field, value, 1);
    };
    amount(QStringLiteral("Monthly Payment"), "installmentMonthlyPayment", &InstallmentEntry::monthlyPayment);
    amount(QStringLiteral("Balance Due"), "installmentBalanceDue", &InstallmentEntry::balanceDue);
    AddReturnCommand();
}

}  // namespace qm::ui
