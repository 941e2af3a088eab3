/*
 * Writes the Analysis line forms. Each row starts a paragraph with right tabs at 5000 and 7500
 * twips, writes its label after the chosen reset, and then places the noncustodial and custodial
 * figures at the two tabs. FigureRow and EntryRow pass numbers or typed entries through
 * FormatColumn first. ResultRow reads one PartyResults field for both parents through a member
 * pointer. OverrideNotes writes a note for each parent whose override is entered, always
 * noncustodial first.
 */
#include "documents/analysis_rows.h"

#include "documents/analysis_columns.h"
#include "text/amount_text.h"

namespace qm::analysis {

RtfWriter& Columns(RtfWriter& w) { return w.Paragraph(TabStops().Right(5000).Right(7500)); }

RtfWriter& Label(RtfWriter& w, LabelReset reset, std::string_view label) {
    switch (reset) {
        // With no reset, the label continues straight after the tab definitions of Columns.
        case LabelReset::None: return w.AdjoinedText(label);
        case LabelReset::Plain: return w.Reset().Text(label);
        case LabelReset::FontFirst: return w.FontReset().Text(label);
    }
    // Only an enum value outside the three cases reaches this line; it writes nothing.
    return w;
}

void Figures(RtfWriter& w, std::string_view noncustodial, std::string_view custodial) {
    w.Tab().Value(noncustodial).Tab().Value(custodial).Par().EndLine();
}

void Row(RtfWriter& w, LabelReset reset, std::string_view label, std::string_view noncustodial,
         std::string_view custodial) {
    Label(Columns(w), reset, label);
    Figures(w, noncustodial, custodial);
}

void FigureRow(RtfWriter& w, LabelReset reset, std::string_view label, double noncustodial, double custodial) {
    Row(w, reset, label, FormatColumn(noncustodial), FormatColumn(custodial));
}

void ResultRow(RtfWriter& w, LabelReset reset, std::string_view label, const CalcResults& results,
               ResultValue PartyResults::*field) {
    // The same member pointer is applied to both parents, so a row can never mix two different
    // fields.
    FigureRow(w, reset, label, results.of(Party::NC).*field, results.of(Party::C).*field);
}

void EntryRow(RtfWriter& w, std::string_view label, std::string_view noncustodial, std::string_view custodial) {
    // Typed entries always follow the tabs directly, with no reset.
    Row(w, LabelReset::None, label, FormatColumn(noncustodial), FormatColumn(custodial));
}

void RuleLine(RtfWriter& w) { w.Text(std::string(68, '_')).Par().EndLine(); }

void OverrideNotes(RtfWriter& w, const CaseRecord& caseRecord, std::string TaxOverrides::*field, NoteForm form,
                   std::string_view noncustodialNote, std::string_view custodialNote) {
    for (const auto& [party, note] : {std::pair{Party::NC, noncustodialNote}, std::pair{Party::C, custodialNote}}) {
        // A parent whose override is not entered gets no text at all, so neither, one or both
        // notes may appear.
        if (!IsOverridden(caseRecord.overridesOf(party).*field)) continue;
        if (form.reset) w.Reset();
        w.Text(note);
        // When ownLine is false, the note runs into whatever text is written next.
        if (form.ownLine) w.Par().EndLine();
    }
}

}  // namespace qm::analysis
