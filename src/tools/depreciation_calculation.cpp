/*
 * Runs the depreciation dialogue. It shows the explanation, asks for the cost, the end-of-life
 * value, the life in months and a year within it, then shows all three methods for that year. A
 * CalculationStopped raised during the questions or the work is caught and handed to ShowStopped
 * with kCancelled. The life is asked in months but worked in whole years rounded up.
 */
#include <cmath>
#include <string>

#include "text/number_masks.h"
#include "tools/depreciation.h"
#include "tools/finance_calculations.h"
#include "tools/finance_dialogue.h"

namespace qm::finance {
namespace {

constexpr const char* kExplanation =
    "ASSET DEPRECIATION (DDB METHOD, STRAIGHT LINE, SUM OF YEARS)\n\n"
    "This program returns the depreciation of an asset using the Double Declining Balance "
    "method, Straight Line depreciation and the 'Sum-Of-Years' method. \n\n"
    "You will need to provide the initial cost, the salvage value at the end of the asset's "
    "useful life, the total life of the asset in years, "
    "and the period for which the depreciation is calculated, also in years.";
constexpr const char* kCancelled = "Calculation cancelled";
constexpr const char* kLifePrompt = "What's the asset's useful life in months?";
constexpr const char* kLifeTooShort = "Asset life must be a year or more.";
constexpr const char* kLifeTooLong = "Asset life cannot be more than 1,200 months (100 years).";
constexpr const char* kSalvageAboveCost =
    "The value at end of life cannot be more than the initial cost.";

// Grouped mask: 1234.5 shows as "1,234.50".
std::string Money(double amount) { return FormatNumber(amount, Mask::Grouped); }

// The life in months, asked again while it is under a year (or beyond what
// the calculator works with); zero or Cancel ends the calculation, so the
// question never traps the user.
Answer AskLifeMonths(FinanceDialogue& dialogue) {
    Answer months = dialogue.AskNumber(kLifePrompt, true);
    // Answers below 12 months or above kMostMonths are asked again, each time with the message
    // that fits the side it missed on.
    while (months.value < 12.0 || months.value > kMostMonths) {
        dialogue.Show(months.value < 12.0 ? kLifeTooShort : kLifeTooLong);
        months = dialogue.AskNumber(kLifePrompt, true);
    }
    return months;
}

// The year, taken as a whole number and asked again until it lies within
// the life; an answer that is not a number (Cancel included) ends the
// calculation.
int AskYear(FinanceDialogue& dialogue, int lifeYears) {
    const std::string range =
        "You must enter at least 1 but not more than " + std::to_string(lifeYears) + " years.";
    // The answer is rounded half away from zero, so 2.5 becomes year 3.
    double year = std::round(dialogue.AskNumber("Enter year for depreciation calculation.\n\n" + range,
                                                false).value);
    // Asked again until the rounded year lies between 1 and the life in years.
    while (year < 1.0 || year > lifeYears) {
        dialogue.Show(range);
        year = std::round(dialogue.AskNumber("Enter year for depreciation calculation.\n\n" + range,
                                             false).value);
    }
    return static_cast<int>(year);
}

}  // namespace

void FindDepreciation(Dialogs& dialogs) {
    FinanceDialogue dialogue(dialogs);
    // If the explanation is declined, the function returns before any question.
    if (!dialogue.Explain(kExplanation)) return;
    try {
        const Answer cost = dialogue.AskAmount("What's the initial cost of the asset?");
        const Answer salvage =
            dialogue.AskAmount("Enter the asset's value at end of its life.", false);
        // An end-of-life value equal to the cost is accepted and gives zero depreciation.
        if (salvage.value > cost.value) Stop(StopReason::Rejected, kSalvageAboveCost);
        const Answer months = AskLifeMonths(dialogue);
        // Partial years round up: 30 months give a life of 3 years, while 12 months give 1.
        const int lifeYears = static_cast<int>(std::ceil(months.value / 12.0));
        const int year = AskYear(dialogue, lifeYears);

        const double ddb =
            Finite(DoubleDecliningDepreciation(cost.value, salvage.value, lifeYears, year));
        const double straight = Finite(StraightLineDepreciation(cost.value, salvage.value, lifeYears));
        const double sumOfYears =
            Finite(SumOfYearsDepreciation(cost.value, salvage.value, lifeYears, year));
        const std::string y = std::to_string(year);
        // The inputs are shown as the user typed them; only the computed amounts go through the
        // mask.
        dialogue.Show("Depreciation of Assets\n\n"
                      "Initial Cost:           " + cost.typed + " \n" +
                      "End of life value:    " + salvage.typed + " \n" +
                      "Useful life (months): " + months.typed + " \n\n" +
                      "Double declining balance method for year " + y + " is  $" + Money(ddb) +
                      ".\n\n" +
                      "Straight line depreciation is $" + Money(straight) + " per year.\n\n" +
                      "Sum-of-years depreciation for year " + y + " is $" + Money(sumOfYears) + ".");
    } catch (const CalculationStopped& stop) {
        dialogue.ShowStopped(stop, kCancelled);
    }
}

}  // namespace qm::finance
