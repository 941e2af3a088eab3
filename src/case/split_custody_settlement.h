// Split custody in the record: settling the two obligations into the net
// support and its payer, and the texts that describe them.
#pragma once

#include <string>

#include "case/case_record.h"

namespace qm {

// Net support (the absolute difference of the two obligations), its
// "$##,##0.00" text and the payer: "NC" or "C" for the larger obligation,
// "" when they are equal to the cent.
void SettleSplitObligations(SplitCustody& split);

// The message that closes a successful start: both obligations, who owes
// the difference (or that support cancels out) and how to end split custody.
std::string SplitSummaryText(const SplitCustody& split);

// How the payer line names a parent whose name is empty: "Custodial" after a
// change, "Custodial Parent" when the main screen becomes active again.
enum class UnnamedPayer { Short, Long };

// "Owed by " + the payer's name, or "" when the obligations cancel out.
std::string SplitPayerLine(const CaseRecord& caseRecord, UnnamedPayer naming);

}  // namespace qm
