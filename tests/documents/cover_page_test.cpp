/*
 * Tests the court cover page. ComposeCoverPage turns a CaseRecord into one RTF document, and the
 * tests read it back as paragraphs to check the caption, the party order set by the petitioner,
 * the docket number, the represented role, the signature block and the copy-to list. Typed text
 * containing braces or backslashes must read back unchanged. GenerateCoverPage must write the
 * composed text plus a CRLF to the data folder and preview it.
 */
#include "documents/cover_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/fake_document_viewer.h"
#include "support/document_paragraphs.h"
#include "support/rtf_checks.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"

namespace qm {
namespace {

using testing::BracesBalanced;
using testing::AnyContains;
using testing::HasParagraph;
using testing::HasParagraphsInARow;
using testing::Paragraphs;
using Texts = std::vector<std::string>;

// The custodial parent is the petitioner (petitionerParty "C") and is represented as Petitioner.
// Every firm field is filled, so the signature block includes a fax line.
CaseRecord Fixture() {
    CaseRecord c;
    c.parent(Party::NC).name = "John Roe";
    c.parent(Party::C).name = "Jane Doe";
    FormsInfo& f = c.forms;
    f.petitionerParty = "C";
    f.representedRole = "Petitioner";
    f.countyWhereFiling = "Polk";
    f.docketNumber = "DRCV012345";
    f.lawyerName = "Ann Counsel";
    f.lawyerPin = "AT0001";
    f.firmName = "Counsel & Partners";
    f.firmStreet = "100 Court Ave";
    f.firmCity = "Des Moines";
    f.firmState = "IA";
    f.firmZipCode = "50309";
    f.firmPhone = "(515) 555-0100";
    f.firmFax = "(515) 555-0101";
    return c;
}

// The cover page prints no figures.
std::string Cover(const CaseRecord& c) { return ComposeCoverPage({c, CalcResults{}}); }

// The cover page's paragraphs as the court reads them.
Texts Read(const CaseRecord& c) { return Paragraphs(Cover(c)); }

TEST(CoverPage, IsOneBalancedDocumentUnderTheCourtCaption) {
    const std::string rtf = Cover(Fixture());
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
    // The document closes with a paragraph mark, a CRLF and the final brace.
    EXPECT_TRUE(rtf.ends_with("\\par\r\n}"));
    EXPECT_TRUE(BracesBalanced(rtf));
    const Texts p = Paragraphs(rtf);
    ASSERT_GE(p.size(), 2u);
    // The header's space before "\fs20" is the caption's first character.
    EXPECT_EQ(Texts(p.begin(), p.begin() + 2), (Texts{" IN THE IOWA DISTRICT COURT FOR POLK COUNTY", ""}));
}

// With petitionerParty "C" the custodial parent is named first. The parties' names are upper-cased
// with a trailing comma, and the docket number sits on the Petitioner line.
TEST(CoverPage, CustodialPetitionerIsNamedFirst) {
    EXPECT_TRUE(HasParagraphsInARow(
        Read(Fixture()),
        {"In Re:  the Marriage of Jane Doe and John Roe", "", "Upon the Petition of", "", "JANE DOE,", "",
         "\tPetitioner,\t\t\tDRCV012345", "", "and Concerning,", "", "JOHN ROE,", "", "\tRespondent.", "", "",
         "PETITIONER'S CHILD SUPPORT WORKSHEET"}));
}

TEST(CoverPage, NoncustodialPetitionerIsNamedFirstWithAnExtraLine) {
    CaseRecord c = Fixture();
    c.forms.petitionerParty = "NC";
    const Texts p = Read(c);
    // For a noncustodial petitioner two empty paragraphs precede "Upon the Petition of", one more
    // than in the custodial case, and the custodial parent takes the respondent's place.
    EXPECT_TRUE(HasParagraphsInARow(
        p, {"In Re:  the Marriage of John Roe and Jane Doe", "", "", "Upon the Petition of", "", "JOHN ROE,", ""}));
    EXPECT_TRUE(HasParagraphsInARow(p, {"JANE DOE,", ""}));
}

TEST(CoverPage, DocketNumberFollowsPetitionerAfterThreeTabs) {
    CaseRecord c = Fixture();
    EXPECT_TRUE(HasParagraphsInARow(Read(c), {"\tPetitioner,\t\t\tDRCV012345", "", "and Concerning,"}));
    c.forms.docketNumber = "";
    // Without a docket number the Petitioner line has no tabs after the comma and no empty
    // paragraph follows it.
    EXPECT_TRUE(HasParagraphsInARow(Read(c), {"\tPetitioner,", "and Concerning,"}));
}

TEST(CoverPage, SignatureBlock) {
    CaseRecord c = Fixture();
    // The signature line is a tab and 27 underscores. Below it come the lawyer's name with PIN,
    // the firm, the street, the city and state with three blanks before the ZIP code, and the
    // phone.
    const Texts block = {"\t" + std::string(27, '_'), "\tAnn Counsel AT0001", "\tCounsel & Partners",
                         "\t100 Court Ave", "\tDes Moines, IA   50309", "\t(515) 555-0100"};
    Texts withFax = block;
    withFax.insert(withFax.end(), {"\tFax: (515) 555-0101", "\tATTORNEY FOR PETITIONER"});
    const Texts p = Read(c);
    EXPECT_TRUE(HasParagraphsInARow(p, withFax));
    EXPECT_EQ(p.back(), "\tATTORNEY FOR PETITIONER");
    // Without a fax the whole Fax line is left out and the attorney line follows the phone
    // directly.
    c.forms.firmFax = "";
    Texts noFax = block;
    noFax.push_back("\tATTORNEY FOR PETITIONER");
    EXPECT_TRUE(HasParagraphsInARow(Read(c), noFax));
    EXPECT_FALSE(AnyContains(Read(c), "Fax:"));
}

TEST(CoverPage, CopyToListOnlyWhenAnEntryIsGiven) {
    CaseRecord c = Fixture();
    EXPECT_FALSE(AnyContains(Read(c), "Copy to:"));
    // Only the second slot is filled, yet a single entry line prints after the heading's empty
    // paragraph, so empty slots add no paragraph.
    c.forms.copyTo[1] = "John Roe, pro se";
    const Texts p = Read(c);
    EXPECT_EQ(Texts(p.end() - 4, p.end()),
              (Texts{"\tATTORNEY FOR PETITIONER", "Copy to:", "", "John Roe, pro se"}));
}

// The role as typed, the upper-case form expected in the title and attorney line, and the word
// expected in the COMES NOW sentence.
struct RoleCase {
    const char* representedRole;
    const char* upper;
    const char* word;
};

class CoverPageRoleTest : public ::testing::TestWithParam<RoleCase> {};

TEST_P(CoverPageRoleTest, TitleSubmissionAndSignatureNameTheRepresentedRole) {
    const RoleCase& r = GetParam();
    CaseRecord c = Fixture();
    c.forms.representedRole = r.representedRole;
    const Texts p = Read(c);
    EXPECT_TRUE(HasParagraphsInARow(
        p, {std::string(r.upper) + "'S CHILD SUPPORT WORKSHEET", "", "",
            std::string("\tCOMES NOW the ") + r.word +
                " and does submit to the court the attached Child Support Worksheet as required by the Child "
                "Support Guidelines."}));
    EXPECT_TRUE(HasParagraph(p, std::string("\tATTORNEY FOR ") + r.upper));
}

// The lower-case "petitioner" does not match and gets the respondent's wording, while empty gets
// the petitioner's.
INSTANTIATE_TEST_SUITE_P(Roles, CoverPageRoleTest,
                         ::testing::Values(RoleCase{"Petitioner", "PETITIONER", "Petitioner"},
                                           RoleCase{"Respondent", "RESPONDENT", "Respondent"},
                                           // Empty is the petitioner's, as on the worksheets.
                                           RoleCase{"", "PETITIONER", "Petitioner"},
                                           RoleCase{"petitioner", "RESPONDENT", "Respondent"}));

// Braces, a backslash, an apostrophe and a non-ASCII letter in typed fields must come through as
// text. The RTF stays balanced and each value reads back as typed, upper-cased where the page
// upper-cases party names.
TEST(CoverPage, TypedValuesReadBackAsTyped) {
    CaseRecord c = Fixture();
    c.parent(Party::C).name = "O'Brien {Jr.}";
    c.parent(Party::NC).name = "Zo\xC3\xAB";
    c.forms.countyWhereFiling = "Pottawattamie}";
    c.forms.firmName = "Smith \\ Jones";
    c.forms.copyTo[0] = "{\\b bold}";
    const std::string rtf = Cover(c);
    EXPECT_TRUE(BracesBalanced(rtf));
    const Texts p = Paragraphs(rtf);
    for (const char* typed : {" IN THE IOWA DISTRICT COURT FOR POTTAWATTAMIE} COUNTY",
                              "In Re:  the Marriage of O'Brien {Jr.} and Zo\xC3\xAB", "O'BRIEN {JR.},",
                              "ZO\xC3\x8B,", "\tSmith \\ Jones", "{\\b bold}"}) {
        EXPECT_TRUE(HasParagraph(p, typed));
    }
}

TEST(CoverPage, GenerateMarksTheDocumentAndDeliversTheComposedText) {
    testing::TempFolder data;
    Session s;
    s.caseRecord = Fixture();
    s.dataPath = data.str();
    testing::FakeDocumentViewer viewer;
    testing::ScriptedDialogs dialogs;
    const DeliveryResult r = GenerateCoverPage(s, viewer, dialogs);
    EXPECT_TRUE(r.previewed);
    // The file on disk is the composed RTF with one CRLF appended, and the preview title uses the
    // file name alone.
    EXPECT_EQ(data.read("~Cover_Page.tmp"), ComposeCoverPage({s.caseRecord, s.results}) + "\r\n");
    EXPECT_EQ(viewer.calls.back(), "show PREVIEW - ~Cover_Page.tmp");
}

}  // namespace
}  // namespace qm
