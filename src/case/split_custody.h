// Split custody: each parent keeps some of the children, so each owes the
// other guideline support; the inputs are kept with the case, the results
// for the documents.
#pragma once

#include <string>

#include "case/result_value.h"

namespace qm {

struct SplitCustody {
    // 0 off, 2 on; 1 (from older client files) also counts as on. Unset until
    // split custody was first started or a file gave a value.
    ResultValue splitMode;
    std::string childrenWithCustodialParent;     // as typed
    std::string childrenWithNoncustodialParent;  // as typed

    double splitSupportNoncustodial = 0;
    double splitSupportCustodial = 0;
    double splitPercentageNoncustodial = 0;
    double splitPercentageCustodial = 0;
    double splitNetSupport = 0;
    std::string splitNetSupportText = "0";
    std::string splitPayer;  // "NC", "C" or empty

    bool isOn() const {
        const double m = splitMode;
        return m == 1 || m == 2;
    }

    bool operator==(const SplitCustody&) const = default;
};

}  // namespace qm
