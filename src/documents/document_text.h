// Texts every document prints the same way: amounts, the weekly amount and
// the exhibit note. The parties' names and roles are in document_parties.h.
// All are plain text; the RTF writer escapes them.
#pragma once

#include <string>

#include "case/case_record.h"
#include "documents/document_parties.h"

namespace qm {

std::string Dollar(double value);   // "$1,234.56"
std::string Grouped(double value);  // "1,234.56"
std::string Less(double value);     // "<1,234.56>", an amount taken off

// The weekly amount of a monthly one: twelve months over 52 weeks.
double WeeklyAmount(double monthly);

// "Petitioner's Exhibit 3" when an exhibit number is entered and the user
// represents the petitioner or the respondent; empty otherwise.
std::string ExhibitNote(const FormsInfo& forms);

}  // namespace qm
