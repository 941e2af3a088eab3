/*
 * Builds the cover page's RTF text in one RtfWriter pass from the case's forms info. It writes the
 * court caption naming both parents, the worksheet title and submitting sentence for the
 * represented side, and the attorney's block with optional fax and copy-to lines. The petitioner
 * comes from the forms info, and the respondent is always the other party.
 */
#include "documents/cover_page.h"

#include "case/forms_info_ops.h"
#include "documents/document_parties.h"
#include "documents/rtf_writer.h"
#include "text/upper_case_text.h"

namespace qm {

std::string ComposeCoverPage(const DocumentInput& input) {
    const CaseRecord& c = input.caseRecord;
    const FormsInfo& f = c.forms;
    const Party petitioner = PetitionerOf(f);
    const std::string& petitionerName = c.parent(petitioner).name;
    const std::string& respondentName = c.parent(Other(petitioner)).name;
    // Any represented role other than exactly "Petitioner" is printed as Respondent.
    const bool representsPetitioner = DocumentRepresentedRole(f) == "Petitioner";
    const std::string upperRole = representsPetitioner ? "PETITIONER" : "RESPONDENT";
    const std::string role = representsPetitioner ? "Petitioner" : "Respondent";

    RtfWriter w;
    w.HeaderLines(" \\fs20 ");
    w.Paragraph().Words("\\qc").Text("IN THE IOWA DISTRICT COURT FOR " + UpperCase(f.countyWhereFiling) + " COUNTY");
    w.Par().EndLine();
    w.Par().EndLine();
    w.Paragraph().Text("In Re:  the Marriage of ").Value(petitionerName).Text(" and ").Value(respondentName);
    // An extra paragraph mark is written only when the noncustodial parent is the petitioner.
    if (petitioner == Party::NC) w.Par().EndLine();
    w.Par().Par().EndLine();
    w.Text("Upon the Petition of").Par().Par().EndLine();
    w.Value(UpperCase(petitionerName)).Text(",").Par().Par().EndLine();
    const TabStops caption = LeftTab(2000);
    w.Paragraph(caption).Words("\\plain\\fs20\\f0").Cells({"", "Petitioner,"});
    // Without a docket number the caption line simply ends; with one, three tabs place it on the
    // Petitioner line.
    if (f.docketNumber.empty()) {
        w.Par().EndLine();
    } else {
        w.Tab().Tab().Tab().Value(f.docketNumber).Par().Par().EndLine();
    }
    w.Row().Text("and Concerning,").Par().Par();
    w.Paragraph().Value(UpperCase(respondentName)).Text(",").Par().Par().EndLine();
    w.Paragraph(caption).Words("\\plain\\fs20\\f0").Cells({"", "Respondent."}).Par().Par().Par();
    w.Words("\\qc").Text(upperRole + "'S CHILD SUPPORT WORKSHEET").Par().Par().Par().EndLine();
    w.Paragraph().Words("\\fs20\\f0 \\tx720").Reset().Tab()
        .Text("COMES NOW the " + role +
              " and does submit to the court the attached Child Support Worksheet as required "
              "by the Child Support Guidelines.")
        .Par().Par().Par().Par().EndLine();

    // The attorney's block; its first three lines have a space before the tab.
    const TabStops block = TabStops().Left(6000);
    // Each block line starts a new paragraph with the block's tab stop; spaced lines get one space
    // before the tab, and the writer is returned so the caller can chain onto it.
    const auto blockLine = [&](bool spaced) -> RtfWriter& {
        w.Paragraph(block).Words("\\plain\\fs20\\f0");
        if (spaced) w.Words(" ");
        return w.Tab();
    };
    blockLine(true).Text(std::string(27, '_')).Par().EndLine();
    blockLine(true).Value(f.lawyerName).Text(" ").Value(f.lawyerPin).Par().EndLine();
    blockLine(true).Value(f.firmName).Par().EndLine();
    blockLine(false).Value(f.firmStreet).Par().EndLine();
    blockLine(false).Value(f.firmCity).Text(", ").Value(f.firmState).Text("   ").Value(f.firmZipCode).Par().EndLine();
    blockLine(false).Value(f.firmPhone).Par().EndLine();
    if (!f.firmFax.empty()) blockLine(false).Text("Fax: ").Value(f.firmFax).Par().EndLine();
    blockLine(false).Text("ATTORNEY FOR " + upperRole).Par().EndLine();
    // Once either entry is set, every copyTo entry prints its own line, including an empty one.
    if (!f.copyTo[0].empty() || !f.copyTo[1].empty()) {
        w.Text("Copy to:").Par().EndLine();
        for (const std::string& entry : f.copyTo) w.Value(entry).Par().EndLine();
    }
    w.Words("}");
    return w.Take();
}

}  // namespace qm
