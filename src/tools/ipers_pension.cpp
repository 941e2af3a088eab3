/*
 * Runs the IPERS helper for one parent as a chain of message and input boxes. It shows an
 * introduction, asks for covered wages that may raise the parent's wage income, asks for a
 * percentage, and writes the pension amount into the parent's record. The text builders supply
 * each box's words by party, and IpersOutcome tells the caller which fields changed. Leaving an
 * input box empty ends the helper with whatever was already written.
 */
#include "tools/ipers_pension.h"

#include "text/amount_text.h"
#include "text/number_masks.h"

namespace qm {
namespace {

// Every party other than NC reads as custodial.
std::string PartyWord(Party party) { return party == Party::NC ? "Noncustodial" : "Custodial"; }

constexpr const char* kDefaultPercentage = "3.70";

}  // namespace

std::string IpersTitle(Party party) {
    return std::string(party == Party::NC ? "NONCUSTODIAL" : "CUSTODIAL") +
           " IPERS - MANDATORY PENSION";
}

std::string IpersIntroduction(Party party) {
    return "This function allows the program to calculate the Mandatory Pension amount for IPERS "
           "employees.  These employees fall into three classes:\n\n"
           "     Class 1 - Common IPERS\n"
           "                    (Teachers, Court Clerks, etc - most common)\n\n"
           "     Class 2 - Protection Occupation\n"
           "                    (Fire and Police Personnel)\n\n"
           "     Class 3 - Sheriffs / Deputy Sheriffs / Airport Firefighters\n\n" +
           PartyWord(party) + " wages will be used to determine the mandatory pension.\n\nProceed?";
}

std::string IpersWagesPrompt(Party party) {
    return "Enter the amount of " + PartyWord(party) +
           " wages covered under IPERS.\n\nDo NOT enter comma's, dollar signs or negative numbers!";
}

std::string IpersPercentagePrompt() {
    return "Enter the percentage of wages to be considered.\n\n"
           "Common percentages for each group:\n\n"
           "     Class 1 - Common IPERS\n"
           "                   (Teachers, etc. - most common) - 3.70%\n\n"
           "     Class 2 - Protection Occupation\n"
           "                  (Fire/Police) - 6.04%\n\n"
           "     Class 3 - Sheriff / Deputy Sheriff\n"
           "                   and Airport Firefighters - 5.37%\n\n"
           "The most common percentage of 3.70% is entered below and you may change this as "
           "needed.\n\n"
           "Enter percentages (such as 3.70) without the percent sign.";
}

std::string IpersIncomeUpdatedMessage(Party party) {
    return party == Party::NC ? "Income for the Noncustodial parent has been updated"
                              : "Income for the Custodial parent has been updated.";
}

IpersOutcome CalculateIpersPension(ParentInputs& parent, Dialogs& dialogs, Party party) {
    IpersOutcome outcome;
    // Declining the introduction returns an outcome with every flag false.
    if (!dialogs.AskYesNo(IpersIntroduction(party), IpersTitle(party), false)) return outcome;

    std::string wagesText;
    for (;;) {
        // The box is filled with the current wage income. Answers containing a comma or "$" are
        // refused and asked again, so "35,000" never reaches LeadingNumber.
        wagesText = dialogs.AskText(IpersWagesPrompt(party), {}, parent.wageIncome);
        if (wagesText.empty()) return outcome;
        if (wagesText.find_first_of(",$") == std::string::npos) break;
        dialogs.ShowMessage(kIpersCommasMessage);
    }
    const double coveredWages = LeadingNumber(wagesText);
    if (coveredWages <= 0) {
        // Ends quietly, and the parent stays marked as the helper always left it.
        outcome.markStays = true;
        return outcome;
    }
    // Wage income is only raised, never lowered: an income of "30000" with covered wages of 35000
    // becomes 35000, while covered wages of 25000 leave it alone.
    if (LeadingNumber(parent.wageIncome) < coveredWages) {
        parent.wageIncome = FormatNumber(coveredWages, Mask::Plain);
        outcome.wageRaised = true;
        dialogs.ShowMessage(IpersIncomeUpdatedMessage(party));
    }

    double percentage = 0;
    for (;;) {
        const std::string answer = dialogs.AskText(IpersPercentagePrompt(), {}, kDefaultPercentage);
        if (answer.empty()) return outcome;
        percentage = LeadingNumber(answer);
        // 15.3 itself is accepted. An answer of 20 shows the too-large message and 0 the
        // not-positive one, and each is followed by the box again.
        if (percentage > kIpersMaximumPercentage) {
            dialogs.ShowMessage(kIpersTooLargeMessage);
        } else if (percentage <= 0) {
            dialogs.ShowMessage(kIpersNotPositiveMessage);
        } else {
            break;
        }
    }
    // Wages of 40000 at 3.70 give 40000 × 3.70 / 100 = 1480.
    parent.mandatoryPension = FormatNumber(coveredWages * percentage / 100.0, Mask::Plain);
    outcome.pensionWritten = true;
    outcome.markStays = true;
    return outcome;
}

}  // namespace qm
