/*
 * Checks the missing-information report, a plain-text list with one heading per document, each
 * followed by the entries that document lacks. CompleteCase fills every value the report checks,
 * so its report holds only the headings. Each parameterized case removes one value and expects
 * exactly one line, inserted right after its heading. The last test shows the report reaching the
 * user through ShowMissingInformation as a single message dialog.
 */
#include "documents/missing_information.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/scripted_dialogs.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"

namespace qm {
namespace {

// Each heading but the last is followed by a blank line. Missing entries go directly under their
// heading, before that blank line.
const std::string kNothingMissing =
    "MISSING INFORMATION REPORT\n\nWORKSHEET FORM 1\n\nWORKSHEET FORM 2\n\nCOVER PAGE\n\nFINANCIAL AFFIDAVIT\n";

// A case with every entry the documents need.
struct CompleteCase {
    CaseRecord c;
    // Left default-constructed, except where a case sets a dependents deduction.
    CalcResults r;

    CompleteCase() {
        c.parent(Party::NC).name = "John Smith";
        c.parent(Party::C).name = "Mary Smith";
        FormsInfo& f = c.forms;
        f.worksheetDate = "June 1, 2004";
        // Each parent has a nonzero income-source field, and the two parents use different fields.
        // Clearing either one is reported.
        f.party(Party::NC).incomeFromFinancialStatement = 1;
        f.party(Party::C).incomeFromOtherSources = 1;
        f.firmName = "Smith & Jones";
        f.firmStreet = "1 Court Ave";
        f.firmCity = "Des Moines";
        f.firmState = "IA";
        f.firmZipCode = "50309";
        f.firmPhone = "515-555-0100";
        // Only the first copy-to entry is checked. An empty second entry raises nothing in the
        // complete case.
        f.copyTo = {"Opposing counsel", ""};
        AffidavitRecord& a = c.affidavit;
        // One vehicle line with a value is enough for the assets check. The string uses the fixed
        // columns that the affidavit screen produces.
        a.AssetLines[static_cast<int>(AssetCategory::vehicles)].lines = {
            "Car                             J      4000.00        0.00"};
        // One expense above zero. A line at 0.00 counts as no expenses, as the Expenses case
        // shows.
        a.ExpenseLines[static_cast<int>(ExpenseCategory::household)].lines = {
            "House Payment or Rent            650.00"};
        a.financialStatusDate = {"January", "1st", "2004"};
        a.swornDate = {"January", "1st", "2004"};
    }

    std::string Report() const { return BuildMissingInformationReport(c, r).text; }
};

TEST(MissingInformation, ACompleteCaseShowsOnlyTheHeadings) {
    const CompleteCase complete;
    const MissingInformationReport report = BuildMissingInformationReport(complete.c, complete.r);
    EXPECT_EQ(report.text, kNothingMissing);
    // A case with nothing missing leaves the title empty.
    EXPECT_EQ(report.title, "");
}

// One missing entry: a test name, the change that removes a value, and the heading and line the
// report should then show.
struct MissingCase {
    const char* what;
    std::function<void(CompleteCase&)> change;
    const char* heading;  // the line is listed under this heading
    const char* line;
};

class MissingEntry : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingEntry, ListsTheLineUnderItsDocument) {
    CompleteCase c;
    GetParam().change(c);
    std::string expected = kNothingMissing;
    const std::string heading = std::string(GetParam().heading) + "\n";
    // Inserts after the heading's newline. For COVER PAGE the expected text becomes the heading,
    // the missing line, then the blank line and the next heading, so each change must produce
    // exactly one line.
    expected.insert(expected.find(heading) + heading.size(), std::string(GetParam().line) + "\n");
    EXPECT_EQ(c.Report(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MissingEntry,
    ::testing::Values(
        MissingCase{"NoncustodialName", [](CompleteCase& c) { c.c.parent(Party::NC).name.clear(); },
                    "WORKSHEET FORM 1", "A name of a parent is missing."},
        MissingCase{"CustodialName", [](CompleteCase& c) { c.c.parent(Party::C).name.clear(); }, "WORKSHEET FORM 1",
                    "A name of a parent is missing."},
        MissingCase{"WorksheetDate", [](CompleteCase& c) { c.c.forms.worksheetDate.clear(); }, "WORKSHEET FORM 2",
                    "Date of worksheet missing"},
        MissingCase{"NoncustodialSource",
                    [](CompleteCase& c) { c.c.forms.party(Party::NC).incomeFromFinancialStatement = 0; },
                    "WORKSHEET FORM 2", "Income source for the Noncustodial parent missing. "},
        MissingCase{"CustodialSource", [](CompleteCase& c) { c.c.forms.party(Party::C).incomeFromOtherSources = 0; },
                    "WORKSHEET FORM 2", "Income source for the Custodial parent missing."},
        MissingCase{"FirmPhone", [](CompleteCase& c) { c.c.forms.firmPhone.clear(); }, "COVER PAGE",
                    "The law firm's phone number is missing"},
        MissingCase{"FirmNameOfBlanks", [](CompleteCase& c) { c.c.forms.firmName = "  "; }, "COVER PAGE",
                    "The law firm name is missing"},
        MissingCase{"CopyTo", [](CompleteCase& c) { c.c.forms.copyTo[0].clear(); }, "COVER PAGE",
                    "The Cover Page is not being 'copied' to another party (not required)"},
        MissingCase{"Assets",
                    [](CompleteCase& c) {
                        // Clearing the only asset line leaves no assets, because no retainer fee
                        // is set.
                        c.c.affidavit.AssetLines[static_cast<int>(AssetCategory::vehicles)].lines.clear();
                    },
                    "FINANCIAL AFFIDAVIT", "You have not entered any assets"},
        MissingCase{"Expenses",
                    [](CompleteCase& c) {
                        // A household line at 0.00 leaves the expenses at zero, which is reported
                        // as none even though a line exists.
                        c.c.affidavit.ExpenseLines[static_cast<int>(ExpenseCategory::household)].lines = {
                            "House Payment or Rent              0.00"};
                    },
                    "FINANCIAL AFFIDAVIT", "* You have not entered any expenses"},
        MissingCase{"StatusDay", [](CompleteCase& c) { c.c.affidavit.financialStatusDate.day.clear(); },
                    "FINANCIAL AFFIDAVIT", "* The date of the financial information is missing"},
        MissingCase{"SwornMonth", [](CompleteCase& c) { c.c.affidavit.swornDate.month.clear(); },
                    "FINANCIAL AFFIDAVIT", "* The date sworn to the notary public is missing"},
        MissingCase{"NoncustodialDependents",
                    [](CompleteCase& c) { c.r.of(Party::NC).additionalDependentsDeduction = 1278; },
                    "FINANCIAL AFFIDAVIT", "* Noncustodial Qualified Additional Dependent deduction excluded"},
        MissingCase{"CustodialDependents",
                    [](CompleteCase& c) { c.r.of(Party::C).additionalDependentsDeduction = 2556; },
                    "FINANCIAL AFFIDAVIT", "* Custodial Qualified Additional Dependent deduction excluded"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.what); });

TEST(MissingInformation, ListsEveryMissingFirmValueInOrder) {
    CompleteCase c;
    c.c.forms.firmStreet.clear();
    c.c.forms.firmCity.clear();
    c.c.forms.firmState.clear();
    c.c.forms.firmZipCode.clear();
    c.c.forms.firmPhone.clear();
    // Streams the whole report on failure, since find alone would only show npos.
    EXPECT_NE(c.Report().find("COVER PAGE\n"
                              "The law firm's street address is missing\n"
                              "The law firm's city is missing\n"
                              "The law firm's state is missing\n"
                              "The law firm's zip code is missing\n"
                              "The law firm's phone number is missing\n\n"),
              std::string::npos)
        << c.Report();
}

TEST(MissingInformation, RetainerFeesCountAsAssetsAndAMissingYearIsNoGap) {
    CompleteCase c;
    // Removes the vehicle line so that the custodial retainer fee is the only asset.
    c.c.affidavit.AssetLines[static_cast<int>(AssetCategory::vehicles)].lines.clear();
    c.c.affidavit.attorneyRetainerFee[Index(Party::C)] = "750";
    // A year of blanks and an empty year both leave the dates complete. Only a missing month or
    // day is reported, as the StatusDay and SwornMonth cases show.
    c.c.affidavit.financialStatusDate.year = "     ";
    c.c.affidavit.swornDate.year.clear();
    // The report is exactly the headings, so the fee counts as an asset and neither date is
    // flagged.
    EXPECT_EQ(c.Report(), kNothingMissing);
}

TEST(MissingInformation, IsShownInOneMessageBox) {
    // session.results stays default-constructed, so the report is built from the edited record and
    // empty results.
    Session session;
    session.caseRecord = CompleteCase().c;
    session.caseRecord.forms.worksheetDate.clear();
    testing::ScriptedDialogs dialogs;
    ShowMissingInformation(session, dialogs);
    // The whole report is shown once, not as one dialog per heading or entry.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    // The dialog shows the same text the builder returns for the session's record and results.
    EXPECT_EQ(dialogs.shown[0].text, BuildMissingInformationReport(session.caseRecord, session.results).text);
    EXPECT_NE(dialogs.shown[0].text.find("Date of worksheet missing\n"), std::string::npos);
}

}  // namespace
}  // namespace qm
