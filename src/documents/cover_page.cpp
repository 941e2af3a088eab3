#include "documents/cover_page.h"

#include "case/forms_info_ops.h"
#include "documents/document_parties.h"
#include "documents/rtf_paragraphs.h"
#include "documents/rtf_text.h"
#include "text/upper_case_text.h"

namespace qm {

std::string ComposeCoverPage(const DocumentInput& input) {
    const CaseRecord& c = input.caseRecord;
    const FormsInfo& f = c.forms;
    const Party petitioner = PetitionerOf(f);
    const std::string& petitionerName = c.parent(petitioner).name;
    const std::string& respondentName = c.parent(Other(petitioner)).name;
    const bool representsPetitioner = DocumentRepresentedRole(f) == "Petitioner";
    const std::string upperRole = representsPetitioner ? "PETITIONER" : "RESPONDENT";
    const std::string role = representsPetitioner ? "Petitioner" : "Respondent";
    const std::string blockTabs = "\\pard \\tx6000\\plain\\fs20\\f0";

    std::string out = SplitFontTableHeader(" \\fs20 ");
    RtfParagraphs lines(out);
    lines.Raw("\\pard \\qc IN THE IOWA DISTRICT COURT FOR " + RtfEscape(UpperCase(f.countyWhereFiling)) +
              " COUNTY\\par");
    lines.Raw("\\par");
    lines.Raw("\\pard In Re:  the Marriage of " + RtfEscape(petitionerName) + " and " +
              RtfEscape(respondentName) +
              (petitioner == Party::NC ? std::string("\\par") + kCrLf : std::string()) +
              "\\par\\par");
    lines.Raw("Upon the Petition of\\par\\par");
    lines.Raw(RtfEscape(UpperCase(petitionerName)) + ",\\par\\par");
    if (f.docketNumber.empty()) {
        lines.Raw("\\pard \\tx2000\\plain\\fs20\\f0\\tab Petitioner,\\par");
    } else {
        lines.Raw("\\pard \\tx2000\\plain\\fs20\\f0\\tab Petitioner,\\tab\\tab\\tab " +
                  RtfEscape(f.docketNumber) + "\\par\\par");
    }
    out += "\\pard \\plain\\fs20\\f0 and Concerning,\\par\\par";
    lines.Raw("\\pard " + RtfEscape(UpperCase(respondentName)) + ",\\par\\par");
    out += "\\pard \\tx2000\\plain\\fs20\\f0\\tab Respondent.\\par\\par\\par";
    lines.Raw("\\qc " + upperRole + "'S CHILD SUPPORT WORKSHEET\\par\\par\\par");
    lines.Raw("\\pard \\fs20\\f0 \\tx720\\plain\\fs20\\f0 \\tab COMES NOW the " + role +
              " and does submit to the court the attached Child Support Worksheet as required "
              "by the Child Support Guidelines.\\par\\par\\par\\par");
    lines.Raw(blockTabs + " \\tab " + std::string(27, '_') + "\\par");
    lines.Raw(blockTabs + " \\tab " + RtfEscape(f.lawyerName) + " " + RtfEscape(f.lawyerPin) +
              "\\par");
    lines.Raw(blockTabs + " \\tab " + RtfEscape(f.firmName) + "\\par");
    lines.Raw(blockTabs + "\\tab " + RtfEscape(f.firmStreet) + "\\par");
    lines.Raw(blockTabs + "\\tab " + RtfEscape(f.firmCity) + ", " + RtfEscape(f.firmState) +
              "   " + RtfEscape(f.firmZipCode) + "\\par");
    lines.Raw(blockTabs + "\\tab " + RtfEscape(f.firmPhone) + "\\par");
    if (!f.firmFax.empty()) lines.Raw(blockTabs + "\\tab Fax: " + RtfEscape(f.firmFax) + "\\par");
    lines.Raw(blockTabs + "\\tab ATTORNEY FOR " + upperRole + "\\par");
    if (!f.copyTo[0].empty() || !f.copyTo[1].empty()) {
        lines.Raw("Copy to:\\par");
        for (const std::string& entry : f.copyTo) lines.Raw(RtfEscape(entry) + "\\par");
    }
    out += "}";
    return out;
}

}  // namespace qm
