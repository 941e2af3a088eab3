#include "case/case_record.h"

namespace qm {

CaseRecord::CaseRecord() {
    // The custodial parent starts with one child and as head of household.
    ParentInputs& custodial = parent(Party::C);
    custodial.taxDependentChildren = "1";
    custodial.eicChildren = "1";
    custodial.filingStatus = "Head of House";
}

}  // namespace qm
