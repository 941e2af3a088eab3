/*
 * Turns the two split custody obligations already stored in SplitCustody into the net support, its
 * text and the payer, and builds the texts shown from them. SplitSummaryText and SplitPayerLine
 * both read splitPayer, so SettleSplitObligations must run before them for current text.
 */
#include "case/split_custody_settlement.h"

#include <cmath>

#include "text/number_masks.h"

namespace qm {

void SettleSplitObligations(SplitCustody& split) {
    // Example: 120.50 custodial and 80.25 noncustodial give a net of 40.25 and the payer "C".
    split.splitNetSupport = std::fabs(split.splitSupportCustodial - split.splitSupportNoncustodial);
    split.splitNetSupportText = FormatNumber(split.splitNetSupport, Mask::Dollar);
    // Decided on the amount shown, so "$0.00" never names a payer.
    if (RoundHalfAway(split.splitNetSupport, 2) == 0) {
        split.splitPayer.clear();
    } else {
        // Equal obligations never reach here, since their difference rounds to zero; the strictly
        // larger obligation names the payer.
        split.splitPayer = split.splitSupportNoncustodial > split.splitSupportCustodial ? "NC" : "C";
    }
}

std::string SplitPayerLine(const CaseRecord& caseRecord, UnnamedPayer naming) {
    const std::string& payer = caseRecord.split.splitPayer;
    if (payer.empty()) return {};
    const Party party = payer == "NC" ? Party::NC : Party::C;
    std::string name = caseRecord.parent(party).name;
    if (name.empty()) {
        name = party == Party::NC ? "Noncustodial" : "Custodial";
        // Example: payer "C" with an empty name gives "Owed by Custodial", or "Owed by Custodial
        // Parent" with Long.
        if (naming == UnnamedPayer::Long) name += " Parent";
    }
    return "Owed by " + name;
}

std::string SplitSummaryText(const SplitCustody& split) {
    std::string text = "Noncustodial Child Support: " +
                       FormatNumber(split.splitSupportNoncustodial, Mask::Dollar) + "\n" +
                       "Custodial Child Support: " +
                       FormatNumber(split.splitSupportCustodial, Mask::Dollar) + "\n";
    // At most one of these three lines is added; a payer code other than "NC", "C" or empty adds
    // none of them.
    if (split.splitPayer == "NC") text += "Noncustodial owes: " + split.splitNetSupportText + "\n\n";
    if (split.splitPayer == "C") text += "Custodial owes: " + split.splitNetSupportText + "\n\n";
    if (split.splitPayer.empty()) text += "Child Support Cancels Out\n\n";
    text +=
        "This program is now in the SPLIT CUSTODY mode.\n\n"
        "Click the button UNSPLIT to end split custody calculations and forms.";
    return text;
}

}  // namespace qm
