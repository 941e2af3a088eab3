/*
 * Works out the total interest on a loan from its amount, annual rate, month count and payment
 * timing. The level payment is computed first, and the interest is derived from that payment over
 * the same periods. Each result passes Finite, so an overflowing figure ends with the cancellation
 * message instead of a number.
 */
#include "text/number_masks.h"
#include "tools/finance_calculations.h"
#include "tools/finance_dialogue.h"

namespace qm::finance {
namespace {

constexpr const char* kExplanation =
    "FIND THE INTEREST OWED ON A DEBT\n\n"
    "This program calculates how much of a payment is interest when all the payments are of "
    "equal value.\n\n"
    "You must provide the interest percentage rate per period, the payment period for which the "
    "interest portion is desired, the total number of payments, the present value or principal "
    "of the loan, and whether the payment is due at the beginning or end of the payment period. "
    "The future value is assumed to be zero.";
constexpr const char* kCancelled = "Calculation cancelled";

}  // namespace

void FindInterestOwed(Dialogs& dialogs) {
    FinanceDialogue dialogue(dialogs);
    if (!dialogue.Explain(kExplanation)) return;
    try {
        const double debt = dialogue.AskAmount("How much is the debt or loan?").value;
        const double annualRate = dialogue.AskAnnualRate(
            "What is the annual percentage rate?\nIf 10% then enter 10.", true);
        // By now the month count is a whole number from 1 to kMostMonths, so the cast loses
        // nothing.
        const int periods =
            static_cast<int>(dialogue.AskMonthCount("How many monthly payments?").value);
        const PaymentTiming timing =
            dialogue.AskTiming("Will payments be made at end of the month?");

        // Twelve equal months per year: 10% gives about 0.00833 per month.
        const double rate = annualRate / 12.0;
        const double payment = Finite(LoanPayment(debt, rate, periods, timing));
        const double interest = Finite(TotalInterest(rate, payment, periods, timing));
        dialogue.Show("There is a total of " + FormatNumber(interest, Mask::Grouped) +
                      " in interest for this debt or loan.");
    } catch (const CalculationStopped& stop) {
        dialogue.ShowStopped(stop, kCancelled);
    }
}

}  // namespace qm::finance
