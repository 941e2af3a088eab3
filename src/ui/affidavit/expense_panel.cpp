/*
 * Builds the expense entry panel on the line-list base with one monthly amount column after the
 * description. The amount is selected when entered, and Enter in it commits the line as
 * Add/Replace does.
 */
#include "ui/affidavit/expense_panel.h"

#include <QTimer>

#include "app/guards/amount_field_rules.h"
#include "ui/affidavit/panel_parts.h"

namespace qm::ui {
namespace {

// The layout puts the heads in the normal font, holds the description to 29 characters, trims it
// when it is left and keeps the focus on the entry after a line is added.
constexpr LineListLayout kExpenseLayout{"expense", "Expense lines",
                                        "Description                                     Monthly  Amount",
                                        false, 29, true, false};

}  // namespace

ExpensePanel::ExpensePanel(AppContext& context, QWidget* parent) : LineListPanelOf(context, kExpenseLines, kExpenseLayout, parent) {
    AmountLineEdit* amount = AmountEntryField(kExpenseAmountRules, QStringLiteral("Monthly Amount"), this);
    amount->setObjectName(QStringLiteral("expenseAmount"));
    AddAmount(QStringLiteral("Monthly  Amount"), amount, &ExpenseEntry::amount, 1);
    // Entering the amount selects it, so a suggested 0.00 is typed over.
    connect(amount, &AmountLineEdit::entered, this,
            [amount] { QTimer::singleShot(0, amount, [amount] { amount->selectAll(); }); });
    // Enter in the amount commits the entry directly. Commit first rewrites each amount in the
    // form it takes once left.
    connect(amount, &QLineEdit::returnPressed, this, [this] { Commit(); });
}

}  // namespace qm::ui
