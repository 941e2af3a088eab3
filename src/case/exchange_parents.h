// Exchanging the noncustodial and the custodial parent in the record.
#pragma once

#include "case/case_record.h"

namespace qm {

// The exchange itself: every value of the two parents' blocks, the forms
// information's party details and the petitioner party. No pass, no message.
void ExchangeParents(CaseRecord& caseRecord);

}  // namespace qm
