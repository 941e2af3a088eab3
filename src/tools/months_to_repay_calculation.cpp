#include <cmath>

#include "text/plain_number.h"
#include "tools/finance_calculations.h"
#include "tools/finance_dialogue.h"

namespace qm::finance {
namespace {

constexpr const char* kExplanation =
    "MONTHLY PAYMENT KNOWN, FIND THE NUMBER OF MONTHS TO REPAY A DEBT\n\n"
    "This program returns the number of periods over which payments must be made to pay off a "
    "debt or loan.\n\n"
    "You will need to provide the interest percentage rate per period, the payment, and whether "
    "the payment is due at the beginning or end of the payment period. The future value is "
    "assumed to be zero.";
constexpr const char* kCancelled = "Calculation cancelled";

// Beyond this the count is no longer a whole number a double can hold.
constexpr double kMostCountableMonths = 1e15;

// The whole months needed; a payment that leaves the debt paid to within a
// rounding error of the arithmetic does not add a month.
double WholeMonths(double periods) { return std::max(1.0, std::ceil(periods - 1e-9)); }

}  // namespace

void FindMonthsToRepay(Dialogs& dialogs) {
    FinanceDialogue dialogue(dialogs);
    if (!dialogue.Explain(kExplanation)) return;
    try {
        const double debt = dialogue.AskAmount("How much is the debt or loan?").value;
        const double annualRate = dialogue.AskAnnualRate(
            "What is the annual percentage rate of the debt or loan? If 10% then enter 10.", true);
        const double payment = dialogue.AskAmount("How much will be paid each month?").value;
        const PaymentTiming timing =
            dialogue.AskTiming("Will payments be made at the end of each month?");

        const auto periods = PeriodsToRepay(debt, annualRate / 12.0, payment, timing);
        if (!periods) Stop(StopReason::NoSolution);
        const double months = WholeMonths(Finite(*periods));
        if (months > kMostCountableMonths) Stop(StopReason::Overflow);
        dialogue.Show("It will take " + PlainNumber(months) + " months to pay off this debt or loan.");
    } catch (const CalculationStopped& stop) {
        dialogue.ShowStopped(stop, kCancelled);
    }
}

}  // namespace qm::finance
