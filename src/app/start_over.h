// The "Start Over" command.
#pragma once

#include "app/session.h"
#include "calc/calculation_pass.h"
#include "dialogs/dialogs.h"

namespace qm {

struct StartOverOutcome {
    bool reset = false;  // false: the user answered No, nothing changed
    PassOutcome pass;
};

// Confirmation (No by default), then the reset.
StartOverOutcome StartOver(Session& session, Dialogs& dialogs);

}  // namespace qm
