// The line forms of the Analysis: side-by-side rows with two right tabs,
// rule lines and override notes.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_results.h"

namespace qm::analysis {

// Right tabs at 5000 and 7500 twips: the two figure columns.
inline constexpr const char* kTwoColumns = "\\pard \\tqr\\tx5000\\tqr\\tx7500";

// "\pard" with the column tabs, the label (which ends in "\tab "), the two
// texts and "\par"; the texts are inserted as given.
std::string Row(std::string_view label, std::string_view noncustodial, std::string_view custodial);

// A row of two computed figures through the column format.
std::string FigureRow(std::string_view label, double noncustodial, double custodial);

// A row of one result field for both parents.
std::string ResultRow(std::string_view label, const CalcResults& results,
                      ResultValue PartyResults::*field);

// A row of two typed entries through the column format, escaped for RTF.
std::string EntryRow(std::string_view label, std::string_view noncustodial,
                     std::string_view custodial);

// A piece of the text followed by CR LF.
std::string Line(std::string_view text);

// 68 underscores and "\par".
std::string RuleLine();

}  // namespace qm::analysis
