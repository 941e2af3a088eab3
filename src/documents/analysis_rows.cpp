#include "documents/analysis_rows.h"

#include "documents/analysis_columns.h"
#include "documents/rtf_text.h"

namespace qm::analysis {

std::string Row(std::string_view label, std::string_view noncustodial,
                std::string_view custodial) {
    std::string row = kTwoColumns;
    row += label;
    row += noncustodial;
    row += "\\tab ";
    row += custodial;
    row += "\\par";
    row += kCrLf;
    return row;
}

std::string FigureRow(std::string_view label, double noncustodial, double custodial) {
    return Row(label, FormatColumn(noncustodial), FormatColumn(custodial));
}

std::string ResultRow(std::string_view label, const CalcResults& results,
                      ResultValue PartyResults::*field) {
    return FigureRow(label, results.of(Party::NC).*field, results.of(Party::C).*field);
}

std::string EntryRow(std::string_view label, std::string_view noncustodial,
                     std::string_view custodial) {
    return Row(label, RtfEscape(FormatColumn(noncustodial)), RtfEscape(FormatColumn(custodial)));
}

std::string Line(std::string_view text) { return std::string(text) + kCrLf; }

std::string RuleLine() { return std::string(68, '_') + "\\par" + kCrLf; }

}  // namespace qm::analysis
