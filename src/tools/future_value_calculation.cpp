/*
 * Asks for the monthly deposit, annual rate, months, payment timing and current balance in that
 * order, then shows what the savings grow to. A stop at any step ends with the shared cancellation
 * message.
 */
#include "text/number_masks.h"
#include "tools/finance_calculations.h"
#include "tools/finance_dialogue.h"

namespace qm::finance {
namespace {

constexpr const char* kExplanation =
    "FUTURE VALUE\n\n"
    "This example returns the future value of an investment given the percentage rate that "
    "accrues per period, the total number of payments, the payment, "
    "the current value of the investment, and whether the payment is made at the beginning or "
    "end of the payment period.";
constexpr const char* kCancelled = "Calculation cancelled";

}  // namespace

void FindFutureValue(Dialogs& dialogs) {
    FinanceDialogue dialogue(dialogs);
    // Cancel on the explanation ends the calculation with no message.
    if (!dialogue.Explain(kExplanation)) return;
    try {
        const double deposit = dialogue.AskAmount("How much do you plan to save each month?").value;
        const double annualRate =
            dialogue.AskAnnualRate("Enter the expected interest annual percentage rate.", true);
        const double periods =
            dialogue.AskMonthCount("For how many months do you expect to save?").value;
        const PaymentTiming timing =
            dialogue.AskTiming("Will payments be made at the end of the month?");
        // Unlike the earlier entries, a current balance of 0 is accepted rather than cancelling.
        const double savedNow =
            dialogue.AskAmount("How much is in this savings account now?", false).value;

        // The monthly rate is the annual fraction over twelve: 6% gives 0.005. Periods stay a
        // double, already checked to be a whole number.
        const double value =
            Finite(SavingsFutureValue(savedNow, deposit, annualRate / 12.0, periods, timing));
        dialogue.Show("This savings will be worth " + FormatNumber(value, Mask::Grouped) + ".");
    } catch (const CalculationStopped& stop) {
        dialogue.ShowStopped(stop, kCancelled);
    }
}

}  // namespace qm::finance
