// Reading numbers out of the texts the case holds.
#pragma once

#include <string_view>

namespace qm {

// The leading-number rule of amount and count fields: leading blanks are
// skipped, then digits with at most one decimal point are read up to the
// first other character. No sign is read: "-5" and "abc" are 0.
double LeadingNumber(std::string_view text);

// The affidavit's "number in a text": like LeadingNumber, but an optional
// sign before the digits is read ("-12.50" is -12.5).
double SignedLeadingNumber(std::string_view text);

// An override is in force unless its text is empty; blanks force 0.
inline bool IsOverridden(std::string_view overrideText) { return !overrideText.empty(); }

}  // namespace qm
