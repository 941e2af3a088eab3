/*
 * Runs the Reverse command: it asks for confirmation, exchanges the two parents' data, runs a
 * calculation pass and the split custody refresh, then reports. With split custody on, both the
 * question and the report are skipped, but the exchange and the recalculation still run.
 */
#include "app/main_screen/reverse_parties.h"

#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"
#include "case/exchange_parents.h"
#include "case/split_custody_settlement.h"
#include "app/session/session.h"

namespace qm {
namespace {

constexpr const char* kReverseQuestion =
    "This option will reverse the Noncustodial and Custodial information.\n\n"
    "This is useful to create Child Support Worksheets for either scenario when it is unknown "
    "who will be the Noncustodial or Custodial parent.\n\n"
    "The Petitioner and Respondent will remain as Petitioner and Respondent\n\n"
    "Do you want to reverse this information?";

}  // namespace

ReverseOutcome ReverseParties(Session& session, Dialogs& dialogs) {
    ReverseOutcome outcome;
    const bool splitOn = session.caseRecord.split.isOn();
    // Declining leaves the record untouched and reversed false.
    if (!splitOn &&
        !dialogs.AskYesNo(kReverseQuestion, "Reversing Information", false, MessageIcon::Question)) {
        return outcome;
    }
    ExchangeParents(session.caseRecord);
    outcome.reversed = true;

    // Even the silent form recalculates: otherwise the support shown and the
    // results would still describe the parents before the exchange.
    outcome.pass = RunCalculationPass(session);
    const PassOutcome split = RefreshSplitCustody(session);
    // A completed main pass gives way to an incomplete split refresh, so the outcome reports a
    // step that did not complete whenever either one failed, preferring the main pass.
    if (outcome.pass.completed && !split.completed) outcome.pass = split;
    if (splitOn) return outcome;

    std::string message = "The information has been reversed!";
    // This is tested after the exchange, so a non-empty expense here belonged to the custodial
    // parent before.
    if (!session.caseRecord.parent(Party::NC).childCareExpense.empty()) {
        message += "\nWarning!  The noncustodial parent is now claiming child care expenses!";
    }
    dialogs.ShowMessage(message);
    return outcome;
}

}  // namespace qm
