// A head-of-household custodial parent with 30,000 of wages, two children and
// 5,000 of child care, beside a noncustodial parent with 52,000 of wages:
// under the 2004 law part of the custodial parent's child tax credit is
// refunded.
#pragma once

#include "case/case_record.h"

namespace qm::testing {

inline void FillRefundableCreditCase(CaseRecord& record) {
    record.parent(Party::NC).wageIncome = "52000.00";
    ParentInputs& c = record.parent(Party::C);
    c.filingStatus = "Head of House";
    c.wageIncome = "30000.00";
    c.taxDependentChildren = "2";
    c.eicChildren = "2";
    c.childCareExpense = "5000.00";
    c.childrenInChildCare = "2";
    record.childrenForSupport = "2";
}

}  // namespace qm::testing
