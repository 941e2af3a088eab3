/*
 * Turns split custody on and off for the open case. StartSplitCustody refuses cases with
 * extraordinary visitation and reduces the children considered for support to one. It then asks
 * how many children each parent will have, re-asking after answers it cannot use. An empty answer
 * cancels at either question. With both answers it computes both obligations, puts the net amount
 * and the payer on the main screen, and shows a summary. EndSplitCustody turns the mode off,
 * clears the payer line and runs one ordinary pass.
 */
#include "app/split_custody_commands.h"

#include "app/session_pass.h"
#include "app/split_custody_refresh.h"
#include "case/split_custody_settlement.h"
#include "text/amount_text.h"
#include "app/session.h"

namespace qm {
namespace {

// Highest child count accepted for the noncustodial parent. A count of 16 is refused and the
// question is asked again.
constexpr double kMostChildren = 15;

std::string NameOr(const std::string& name, const char* unnamed) {
    return name.empty() ? std::string(unnamed) : name;
}

}  // namespace

SplitStartOutcome StartSplitCustody(Session& session, Dialogs& dialogs) {
    CaseRecord& c = session.caseRecord;
    SplitStartOutcome outcome;
    // Split custody is offered only for the "0 to 127" visitation band; any other band stops
    // before anything is changed.
    if (c.visitationBand != "0 to 127") {
        dialogs.ShowMessage(
            "Sorry.  We are currently unable to perform the split custoday calculation when a "
            "parent has extraordinary visitation days.");
        outcome.status = SplitStartStatus::refusedForVisitation;
        return outcome;
    }
    // For example, "3" becomes "1". The count is not put back on cancel or by EndSplitCustody,
    // which is why the user is warned.
    const bool childrenReduced = LeadingNumber(c.childrenForSupport) > 1;
    if (childrenReduced) {
        c.childrenForSupport = "1";
        dialogs.ShowMessage(
            "The number of children considered for support may need to be reset if you leave the "
            "SPLIT CUSTODY mode.");
    }

    // Each cancel path clears the mode; a pass runs only when the children count was changed,
    // because otherwise the displayed amount is still current.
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
        // Set on every pass through the loop while the user is still being asked.
        c.split.splitMode = 2;
        withNoncustodial = dialogs.AskText(firstQuestion);
        if (withNoncustodial.empty()) return cancel();
        const double count = LeadingNumber(withNoncustodial);
        // An answer whose leading number is 0 is refused, for example a count written as a word.
        if (count == 0) {
            dialogs.ShowMessage("Please enter a number");
        } else if (count > kMostChildren) {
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
        // Accepted once its leading number is nonzero.
        if (LeadingNumber(withCustodial) != 0) break;
        dialogs.ShowMessage("Please enter a number");
    }

    // Stored as typed, not as the parsed number; ComputeSplitObligations uses these strings as
    // childrenForSupport.
    c.split.childrenWithNoncustodialParent = withNoncustodial;
    c.split.childrenWithCustodialParent = withCustodial;
    outcome.pass = ComputeSplitObligations(session);
    // The net amount replaces the single support amount computed before.
    session.display.supportAmountText = c.split.splitNetSupportText;
    session.display.payerLine = SplitPayerLine(c, UnnamedPayer::Short);
    session.display.payerLineVisible = !session.display.payerLine.empty();
    // Shown only after the display has been updated, so the summary is read beside the new
    // figures.
    dialogs.ShowMessage(SplitSummaryText(c.split));
    session.display.splitButtonCaption = "UNSPLIT";
    c.split.splitMode = 2;
    outcome.status = SplitStartStatus::started;
    return outcome;
}

PassOutcome EndSplitCustody(Session& session) {
    // The children count reduced by StartSplitCustody is left as it is.
    session.caseRecord.split.splitMode = 0;
    session.display.splitButtonCaption = "Split";
    session.display.payerLine.clear();
    session.display.payerLineVisible = false;
    // An ordinary pass now, with no split passes, refills the amount for the case.
    return RunCalculationPass(session);
}

}  // namespace qm
