/*
 * Exercises ParseClientFile and RecogniseClientFile on files built by ComposeClientFile or
 * File1999, then edited line by line through Replace. ParseClientFile reads into a CaseRecord the
 * caller passes in. It returns a ClientFileRead naming the layout and the password line, and on
 * failure the error, the file line counted from 1 and the part of the file. The layout follows the
 * exact text of the first line, except that 235 terminated lines make a DOS program file. Values
 * read before a failure stay in the record.
 */
#include "files/client_file_reader.h"

#include <gtest/gtest.h>

#include "support/file_filled_case.h"
#include "files/client_file_writer.h"

namespace qm {
namespace {

using testing::FileLines;
using testing::FilledCase;
using testing::FilledResults;
using testing::File1999;
using testing::JoinLines;

// Puts text on one file line counted from 1, as every test here counts; the line must already
// exist, since the index is not checked.
std::string Replace(const std::string& bytes, int line, const std::string& text) {
    auto lines = FileLines(bytes);
    lines[line - 1] = text;
    return JoinLines(lines);
}

// Writing what was read must give back the first file byte for byte, which fails if any field is
// dropped or read into another's place.
TEST(ClientFileReader, EveryFieldSurvivesWriteReadWrite) {
    const CaseRecord original = FilledCase();
    const CalcResults results = FilledResults();
    const std::string first = ComposeClientFile(original, results, "$legacy");
    CaseRecord read;
    const ClientFileRead outcome = ParseClientFile(first, read);
    ASSERT_TRUE(outcome.complete());
    EXPECT_EQ(outcome.layout, ClientFileLayout::Current);
    EXPECT_EQ(outcome.passwordLine, "$legacy");
    EXPECT_EQ(ComposeClientFile(read, results, "$legacy"), first);
    EXPECT_EQ(read.forms.caseNotes, original.forms.caseNotes);
    EXPECT_EQ(read.parents[0].name, "Zo\u00eb 2");
    EXPECT_EQ(read.forms.qualifiedDependentChildren, original.forms.qualifiedDependentChildren);
    EXPECT_EQ(read.affidavit.AssetLines[0].lines, original.affidavit.AssetLines[0].lines);
}

// A count line tells the reader whether a list was held. A never-held list writes an empty count
// and comes back not held. A held empty list writes zero and comes back held with no lines.
// Reading marks every expense category edited, not only the one that was held.
TEST(ClientFileReader, ListCountsTellHeldListsFromNeverHeldOnesAndMarkExpensesEdited) {
    CaseRecord original;
    original.affidavit.AssetLines[1].held = true;
    original.affidavit.ExpenseLines[2] = {{"Rent                             500.00"}, true};
    CaseRecord read;
    ASSERT_TRUE(ParseClientFile(ComposeClientFile(original, {}), read).complete());
    EXPECT_FALSE(read.affidavit.AssetLines[0].held);
    EXPECT_TRUE(read.affidavit.AssetLines[1].held);
    EXPECT_TRUE(read.affidavit.AssetLines[1].lines.empty());
    EXPECT_EQ(read.affidavit.ExpenseLines[2].lines, original.affidavit.ExpenseLines[2].lines);
    for (bool edited : read.affidavit.expenseCategoryEdited) EXPECT_TRUE(edited);
}

struct RoleCase {
    const char* line94;
    const char* line95;
    const char* before;
    const char* petitioner;
};

class PetitionerLinesTest : public ::testing::TestWithParam<RoleCase> {};

TEST_P(PetitionerLinesTest, BothFormsOfTheLinesNameThePetitioner) {
    const RoleCase& c = GetParam();
    std::string bytes = ComposeClientFile(CaseRecord(), {});
    bytes = Replace(Replace(bytes, 94, c.line94), 95, c.line95);
    CaseRecord read;
    read.forms.petitionerParty = c.before;
    ASSERT_TRUE(ParseClientFile(bytes, read).complete());
    EXPECT_EQ(read.forms.petitionerParty, c.petitioner);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PetitionerLinesTest,
    ::testing::Values(RoleCase{"NC", "NC", "C", "NC"}, RoleCase{"C", "C", "NC", "C"},
                      RoleCase{"Petitioner", "Respondent", "C", "NC"},
                      RoleCase{"Respondent", "Petitioner", "NC", "C"},
                      RoleCase{"petitioner", "", "C", "C"}, RoleCase{"", "", "C", "C"}));

TEST(ClientFileReader, ReadingRulesOfSpecialLines) {
    std::string bytes = ComposeClientFile(CaseRecord(), {});
    // Traced cases follow. An empty flag line reads false, and .6 rounds to the nearest whole
    // number, 1, so it reads true. An empty split-mode line reads as set to 0. On the dependents
    // lines, empty reads as "0" and " 4 " loses its padding. The unknown band text 12 reads as "0
    // to 127", replacing the band set below. The notes line turns its backslash r, backslash n
    // pair into CR LF, while the backslash before temp stays.
    const std::vector<std::pair<int, std::string>> edits = {
        {97, ""}, {98, " .6 "}, {113, " 1 "}, {151, ""}, {283, ""}, {284, " 4 "},
        {285, "12"}, {382, "C:\\temp\\r\\nnext"}};
    for (const auto& [line, text] : edits) bytes = Replace(bytes, line, text);
    CaseRecord read;
    read.visitationBand = "148 to 166";
    read.credits[0].dependentsAge17AndOlder = "5";
    ASSERT_TRUE(ParseClientFile(bytes, read).complete());
    EXPECT_FALSE(read.parents[0].otherIncome[0].subjectToFederalTax);  // empty flag line
    EXPECT_TRUE(read.parents[0].otherIncome[0].subjectToStateTax);     // nearest whole number
    EXPECT_EQ(read.forms.parties[0].incomeFromFinancialStatement, 1);
    EXPECT_TRUE(read.split.splitMode.isSet());
    EXPECT_EQ(static_cast<double>(read.split.splitMode), 0);
    EXPECT_EQ(read.credits[0].dependentsAge17AndOlder, "0");
    EXPECT_EQ(read.credits[1].dependentsAge17AndOlder, "4");
    EXPECT_EQ(read.visitationBand, "0 to 127");
    EXPECT_EQ(read.forms.caseNotes, "C:\\temp\r\nnext");
}

TEST(ClientFileReader, ACaseValueReadingBeginStreamIsNotTakenForTheLists) {
    CaseRecord original;
    original.parents[0].name = "begin stream";
    original.affidavit.InstallmentLines = {{"Car loan"}, true};
    CaseRecord read;
    ASSERT_TRUE(ParseClientFile(ComposeClientFile(original, {}), read).complete());
    EXPECT_EQ(read.affidavit.InstallmentLines.lines, original.affidavit.InstallmentLines.lines);
}

// Dropping every CR leaves LF-only line ends; the case read from them must still write back the
// original CR LF bytes.
TEST(ClientFileReader, LineFeedsWithoutCarriageReturnsReadTheSame) {
    std::string bytes = ComposeClientFile(FilledCase(), {});
    std::string lf;
    for (char c : bytes) {
        if (c != '\r') lf += c;
    }
    CaseRecord read;
    ASSERT_TRUE(ParseClientFile(lf, read).complete());
    EXPECT_EQ(ComposeClientFile(read, {}), bytes);
}

struct MarkerCase {
    const char* marker;
    ClientFileLayout layout;
};

class MarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerTest, MarkersAreComparedExactly) {
    std::string bytes = Replace(ComposeClientFile(CaseRecord(), {}), 1, GetParam().marker);
    EXPECT_EQ(RecogniseClientFile(bytes), GetParam().layout) << GetParam().marker;
}

// Matching is exact: 00, 03 and 04 give the current layout and 99 the 1999 one, while lowercase,
// 05, a trailing space or an empty line are unrecognised.
INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerTest,
    ::testing::Values(MarkerCase{"WQMK00", ClientFileLayout::Current},
                      MarkerCase{"WQMK03", ClientFileLayout::Current},
                      MarkerCase{"WQMK04", ClientFileLayout::Current},
                      MarkerCase{"WQMK99", ClientFileLayout::Layout1999},
                      MarkerCase{"wqmk04", ClientFileLayout::Unrecognised},
                      MarkerCase{"WQMK05", ClientFileLayout::Unrecognised},
                      MarkerCase{"WQMK04 ", ClientFileLayout::Unrecognised},
                      MarkerCase{"", ClientFileLayout::Unrecognised}));

TEST(ClientFileReader, UnrecognisedMarkerReadsNothing) {
    CaseRecord read;
    read.parents[0].name = "kept";
    const auto outcome =
        ParseClientFile(Replace(ComposeClientFile(FilledCase(), {}), 1, "wqmk04"), read);
    EXPECT_EQ(outcome.layout, ClientFileLayout::Unrecognised);
    EXPECT_FALSE(outcome.complete());
    EXPECT_EQ(read.parents[0].name, "kept");
}

// The count of terminated lines decides here, not the marker. 235 lines ending in CR LF give
// DosProgram even under a current marker. 236 lines, the last with no line end, give Current. So
// do 234 lines, made by removing the final x CR LF.
TEST(ClientFileReader, ExactlyTwoHundredThirtyFiveLinesIsADosFile) {
    std::string lines;
    for (int i = 0; i < 235; ++i) lines += i == 0 ? "WQMK04\r\n" : "x\r\n";
    EXPECT_EQ(RecogniseClientFile(lines), ClientFileLayout::DosProgram);
    EXPECT_EQ(RecogniseClientFile(lines + "no line end"), ClientFileLayout::Current);
    EXPECT_EQ(RecogniseClientFile(lines.substr(0, lines.size() - 3)), ClientFileLayout::Current);
}

TEST(ClientFileReader, ReadsThe1999Layout) {
    const CaseRecord original = FilledCase();
    CaseRecord read;
    read.forms.representedRole = "Respondent";
    const ClientFileRead outcome = ParseClientFile(File1999(original, "Secret"), read);
    ASSERT_TRUE(outcome.complete()) << static_cast<int>(outcome.failure->error) << " at "
                                    << outcome.failure->line;
    EXPECT_EQ(outcome.layout, ClientFileLayout::Layout1999);
    EXPECT_EQ(outcome.passwordLine, "Secret");
    EXPECT_EQ(read.forms.petitionerParty, "C");
    EXPECT_EQ(read.forms.representedRole, "Petitioner");
    EXPECT_EQ(read.parents[1].wageIncome, original.parents[1].wageIncome);
    EXPECT_EQ(read.affidavit.otherDeductions[1][1].amount,
              original.affidavit.otherDeductions[1][1].amount);  // line 149
    EXPECT_EQ(read.forms.lawyerPin, original.forms.lawyerPin);    // line 150
    EXPECT_EQ(read.split.splitMode, original.split.splitMode);
    EXPECT_EQ(read.overrides[1].childCareNetExpenseOverride,
              original.overrides[1].childCareNetExpenseOverride);  // line 219
    EXPECT_EQ(read.affidavit.InstallmentLines.lines, original.affidavit.InstallmentLines.lines);
    EXPECT_EQ(read.affidavit.ExpenseLines[0].lines, original.affidavit.ExpenseLines[0].lines);
    EXPECT_EQ(read.forms.qualifiedDependentChildren, original.forms.qualifiedDependentChildren);
    // Nothing past line 219 exists in such a file: new-case values stay.
    const CaseRecord fresh;
    EXPECT_EQ(read.credits[0].schoolDistrict, fresh.credits[0].schoolDistrict);
    EXPECT_EQ(read.credits[1].dependentsAge17AndOlder, fresh.credits[1].dependentsAge17AndOlder);
    EXPECT_EQ(read.visitationBand, fresh.visitationBand);
    EXPECT_EQ(read.forms.caseNotes, "");
    EXPECT_FALSE(read.keepSpousalSupportTaxable);
    EXPECT_EQ(read.taxRuleSet, TaxRuleSet::Program);
}

// Only the text 1, padded or not, selects Law2004; empty, 0, 2, 1.4 and words all give Program, so
// this line is not rounded the way flag lines are.
TEST(ClientFileReader, TaxRuleSetLineReadsTheLawOnlyFromTheNumberOne) {
    struct Case {
        const char* line220;
        TaxRuleSet read;
    };
    for (const Case& c : {Case{"", TaxRuleSet::Program}, Case{" 0 ", TaxRuleSet::Program},
                          Case{" 1 ", TaxRuleSet::Law2004}, Case{"1", TaxRuleSet::Law2004},
                          Case{" 2 ", TaxRuleSet::Program}, Case{" 1.4 ", TaxRuleSet::Program},
                          Case{"law", TaxRuleSet::Program}}) {
        CaseRecord read;
        // Starts from the other rule set, so the line is seen to set it.
        read.taxRuleSet = c.read == TaxRuleSet::Law2004 ? TaxRuleSet::Program : TaxRuleSet::Law2004;
        ASSERT_TRUE(ParseClientFile(Replace(ComposeClientFile(CaseRecord(), {}), 220, c.line220), read).complete());
        EXPECT_EQ(read.taxRuleSet, c.read) << "line 220: '" << c.line220 << "'";
    }
}

// Cutting the 1999 file after keep lines must fail at keep + 1, the first line the reader needed.
// Keeping all but the last line still fails, so every line of that layout is required.
TEST(ClientFileReader, A1999FileCutShortFailsWhereItEnds) {
    const std::string bytes = File1999(FilledCase(), "");
    const auto lines = FileLines(bytes);
    for (std::size_t keep : {std::size_t{1}, std::size_t{100}, std::size_t{160},
                             lines.size() - 10, lines.size() - 1}) {
        CaseRecord read;
        const auto outcome = ParseClientFile(
            JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + keep)), read);
        ASSERT_TRUE(outcome.failure) << keep;
        EXPECT_EQ(outcome.failure->line, static_cast<int>(keep) + 1) << keep;
    }
}

// How many lines of the filled file are kept, and the failure expected as error, line and reported
// part.
struct CutCase {
    int keepLines;
    ReadError error;
    int failedLine;
    FilePart part;  // what the user is told could not be read
};

class TruncatedFileTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(TruncatedFileTest, FailsCleanlyAtTheLineWhereTheFileEnds) {
    const auto lines = FileLines(ComposeClientFile(FilledCase(), FilledResults()));
    const CutCase& c = GetParam();
    CaseRecord read;
    const auto outcome = ParseClientFile(
        JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + c.keepLines)), read);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(*outcome.failure, (ReadFailure{c.error, c.failedLine, c.part}));
    if (c.keepLines > 2) EXPECT_EQ(read.parents[0].name, "Zo\u00eb 2");  // what was read stays
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, TruncatedFileTest,
    ::testing::Values(CutCase{1, ReadError::EndOfFile, 2, FilePart::Entries},
                      CutCase{500, ReadError::EndOfFile, 501, FilePart::Entries},
                      CutCase{782, ReadError::EndOfFile, 783, FilePart::PasswordLine},
                      CutCase{790, ReadError::EndOfFile, 791, FilePart::AssetLists},
                      CutCase{806, ReadError::EndOfFile, 807, FilePart::ExpenseLists},
                      CutCase{820, ReadError::EndOfFile, 821, FilePart::Installments},
                      CutCase{821, ReadError::EndOfFile, 822, FilePart::QualifiedChildren},
                      CutCase{825, ReadError::EndOfFile, 826, FilePart::ClosingLine}));

TEST(ClientFileReader, HostileCountsAreRefusedWithoutAllocating) {
    const std::string bytes = ComposeClientFile(CaseRecord(), {});
    for (const std::string count : {"1000000000", " 99999999999999999999999999 ", " 30 "}) {
        CaseRecord read;
        const auto outcome = ParseClientFile(Replace(bytes, 787, count), read);
        ASSERT_TRUE(outcome.failure) << count;
        EXPECT_EQ(*outcome.failure, (ReadFailure{ReadError::EndOfFile, 809, FilePart::AssetLists})) << count;
    }
    // A negative or fractional count is refused as a bad value on its own line, 787.
    for (const std::string count : {"-3", " 2.5 ", " .5 "}) {
        CaseRecord read;
        const auto outcome = ParseClientFile(Replace(bytes, 787, count), read);
        ASSERT_TRUE(outcome.failure) << count;
        EXPECT_EQ(*outcome.failure, (ReadFailure{ReadError::BadValue, 787, FilePart::AssetLists})) << count;
    }
    // Counts that each fit but together ask for more lines than the file has.
    std::string many = bytes;
    // Nine counts of 20 ask for 180 list lines, more than the file holds.
    for (int line = 785; line <= 793; ++line) many = Replace(many, line, " 20 ");
    CaseRecord read;
    EXPECT_EQ(ParseClientFile(many, read).failure->error, ReadError::EndOfFile);
}

// Inputs are prefixes cut every 997 bytes, the same spots turned into line feeds, and short or
// NUL-padded inputs. Each parse must return complete, failed, unrecognised or DOS.
TEST(ClientFileReader, GarbageNeverCrashes) {
    const std::string valid = ComposeClientFile(FilledCase(), FilledResults());
    std::vector<std::string> inputs = {"", "\n", "\r", "WQMK04", "WQMK99\r\n",
                                       std::string(1000, '\n'), std::string("WQMK04\0\0", 8)};
    for (std::size_t cut = 0; cut < valid.size(); cut += 997) {
        inputs.push_back(valid.substr(0, cut));
        std::string flipped = valid;
        flipped[cut] = '\n';
        inputs.push_back(flipped);
    }
    for (const std::string& input : inputs) {
        CaseRecord read;
        const auto outcome = ParseClientFile(input, read);
        EXPECT_TRUE(outcome.complete() || outcome.failure ||
                    outcome.layout == ClientFileLayout::Unrecognised ||
                    outcome.layout == ClientFileLayout::DosProgram);
    }
}

}  // namespace
}  // namespace qm
