// The parties summary: who is the noncustodial and who the custodial parent,
// each with the role in the lawsuit, whom the user represents, and with split
// custody how many children live with each. Shown from the column headings of
// parent pairs, after Reverse and after opening a client file.
#pragma once

#include <string>

#include "case/case_record.h"
#include "case/dialogs.h"

namespace qm {

// The summary's text. Sets an empty represented role to "Petitioner" and an
// empty petitioner party to "C" first, as every command leading to the
// documents does.
std::string PartiesSummaryText(CaseRecord& caseRecord);

// Shows the summary in a message box without a title.
void ShowPartiesSummary(CaseRecord& caseRecord, Dialogs& dialogs);

}  // namespace qm
