#include "documents/cover_page.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/fake_document_viewer.h"
#include "support/rtf_checks.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/document_production.h"
#include "app/session.h"

namespace qm {
namespace {

using testing::BracesBalanced;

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

bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

TEST(CoverPage, HeaderCaptionAndClosing) {
    const std::string rtf = Cover(Fixture());
    EXPECT_TRUE(rtf.starts_with(
        "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n{\\f0\\fswiss \\fcharset0 \\fprq2 "
        "Arial;}\r\n}\r\n\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg"
        "\\aftnnar\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere"
        "\\endnhere\r\n \\fs20 \r\n\\pard \\qc IN THE IOWA DISTRICT COURT FOR POLK COUNTY\\par\r\n"
        "\\par\r\n"));
    EXPECT_TRUE(rtf.ends_with("\\par\r\n}"));
    EXPECT_TRUE(BracesBalanced(rtf));
}

TEST(CoverPage, CustodialPetitionerIsNamedFirst) {
    const std::string rtf = Cover(Fixture());
    EXPECT_TRUE(Has(rtf, "\\pard In Re:  the Marriage of Jane Doe and John Roe\\par\\par\r\n"
                         "Upon the Petition of\\par\\par\r\nJANE DOE,\\par\\par\r\n"));
    EXPECT_TRUE(Has(rtf, "\\pard \\plain\\fs20\\f0 and Concerning,\\par\\par\\pard JOHN ROE,\\par\\par\r\n"
                         "\\pard \\tx2000\\plain\\fs20\\f0\\tab Respondent.\\par\\par\\par\\qc "));
}

TEST(CoverPage, NoncustodialPetitionerIsNamedFirstWithAnExtraLine) {
    CaseRecord c = Fixture();
    c.forms.petitionerParty = "NC";
    const std::string rtf = Cover(c);
    EXPECT_TRUE(Has(rtf, "\\pard In Re:  the Marriage of John Roe and Jane Doe\\par\r\n\\par\\par\r\n"
                         "Upon the Petition of\\par\\par\r\nJOHN ROE,\\par\\par\r\n"));
    EXPECT_TRUE(Has(rtf, "\\pard JANE DOE,\\par\\par"));
}

TEST(CoverPage, DocketNumberFollowsPetitionerAfterThreeTabs) {
    CaseRecord c = Fixture();
    EXPECT_TRUE(Has(Cover(c),
                    "\\pard \\tx2000\\plain\\fs20\\f0\\tab Petitioner,\\tab\\tab\\tab DRCV012345"
                    "\\par\\par\r\n\\pard \\plain"));
    c.forms.docketNumber = "";
    EXPECT_TRUE(Has(Cover(c),
                    "\\pard \\tx2000\\plain\\fs20\\f0\\tab Petitioner,\\par\r\n\\pard \\plain"));
}

TEST(CoverPage, SignatureBlock) {
    CaseRecord c = Fixture();
    const std::string block = std::string("\\pard \\tx6000\\plain\\fs20\\f0 \\tab ") +
                              std::string(27, '_') +
                              "\\par\r\n"
                              "\\pard \\tx6000\\plain\\fs20\\f0 \\tab Ann Counsel AT0001\\par\r\n"
                              "\\pard \\tx6000\\plain\\fs20\\f0 \\tab Counsel & Partners\\par\r\n"
                              "\\pard \\tx6000\\plain\\fs20\\f0\\tab 100 Court Ave\\par\r\n"
                              "\\pard \\tx6000\\plain\\fs20\\f0\\tab Des Moines, IA   50309\\par\r\n"
                              "\\pard \\tx6000\\plain\\fs20\\f0\\tab (515) 555-0100\\par\r\n";
    EXPECT_TRUE(Has(Cover(c),
                    block + "\\pard \\tx6000\\plain\\fs20\\f0\\tab Fax: (515) 555-0101\\par\r\n"
                            "\\pard \\tx6000\\plain\\fs20\\f0\\tab ATTORNEY FOR PETITIONER\\par\r\n}"));
    c.forms.firmFax = "";
    const std::string noFax = Cover(c);
    EXPECT_TRUE(Has(noFax, block + "\\pard \\tx6000\\plain\\fs20\\f0\\tab ATTORNEY FOR PETITIONER"));
    EXPECT_FALSE(Has(noFax, "Fax:"));
}

TEST(CoverPage, CopyToListOnlyWhenAnEntryIsGiven) {
    CaseRecord c = Fixture();
    EXPECT_FALSE(Has(Cover(c), "Copy to:"));
    c.forms.copyTo[1] = "John Roe, pro se";
    EXPECT_TRUE(Has(Cover(c),
                    "ATTORNEY FOR PETITIONER\\par\r\nCopy to:\\par\r\n\\par\r\n"
                    "John Roe, pro se\\par\r\n}"));
}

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
    const std::string rtf = Cover(c);
    EXPECT_TRUE(Has(rtf, std::string("\\qc ") + r.upper +
                             "'S CHILD SUPPORT WORKSHEET\\par\\par\\par\r\n"));
    EXPECT_TRUE(Has(rtf, std::string("\\pard \\fs20\\f0 \\tx720\\plain\\fs20\\f0 \\tab COMES NOW the ") +
                             r.word +
                             " and does submit to the court the attached Child Support Worksheet "
                             "as required by the Child Support Guidelines.\\par\\par\\par\\par"));
    EXPECT_TRUE(Has(rtf, std::string("\\tab ATTORNEY FOR ") + r.upper + "\\par"));
}

INSTANTIATE_TEST_SUITE_P(Roles, CoverPageRoleTest,
                         ::testing::Values(RoleCase{"Petitioner", "PETITIONER", "Petitioner"},
                                           RoleCase{"Respondent", "RESPONDENT", "Respondent"},
                                           // Empty is the petitioner's, as on the worksheets.
                                           RoleCase{"", "PETITIONER", "Petitioner"},
                                           RoleCase{"petitioner", "RESPONDENT", "Respondent"}));

TEST(CoverPage, TypedValuesAreEscaped) {
    CaseRecord c = Fixture();
    c.parent(Party::C).name = "O'Brien {Jr.}";
    c.parent(Party::NC).name = "Zo\xC3\xAB";
    c.forms.countyWhereFiling = "Pottawattamie}";
    c.forms.firmName = "Smith \\ Jones";
    c.forms.copyTo[0] = "{\\b bold}";
    const std::string rtf = Cover(c);
    EXPECT_TRUE(BracesBalanced(rtf));
    EXPECT_TRUE(Has(rtf, "FOR POTTAWATTAMIE\\} COUNTY"));
    EXPECT_TRUE(Has(rtf, "Marriage of O'Brien \\{Jr.\\} and Zo\\'eb\\par"));
    EXPECT_TRUE(Has(rtf, "O'BRIEN \\{JR.\\},\\par\\par"));
    EXPECT_TRUE(Has(rtf, "\\pard ZO\\'cb,\\par"));
    EXPECT_TRUE(Has(rtf, "\\tab Smith \\\\ Jones\\par"));
    EXPECT_TRUE(Has(rtf, "\\{\\\\b bold\\}\\par"));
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
    EXPECT_EQ(data.read("~Cover_Page.tmp"), ComposeCoverPage({s.caseRecord, s.results}) + "\r\n");
    EXPECT_EQ(viewer.calls.back(), "show PREVIEW - ~Cover_Page.tmp");
}

}  // namespace
}  // namespace qm
