// The filing status as the tax schedules know it: by the first two
// characters of the text ("Si", "He", "Se", "Jo").
#pragma once

#include <string>
#include <string_view>

namespace qm {

enum class FilingStatusKind { Single, HeadOfHouse, Separated, Joint, Unknown };

// The first two characters of a filing status text.
std::string FilingStatusCode(std::string_view filingStatus);

// The schedule a filing status uses. The legacy "1/2 Joint Status" of earlier
// years' client files is taxed as "Joint"; any other text is Unknown and
// leaves the values that depend on the status as they were.
FilingStatusKind ClassifyFilingStatus(std::string_view filingStatus);

}  // namespace qm
