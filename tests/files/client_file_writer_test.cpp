#include "files/client_file_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/file_filled_case.h"

namespace qm {
namespace {

using testing::CaseFiller;
using testing::FileLines;
using testing::FilledCase;
using testing::FilledResults;

// Lines the format keeps empty whatever the case holds (line 220 holds the
// tax rule set, empty for the program's own rules).
std::set<int> ReservedLines() {
    std::set<int> lines = {76, 90, 92, 204, 206, 209, 292, 293, 328, 329, 380, 381};
    for (int l = 172; l <= 184; ++l) lines.insert(l);
    for (int l = 221; l <= 282; ++l) lines.insert(l);
    for (int l = 383; l <= 782; ++l) lines.insert(l);
    return lines;
}

TEST(ClientFileWriter, NewCaseGivesThe808LinesOfAnEmptyCase) {
    const std::string bytes = ComposeClientFile(CaseRecord(), CalcResults());
    const auto lines = FileLines(bytes);
    ASSERT_EQ(lines.size(), 808u);
    EXPECT_EQ(lines[0], "WQMK04");
    EXPECT_EQ(lines[782], "");  // no password
    EXPECT_EQ(lines[783], "begin stream");
    for (int i = 784; i < 806; ++i) EXPECT_EQ(lines[i], "") << "count line " << i + 1;
    EXPECT_EQ(lines[806], " 0 ");  // dependents count
    EXPECT_EQ(lines[807], "end stream");
    // Every line ends in CR LF, the last one included.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Exactly 808 line feeds, each after a CR, means no bare LF and no extra break. The first byte
    // is the marker's W, so bytes[i - 1] never reads before the start.
    std::size_t lf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lf;
            EXPECT_EQ(bytes[i - 1], '\r') << "bare line feed at byte " << i;
        }
    }
    EXPECT_EQ(lf, 808u);
}

// Marking lists held changes only their count lines: the nine asset counts and the installment
// count become " 0 ", while the twelve never-held expense counts stay empty. One child adds two
// lines, itself and a closing empty line, so 808 becomes 810.
TEST(ClientFileWriter, HeldEmptyListsCountZeroAndChildrenEndWithAnEmptyLine) {
    CaseRecord c;
    for (LineList& list : c.affidavit.AssetLines) list.held = true;
    c.affidavit.InstallmentLines.held = true;
    c.forms.qualifiedDependentChildren = {"Ann                     03/15/98 Y N N Y"};
    const auto lines = FileLines(ComposeClientFile(c, CalcResults()));
    ASSERT_EQ(lines.size(), 810u);
    for (int i = 784; i < 793; ++i) EXPECT_EQ(lines[i], " 0 ");
    for (int i = 793; i < 805; ++i) EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[805], " 0 ");
    EXPECT_EQ(lines[806], " 1 ");
    EXPECT_EQ(lines[807], "Ann                     03/15/98 Y N N Y");
    EXPECT_EQ(lines[808], "");
    EXPECT_EQ(lines[809], "end stream");
}

TEST(ClientFileWriter, ListsFollowTheirCountsCategoryAfterCategory) {
    const CaseRecord c = FilledCase();
    const auto lines = FileLines(ComposeClientFile(c, CalcResults()));
    std::vector<std::string> expected = {"begin stream"};
    // A held list writes its size with one space each side, so three lines give " 3 "; a list
    // never held writes an empty line.
    const auto countLine = [](const LineList& l) {
        return l.held ? " " + std::to_string(l.lines.size()) + " " : std::string();
    };
    for (const auto& l : c.affidavit.AssetLines) expected.push_back(countLine(l));
    for (const auto& l : c.affidavit.AssetLines) {
        expected.insert(expected.end(), l.lines.begin(), l.lines.end());
    }
    for (const auto& l : c.affidavit.ExpenseLines) expected.push_back(countLine(l));
    for (const auto& l : c.affidavit.ExpenseLines) {
        expected.insert(expected.end(), l.lines.begin(), l.lines.end());
    }
    expected.push_back(countLine(c.affidavit.InstallmentLines));
    for (const auto& l : c.affidavit.InstallmentLines.lines) expected.push_back(l);
    // The children count is fixed at " 2 ", so FilledCase must hold two qualified children.
    expected.push_back(" 2 ");
    for (const auto& l : c.forms.qualifiedDependentChildren) expected.push_back(l);
    expected.push_back("");
    expected.push_back("end stream");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 783, lines.end()), expected);
}

TEST(ClientFileWriter, EveryValueHasItsOwnLineAndReservedLinesStayEmpty) {
    CaseFiller filler;
    const CaseRecord c = FilledCase(filler);
    const auto lines = FileLines(ComposeClientFile(c, FilledResults()));
    const std::set<int> reserved = ReservedLines();
    for (int line = 2; line <= 782; ++line) {
        const std::string& text = lines[line - 1];
        if (reserved.count(line)) {
            EXPECT_EQ(text, "") << "reserved line " << line;
        } else if (line <= 293 || line == 382) {
            EXPECT_NE(text, "") << "line " << line << " lost its value";
        }
    }
    // Each text line keeps the value given for it: no two lines share a field.
    ASSERT_GT(filler.textLines.size(), 150u);
    for (int line : filler.textLines) EXPECT_EQ(lines[line - 1], CaseFiller::TextFor(line));
}

TEST(ClientFileWriter, TaxRuleSetLineIsEmptyForTheProgramsRulesAndOneForTheLaw) {
    struct Case {
        TaxRuleSet rules;
        const char* line220;
    };
    for (const Case& c : {Case{TaxRuleSet::Program, ""}, Case{TaxRuleSet::Law2004, " 1 "}}) {
        CaseRecord record;
        record.taxRuleSet = c.rules;
        const auto lines = FileLines(ComposeClientFile(record, CalcResults()));
        ASSERT_EQ(lines.size(), 808u);
        EXPECT_EQ(lines[219], c.line220);
        // Nothing else moves.
        record.taxRuleSet = TaxRuleSet::Program;
        auto programLines = FileLines(ComposeClientFile(record, CalcResults()));
        programLines[219] = c.line220;
        EXPECT_EQ(lines, programLines);
    }
}

// Where each field goes, line by line, as the format has always had it.
struct Position {
    int line;
    std::function<std::string(const CaseRecord&)> field;
};

TEST(ClientFileWriter, FieldsSitOnTheirLines) {
    using P = Position;
    // nc and cp pick parents[0] and parents[1], while ncInfo and cInfo pick forms.parties[0] and
    // [1]. Entries using them capture these helpers by reference; the rest capture nothing. A
    // field written one line off fails below with its line number.
    const auto nc = [](const CaseRecord& c) -> const ParentInputs& { return c.parents[0]; };
    const auto cp = [](const CaseRecord& c) -> const ParentInputs& { return c.parents[1]; };
    const auto ncInfo = [](const CaseRecord& c) -> const PartyDetails& {
        return c.forms.parties[0];
    };
    const auto cInfo = [](const CaseRecord& c) -> const PartyDetails& {
        return c.forms.parties[1];
    };
    const std::vector<Position> positions = {
        P{2, [&](auto& c) { return nc(c).name; }},
        P{3, [&](auto& c) { return cp(c).name; }},
        P{5, [&](auto& c) { return cp(c).wageIncome; }},
        P{7, [&](auto& c) { return cp(c).selfEmploymentIncome; }},
        P{11, [&](auto& c) { return cp(c).interestIncome; }},
        P{12, [&](auto& c) { return nc(c).unionDues; }},
        P{15, [&](auto& c) { return nc(c).unreimbursedMedical; }},
        P{19, [&](auto& c) { return nc(c).childCareExpense; }},
        P{20, [&](auto& c) { return cp(c).unionDues; }},
        P{26, [&](auto& c) { return cp(c).priorMedicalSupport; }},
        P{27, [&](auto& c) { return cp(c).childCareExpense; }},
        P{28, [&](auto& c) { return nc(c).otherIncome[0].description; }},
        P{31, [&](auto& c) { return nc(c).otherIncome[1].amount; }},
        P{32, [](auto& c) { return c.overrides[0].federalTaxOverride; }},
        P{33, [](auto& c) { return c.overrides[0].stateTaxOverride; }},
        P{34, [&](auto& c) { return cp(c).otherIncome[0].description; }},
        P{37, [&](auto& c) { return cp(c).otherIncome[1].amount; }},
        P{38, [](auto& c) { return c.overrides[0].ficaOverride; }},
        P{40, [](auto& c) { return c.overrides[0].stateStandardDeductionOverride; }},
        P{41, [](auto& c) { return c.overrides[1].federalTaxOverride; }},
        P{45, [](auto& c) { return c.overrides[1].stateStandardDeductionOverride; }},
        P{46, [&](auto& c) { return ncInfo(c).employers[0].name; }},
        P{47, [&](auto& c) { return ncInfo(c).employers[1].name; }},
        P{48, [&](auto& c) { return cInfo(c).employers[0].name; }},
        P{50, [](auto& c) { return c.forms.docketNumber; }},
        P{51, [](auto& c) { return c.forms.exhibitNumber; }},
        P{52, [](auto& c) { return c.forms.requestedChildSupport; }},
        P{53, [](auto& c) { return c.forms.countyWhereFiling; }},
        P{54, [](auto& c) { return c.forms.deviations; }},
        P{55, [&](auto& c) { return ncInfo(c).imputedIncome; }},
        P{56, [](auto& c) { return c.forms.lawyerName; }},
        P{57, [&](auto& c) { return cInfo(c).imputedIncome; }},
        P{58, [&](auto& c) { return ncInfo(c).estimatedIncome; }},
        P{60, [](auto& c) { return c.forms.worksheetDate; }},
        P{61, [](auto& c) { return c.forms.dependents; }},
        P{62, [](auto& c) { return c.forms.firmName; }},
        P{66, [](auto& c) { return c.forms.firmZipCode; }},
        P{67, [](auto& c) { return c.forms.firmPhone; }},
        P{68, [](auto& c) { return c.forms.copyTo[0]; }},
        P{70, [](auto& c) { return c.forms.rememberedReserved[0]; }},
        P{73, [](auto& c) { return c.forms.rememberedReserved[3]; }},
        P{74, [](auto& c) { return c.overrides[0].eicOverride; }},
        P{75, [](auto& c) { return c.overrides[1].eicOverride; }},
        P{77, [&](auto& c) { return nc(c).qualifiedAdditionalDependents; }},
        P{78, [&](auto& c) { return cp(c).qualifiedAdditionalDependents; }},
        P{79, [&](auto& c) { return nc(c).taxDependentChildren; }},
        P{80, [&](auto& c) { return nc(c).eicChildren; }},
        P{82, [&](auto& c) { return cp(c).eicChildren; }},
        P{83, [&](auto& c) { return nc(c).over65; }},
        P{86, [&](auto& c) { return cp(c).blind; }},
        P{87, [&](auto& c) { return nc(c).filingStatus; }},
        P{88, [&](auto& c) { return cp(c).filingStatus; }},
        P{89, [](auto& c) { return c.childrenForSupport; }},
        P{91, [&](auto& c) { return nc(c).childrenInChildCare; }},
        P{93, [&](auto& c) { return cp(c).childrenInChildCare; }},
        P{117, [](auto& c) { return c.affidavit.assetEntry.ownership; }},
        P{118, [](auto& c) { return c.affidavit.spousesShareDwelling; }},
        P{119, [](auto& c) { return c.affidavit.childrenResidence; }},
        P{120, [](auto& c) { return c.affidavit.financialStatusDate.month; }},
        P{122, [](auto& c) { return c.affidavit.financialStatusDate.year; }},
        P{123, [](auto& c) { return c.affidavit.swornDate.month; }},
        P{126, [](auto& c) { return c.affidavit.otherDeductions[0][0].description; }},
        P{127, [](auto& c) { return c.affidavit.otherDeductions[0][1].description; }},
        P{128, [](auto& c) { return c.affidavit.assetEntry.description; }},
        P{129, [](auto& c) { return c.affidavit.assetEntry.marketValue; }},
        P{131, [](auto& c) { return c.affidavit.attorneyRetainerFee[0]; }},
        P{132, [](auto& c) { return c.affidavit.attorneyRetainerFee[1]; }},
        P{133, [](auto& c) { return c.affidavit.disabilityUnemploymentInsurance[0]; }},
        P{134, [](auto& c) { return c.affidavit.otherDeductions[0][0].amount; }},
        P{136, [](auto& c) { return c.affidavit.childrenPhysicalCare; }},
        P{137, [](auto& c) { return c.affidavit.expenseEntry.description; }},
        P{139, [](auto& c) { return c.affidavit.installmentEntry.description; }},
        P{140, [](auto& c) { return c.affidavit.installmentEntry.monthlyPayment; }},
        P{142, [](auto& c) { return c.affidavit.affiantRequestedChildSupport; }},
        P{143, [](auto& c) { return c.affidavit.affiantRequestedSpousalSupport; }},
        P{145, [](auto& c) { return c.affidavit.disabilityUnemploymentInsurance[1]; }},
        P{146, [](auto& c) { return c.affidavit.otherDeductions[1][0].description; }},
        P{148, [](auto& c) { return c.affidavit.otherDeductions[1][1].description; }},
        P{149, [](auto& c) { return c.affidavit.otherDeductions[1][1].amount; }},
        P{150, [](auto& c) { return c.forms.lawyerPin; }},
        P{152, [](auto& c) { return c.split.childrenWithCustodialParent; }},
        P{153, [](auto& c) { return c.split.childrenWithNoncustodialParent; }},
        P{154, [](auto& c) { return c.credits[0].additionalFederalCredit.description; }},
        P{157, [](auto& c) { return c.credits[0].additionalStateCredit.amount; }},
        P{158, [](auto& c) { return c.credits[1].additionalFederalCredit.description; }},
        P{161, [](auto& c) { return c.credits[1].additionalStateCredit.amount; }},
        P{162, [&](auto& c) { return ncInfo(c).street; }},
        P{166, [&](auto& c) { return ncInfo(c).socialSecurityNumber; }},
        P{167, [&](auto& c) { return cInfo(c).street; }},
        P{171, [&](auto& c) { return cInfo(c).socialSecurityNumber; }},
        P{185, [&](auto& c) { return ncInfo(c).countyOfResidence; }},
        P{186, [&](auto& c) { return cInfo(c).countyOfResidence; }},
        P{187, [&](auto& c) { return ncInfo(c).mailingStreet; }},
        P{190, [&](auto& c) { return ncInfo(c).mailingZipCode; }},
        P{191, [&](auto& c) { return ncInfo(c).homePhone; }},
        P{193, [&](auto& c) { return ncInfo(c).driversLicenseNumber; }},
        P{194, [&](auto& c) { return ncInfo(c).employers[0].phone; }},
        P{195, [&](auto& c) { return cInfo(c).mailingStreet; }},
        P{200, [&](auto& c) { return cInfo(c).workPhone; }},
        P{202, [&](auto& c) { return cInfo(c).employers[0].phone; }},
        P{203, [](auto& c) { return c.forms.caseReserved[0]; }},
        P{205, [](auto& c) { return c.forms.caseReserved[1]; }},
        P{207, [&](auto& c) { return ncInfo(c).employers[0].street; }},
        P{208, [&](auto& c) { return cInfo(c).employers[0].street; }},
        P{210, [](auto& c) { return c.forms.firmFax; }},
        P{212, [](auto& c) { return c.overrides[0].childCareFederalCreditOverride; }},
        P{214, [](auto& c) { return c.overrides[0].childCareStateRefundOverride; }},
        P{215, [](auto& c) { return c.overrides[0].childCareNetExpenseOverride; }},
        P{216, [](auto& c) { return c.overrides[1].childCareFederalCreditOverride; }},
        P{219, [](auto& c) { return c.overrides[1].childCareNetExpenseOverride; }},
        P{288, [](auto& c) { return c.credits[0].schoolDistrict; }},
        P{289, [](auto& c) { return c.credits[1].schoolDistrict; }},
    };
    const CaseRecord c = FilledCase();
    const auto lines = FileLines(ComposeClientFile(c, CalcResults()));
    for (const Position& p : positions) {
        EXPECT_EQ(lines[p.line - 1], p.field(c)) << "line " << p.line;
    }
}

// A default case with a few special values set, so each kind of writing shows on its own line.
TEST(ClientFileWriter, SpecialValuesAreWrittenByTheirKind) {
    CaseRecord c;
    c.parents[0].otherIncome[0] = {"Rent", "1200.00", true, false, true, false};
    c.parents[1].otherIncome[1].countsForEic = true;
    c.freezeChildTaxCredit = true;
    c.keepSpousalSupportTaxable = true;
    c.overrides[1].includeSpouseExemptionWhenJoint = true;
    c.forms.parties[0].incomeFromFinancialStatement = 1;
    c.forms.petitionerParty = "C";
    c.forms.representedRole = "Respondent";
    c.split.splitMode = 2;
    c.credits[1].dependentsAge17AndOlder = "3";
    c.visitationBand = "167 and more";
    c.forms.caseNotes = "Met Zo\u00eb\r\nCall back";
    c.parents[0].name = "Zo\u00eb\nSmith";  // a stray break must not shift the lines
    c.parents[0].wageIncome = "2500.00";

    const std::string bytes = ComposeClientFile(c, CalcResults());
    const auto lines = FileLines(bytes);
    ASSERT_EQ(lines.size(), 808u);
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "Zo\u00eb Smith"}, {4, "2500.00"}, {28, "Rent"}, {29, "1200.00"},
        {94, "C"}, {95, "C"}, {96, "Respondent"},
        {97, " 1 "}, {98, " 0 "}, {99, " 1 "}, {100, " 0 "}, {101, " 1 "}, {104, " 0 "},
        {112, " 1 "}, {113, " 1 "}, {114, " 0 "}, {151, " 2 "}, {211, " 1 "},
        {283, "0"}, {284, "3"}, {285, "167 and more"}, {286, " 0 "}, {287, " 1 "},
        {288, " (none selected) "}, {290, " 0 "}, {291, " 1 "},
        {382, "Met Zo\u00eb\\r\\nCall back"}};
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
    // The ë leaves as the single byte 0xEB, not as UTF-8.
    EXPECT_NE(bytes.find("Zo\xEB Smith\r\n"), std::string::npos) << "Windows-1252 on disk";
}

TEST(ClientFileWriter, NeverSetSplitModeIsAnEmptyLine) {
    EXPECT_EQ(FileLines(ComposeClientFile(CaseRecord(), CalcResults()))[150], "");
}

TEST(ClientFileWriter, ResultsAreNumbersAndNeverSetOnesEmpty) {
    const auto lines = FileLines(ComposeClientFile(CaseRecord(), FilledResults()));
    // Numbers are written with a space before a non-negative value and one after, no zero before
    // the point, and exponent form when large: " .25 ", "-1234.5 ", " 1E+20 ". Results never set
    // write empty lines, and text results such as Si go out as they are.
    const std::vector<std::pair<int, std::string>> expected = {
        {294, " 3 "}, {295, " 3 "}, {296, ""}, {312, "Si"}, {313, "Si"},
        {314, "-1234.5 "}, {315, " .25 "}, {348, " 2345.678 "}, {349, " 2345.678 "},
        {364, " .25 "}, {365, " 512.5 "}, {366, ""}, {368, ""}, {373, " 1E+20 "},
        {376, " .04 "}, {377, " .04 "}};
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

// Writing is repeatable: two saves of the same case and results give identical bytes.
TEST(ClientFileWriter, SavingTheSameCaseTwiceGivesTheSameBytes) {
    const CaseRecord c = FilledCase();
    const CalcResults r = FilledResults();
    EXPECT_EQ(ComposeClientFile(c, r), ComposeClientFile(c, r));
}

}  // namespace
}  // namespace qm
