/*
 * Runs the calculation a button names and keeps the only state that outlives it: the amortization
 * table's lines and the table mode flag, which only the monthly payment turns on and only
 * PressExit turns off.
 */
#include "tools/finance_calculator.h"

#include "tools/finance_calculations.h"

namespace qm::finance {

void FinanceCalculatorSession::Run(FinanceCalculation calculation, Dialogs& dialogs) {
    switch (calculation) {
        case FinanceCalculation::MonthlyPayment:
            // Emptied before the dialogue, so a cancelled run or a declined breakdown leaves no
            // lines from an earlier run.
            tableLines_.clear();
            if (auto lines = FindMonthlyPayment(dialogs)) {
                tableLines_ = std::move(*lines);
                tableMode_ = true;
            }
            return;
        case FinanceCalculation::MonthsToRepay: FindMonthsToRepay(dialogs); return;
        case FinanceCalculation::InterestOwed: FindInterestOwed(dialogs); return;
        case FinanceCalculation::InterestRate: FindInterestRate(dialogs); return;
        case FinanceCalculation::FutureValue: FindFutureValue(dialogs); return;
        case FinanceCalculation::Depreciation: FindDepreciation(dialogs); return;
    }
}

bool FinanceCalculatorSession::PressExit() {
    if (!tableMode_) return true;
    tableMode_ = false;
    return false;
}

}  // namespace qm::finance
