/*
 * Classifies filing status text by its first two characters, testing the legacy half-joint text in
 * full first, since its first two characters match none of the codes.
 */
#include "calc/filing_status.h"

namespace qm {

namespace {
constexpr std::string_view kLegacyHalfJoint = "1/2 Joint Status";
}  // namespace

std::string FilingStatusCode(std::string_view filingStatus) {
    // Text shorter than two characters comes back whole, so empty text classifies as Unknown.
    return std::string(filingStatus.substr(0, 2));
}

FilingStatusKind ClassifyFilingStatus(std::string_view filingStatus) {
    if (filingStatus == kLegacyHalfJoint) return FilingStatusKind::Joint;
    const std::string code = FilingStatusCode(filingStatus);
    if (code == "Si") return FilingStatusKind::Single;
    if (code == "He") return FilingStatusKind::HeadOfHouse;
    if (code == "Se") return FilingStatusKind::Separated;
    if (code == "Jo") return FilingStatusKind::Joint;
    return FilingStatusKind::Unknown;
}

}  // namespace qm
