// The new-case values of a whole case.
#pragma once

#include "case/case_record.h"

namespace qm {

// Sets every value of the case to its new-case default, except the options
// kept across cases (the weekly amount on Worksheet Form 1). The remembered
// lawyer and firm are the caller's to load.
void ResetToNewCase(CaseRecord& caseRecord);

}  // namespace qm
