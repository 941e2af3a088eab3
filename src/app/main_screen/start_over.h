// The "Start Over" command.
#pragma once

#include "app/session/session.h"
#include "calc/calculation_pass.h"
#include "dialogs/dialogs.h"

namespace qm {

struct StartOverOutcome {
    bool reset = false;  // false: the user answered No, nothing changed
    PassOutcome pass;
};

// "All information will be erased!": asked before the case on screen gives
// way to a new one (Start Over, or a file opened over unsaved work). No, the
// answer that keeps the work, is the default.
bool ConfirmClearingCase(Dialogs& dialogs);

// Confirmation (No by default), then the reset.
StartOverOutcome StartOver(Session& session, Dialogs& dialogs);

}  // namespace qm
