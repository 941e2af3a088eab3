/*
 * Finds the annual rate behind a loan's monthly payment by searching for the monthly rate and
 * scaling it to a yearly percentage. Its cancellation message carries the stop's failure number.
 */
#include <string>

#include "text/number_masks.h"
#include "tools/finance_calculations.h"
#include "tools/finance_dialogue.h"
#include "tools/rate_search.h"

namespace qm::finance {
namespace {

constexpr const char* kExplanation =
    "INTEREST ON A DEBT\n\n"
    "This program calculates the interest rate of a debt or loan given the total number of "
    "payments, the amount of the loan payment, the present value or principal of the loan, the "
    "future value of the loan, and whether the payment is due at the beginning or end of the "
    "payment period.";

}  // namespace

void FindInterestRate(Dialogs& dialogs) {
    FinanceDialogue dialogue(dialogs);
    if (!dialogue.Explain(kExplanation)) return;
    try {
        const double debt = dialogue.AskAmount("How much is the debt?").value;
        const double payment = dialogue.AskAmount("What is the monthly payment?").value;
        const double periods =
            dialogue.AskMonthCount("How many monthly payments will be made?").value;
        // Payments that cannot cover the debt have no rate. A 1,000 debt paid at 50 for 12 months
        // sums to 600, so the calculation ends here with its own message, before the timing
        // question.
        if (debt > periods * payment) {
            dialogue.Show("Payments are less than loan amount");
            return;
        }
        const PaymentTiming timing = dialogue.AskTiming("Are payments at the end of the month?");

        const auto rate = RateBehindPayment(debt, payment, periods, timing);
        if (!rate) Stop(StopReason::NoSolution);
        // A monthly rate of 0.01 shows as 12 percent.
        const double annualPercent = Finite(*rate * 12.0 * 100.0);
        dialogue.Show("The interest rate is " + FormatNumber(annualPercent, Mask::Plain) +
                      " percent.");
    } catch (const CalculationStopped& stop) {
        // A zero entry shows "Calculation cancelled 0"; a rejected entry shows its own message
        // instead.
        dialogue.ShowStopped(stop, "Calculation cancelled " + std::to_string(stop.FailureNumber()));
    }
}

}  // namespace qm::finance
