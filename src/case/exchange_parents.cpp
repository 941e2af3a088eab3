#include "case/exchange_parents.h"

#include <array>
#include <utility>

#include "case/forms_info_ops.h"

namespace qm {
namespace {

template <typename T>
void SwapPair(std::array<T, 2>& pair) {
    std::swap(pair[0], pair[1]);
}

}  // namespace

void ExchangeParents(CaseRecord& caseRecord) {
    SwapPair(caseRecord.parents);
    SwapPair(caseRecord.overrides);

    // The school district belongs to the column: the surtax is chosen for
    // whoever is the noncustodial (or custodial) parent.
    AdditionalCredits& nc = caseRecord.creditsOf(Party::NC);
    AdditionalCredits& c = caseRecord.creditsOf(Party::C);
    std::swap(nc.additionalFederalCredit, c.additionalFederalCredit);
    std::swap(nc.additionalStateCredit, c.additionalStateCredit);
    std::swap(nc.dependentsAge17AndOlder, c.dependentsAge17AndOlder);

    AffidavitRecord& affidavit = caseRecord.affidavit;
    SwapPair(affidavit.attorneyRetainerFee);
    SwapPair(affidavit.disabilityUnemploymentInsurance);
    SwapPair(affidavit.otherDeductions);

    ExchangeParties(caseRecord.forms);
}

}  // namespace qm
