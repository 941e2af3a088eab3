// The parties summary: who is the noncustodial and who the custodial
// parent, their roles in the lawsuit, whom the user represents and, with
// split custody on, how many children live with each party.
#pragma once

#include <string>

#include "case/case_record.h"
#include "dialogs/dialogs.h"

namespace qm {

// Gives an empty represented role "Petitioner" and an empty petitioner
// party "C" first, as the summary always does.
std::string ComposePartiesSummary(CaseRecord& caseRecord);

// Shows the summary in a message box without a title.
void ShowPartiesSummary(CaseRecord& caseRecord, Dialogs& dialogs);

}  // namespace qm
