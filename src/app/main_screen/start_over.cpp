/*
 * Asks before clearing the case, with No as the default, and only on Yes resets the case and
 * empties and hides the on-screen payer line.
 */
#include "app/main_screen/start_over.h"

#include "app/session/reset_case.h"
#include "app/session/session.h"

namespace qm {

bool ConfirmClearingCase(Dialogs& dialogs) {
    return dialogs.AskYesNo("All information will be erased!\n\nDo you want to continue ?",
                            "CLEARING ALL INFORMATION!", false, MessageIcon::Critical);
}

StartOverOutcome StartOver(Session& session, Dialogs& dialogs) {
    StartOverOutcome outcome;
    // On No the default outcome is returned: reset stays false and the pass is untouched.
    if (!ConfirmClearingCase(dialogs)) return outcome;
    outcome.reset = true;
    outcome.pass = ResetCase(session);
    session.display.payerLine.clear();
    session.display.payerLineVisible = false;
    return outcome;
}

}  // namespace qm
