/*
 * Starts and ends split custody mode. StartSplitCustody refuses to start unless the visitation
 * band is "0 to 127" and lowers the support children count to one. It then asks for each parent's
 * children, repeating each question until it gets a whole number or an empty answer; an empty
 * answer cancels. On success it stores both counts, computes the split obligations, copies the net
 * support and payer line to the display, and renames the button "UNSPLIT", which the hover table
 * treats as Split. EndSplitCustody clears the mode and the payer line and then runs an ordinary
 * pass.
 */
#include "app/main_screen/split_custody_commands.h"

#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"
#include "case/split_custody_settlement.h"
#include "text/amount_text.h"
#include "text/fixed_columns.h"
#include "app/session/session.h"

namespace qm {
namespace {

constexpr double kMostChildren = 15;

std::string NameOr(const std::string& name, const char* unnamed) {
    return name.empty() ? std::string(unnamed) : name;
}

// A count of children is a whole number: "2.5" or "2 kids" would be kept and
// printed beside a support figure computed for another count.
constexpr const char* kWholeNumberWanted =
    "Please enter the number of children as a whole number (ie 2 and not 2.5).";

// The digits of a whole-number answer without leading zeros; empty when the
// answer (spaces around it aside) is anything else.
std::string WholeNumberOf(const std::string& answer) {
    const std::string digits = TrimSpaces(answer);
    // Only digits are accepted: " 03 " gives "3" and "000" gives "0", while "2.5" or "-1" give an
    // empty string.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return {};
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// Refusals common to both questions, with their message; true when the
// answer is a count of children.
bool IsCountOfChildren(const std::string& answer, Dialogs& dialogs) {
    // A zero leading number is refused first with its own message, so only a nonzero answer
    // reaches the whole-number check; "2.5" passes here and is refused below.
    if (LeadingNumber(answer) == 0) {
        dialogs.ShowMessage("Please enter a number");
        return false;
    }
    if (WholeNumberOf(answer).empty()) {
        dialogs.ShowMessage(kWholeNumberWanted);
        return false;
    }
    return true;
}

}  // namespace

SplitStartOutcome StartSplitCustody(Session& session, Dialogs& dialogs) {
    CaseRecord& c = session.caseRecord;
    SplitStartOutcome outcome;
    if (c.visitationBand != "0 to 127") {
        dialogs.ShowMessage(
            "Sorry.  We are currently unable to perform the split custoday calculation when a "
            "parent has extraordinary visitation days.");
        outcome.status = SplitStartStatus::refusedForVisitation;
        return outcome;
    }
    // For example, four children for support become "1", and this flag lets a cancel recalculate
    // for the reduced count.
    const bool childrenReduced = LeadingNumber(c.childrenForSupport) > 1;
    if (childrenReduced) {
        c.childrenForSupport = "1";
        dialogs.ShowMessage(
            "The number of children considered for support may need to be reset if you leave the "
            "SPLIT CUSTODY mode.");
    }

    // Every cancel turns split mode off, and a pass runs only when the count was lowered above.
    const auto cancel = [&] {
        c.split.splitMode = 0;
        // The support shown must follow the reduced number of children.
        if (childrenReduced) outcome.pass = RunCalculationPass(session);
        outcome.status = SplitStartStatus::cancelled;
        return outcome;
    };

    const std::string firstQuestion =
        "Split Custody\n\n"
        "This feature allows you to quickly determine split custody calculations and prepare a "
        "special Child Support Worksheet.\n\n"
        "In the field below, enter the number of children as a number (ie 1 and not 'One').\n\n"
        "How many children will " +
        NameOr(c.parent(Party::NC).name, "the Noncustodial parent") + " have?";
    std::string withNoncustodial;
    for (;;) {
        c.split.splitMode = 2;
        withNoncustodial = dialogs.AskText(firstQuestion);
        if (withNoncustodial.empty()) return cancel();
        if (!IsCountOfChildren(withNoncustodial, dialogs)) continue;
        // The fifteen-child limit is checked for this first answer only.
        if (LeadingNumber(withNoncustodial) > kMostChildren) {
            dialogs.ShowMessage(
                "Wow! That seems like a lot of kids!\n"
                "Sorry, this program can only handle 15 children or less.");
        } else {
            break;
        }
    }

    const std::string secondQuestion =
        "How many children will " + NameOr(c.parent(Party::C).name, "the Custodial parent") +
        " have?";
    std::string withCustodial;
    for (;;) {
        withCustodial = dialogs.AskText(secondQuestion);
        if (withCustodial.empty()) return cancel();
        if (IsCountOfChildren(withCustodial, dialogs)) break;
    }

    // The counts are stored as WholeNumberOf returns them, so "07" is kept as "7".
    c.split.childrenWithNoncustodialParent = WholeNumberOf(withNoncustodial);
    c.split.childrenWithCustodialParent = WholeNumberOf(withCustodial);
    // Both counts must be stored first; the display lines below are read from c.split after this
    // call.
    outcome.pass = ComputeSplitObligations(session);
    session.display.supportAmountText = c.split.splitNetSupportText;
    session.display.payerLine = SplitPayerLine(c, UnnamedPayer::Short);
    // The payer line is shown only when SplitPayerLine returned text.
    session.display.payerLineVisible = !session.display.payerLine.empty();
    dialogs.ShowMessage(SplitSummaryText(c.split));
    session.display.splitButtonCaption = "UNSPLIT";
    c.split.splitMode = 2;
    outcome.status = SplitStartStatus::started;
    return outcome;
}

PassOutcome EndSplitCustody(Session& session) {
    session.caseRecord.split.splitMode = 0;
    session.display.splitButtonCaption = "Split";
    session.display.payerLine.clear();
    session.display.payerLineVisible = false;
    return RunCalculationPass(session);
}

}  // namespace qm
