// The reset that Start Over and the opening of a client file perform.
#pragma once

#include "app/session/session.h"
#include "calc/calculation_pass.h"

namespace qm {

// Sets every value of the case to its new-case default, forgets the last
// affidavit's total assets and the payer line, reloads the remembered lawyer
// and firm from the data folder and runs one pass.
PassOutcome ResetCase(Session& session);

}  // namespace qm
