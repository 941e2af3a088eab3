// New-case values of the affidavit.
#pragma once

#include "case/affidavit_record.h"

namespace qm {

// Every value to its new-case value, every list emptied (and no longer held),
// both dates "January", "1st", "2004".
void ResetAffidavit(AffidavitRecord& affidavit);

}  // namespace qm
