/*
 * Works out a loan's level monthly payment and shows a summary of the entries with the payment,
 * total and interest. When the user asks for the breakdown, it returns the amortization table's
 * lines for the calculator window to show. Every other ending, whether Cancel, No or a stop,
 * returns nothing.
 */
#include <cmath>

#include "text/number_masks.h"
#include "text/plain_number.h"
#include "tools/amortization_table.h"
#include "tools/finance_calculations.h"
#include "tools/finance_dialogue.h"

namespace qm::finance {
namespace {

constexpr const char* kExplanation =
    "FIND THE MONTHLY PAYMENT FOR A DEBT\n\n"
    "This program returns monthly payments of an equal value on a debt or loan.\n\n"
    "Afterwards, you will be offered a breakdown of principal and interest.\n\n"
    "You provide the amount of the debt or loan, the annual interest percentage rate, the payment "
    "period, the total number of payments, and whether the payment is due at the beginning or end "
    "of the payment period.  The future value of the debt is assumed to be zero.";
constexpr const char* kCancelled = "Calculation Cancelled";
constexpr const char* kTooLongForTable =
    "This program can only display up to 60 years (720 monthly periods).";

std::string Money(double amount) { return FormatNumber(amount, Mask::Grouped); }

}  // namespace

std::optional<std::vector<std::string>> FindMonthlyPayment(Dialogs& dialogs) {
    FinanceDialogue dialogue(dialogs);
    if (!dialogue.Explain(kExplanation)) return std::nullopt;
    try {
        const double debt = dialogue.AskAmount("How much is the debt or loan?").value;
        // Zero does not cancel here, so a 0% loan can be computed.
        const double annualRate = dialogue.AskAnnualRate(
            "What is the annual percentage rate? \n\nIf 10% then enter 10.", false);
        const Answer months = dialogue.AskMonthCount("How many monthly payments will be made?");
        const PaymentTiming timing =
            dialogue.AskTiming("Will payments be made at the end of month?");

        const double rate = annualRate / 12.0;
        const int periods = static_cast<int>(months.value);
        const double payment = Finite(LoanPayment(debt, rate, periods, timing));
        // Total and interest come from the payment: 12 payments of 100 on a debt of 1,100 give a
        // total of 1,200 and 100 in interest.
        const double total = Finite(periods * payment);
        const double interest = total - debt;

        // The rate is shown from its fraction, so an entry of 0.5 without a "%" reads as 50
        // percent. The month count is echoed as typed, so "1,200" keeps its comma.
        const std::string summary =
            "Amount of Debt or Loan\t" + Money(debt) + "\n" +
            "Annual interest rate\t\t" + PlainNumber(annualRate * 100.0) + "%\n" +
            "Number of monthly payments\t" + months.typed + "\n" +
            "Payment type\t\t" +
            (timing == PaymentTiming::EndOfPeriod ? "Ending Period" : "Beginning Period") + "\n\n" +
            "RESULTS\n\n" +
            "The monthly payment is \t" + Money(payment) + " \n" +
            "Total interest on debt is \t" + Money(interest) + " \n" +
            "The total of all payments is \t" + Money(total) + " \n\n" +
            "Would you like a breakdown of the principal and " + "interest per period?";
        // No returns nothing, so the window stays out of table mode.
        if (!dialogue.AskYesNo(summary)) return std::nullopt;
        if (periods > kMostTableLines) dialogue.Show(kTooLongForTable);
        return AmortizationLines(rate, payment, periods, timing);
    } catch (const CalculationStopped& stop) {
        dialogue.ShowStopped(stop, kCancelled);
        return std::nullopt;
    }
}

}  // namespace qm::finance
