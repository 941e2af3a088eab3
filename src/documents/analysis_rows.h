// The line forms of the Analysis: side-by-side rows with two right tabs,
// rule lines and override notes.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "documents/rtf_writer.h"

namespace qm::analysis {

// The reset a row's label begins with; without one the label follows the
// column tabs directly.
enum class LabelReset { None, Plain, FontFirst };

// "\pard" with right tabs at 5000 and 7500 twips: the two figure columns.
RtfWriter& Columns(RtfWriter& w);

// The label's reset and text.
RtfWriter& Label(RtfWriter& w, LabelReset reset, std::string_view label);

// The two figures of a row after its label, each after a tab, and "\par".
void Figures(RtfWriter& w, std::string_view noncustodial, std::string_view custodial);

// A whole row: the column tabs, the label and the two texts (escaped).
void Row(RtfWriter& w, LabelReset reset, std::string_view label, std::string_view noncustodial,
         std::string_view custodial);

// A row of two computed figures through the column format.
void FigureRow(RtfWriter& w, LabelReset reset, std::string_view label, double noncustodial, double custodial);

// A row of one result field for both parents.
void ResultRow(RtfWriter& w, LabelReset reset, std::string_view label, const CalcResults& results,
               ResultValue PartyResults::*field);

// A row of two typed entries through the column format.
void EntryRow(RtfWriter& w, std::string_view label, std::string_view noncustodial, std::string_view custodial);

// 68 underscores and "\par".
void RuleLine(RtfWriter& w);

// How an override note is written: after the usual reset or not, and as a
// line of its own or continuing the text.
struct NoteForm {
    bool reset = false;
    bool ownLine = true;
};

// A note per parent whose override of the value is entered.
void OverrideNotes(RtfWriter& w, const CaseRecord& caseRecord, std::string TaxOverrides::*field, NoteForm form,
                   std::string_view noncustodialNote, std::string_view custodialNote);

}  // namespace qm::analysis
