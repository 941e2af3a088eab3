/*
 * Builds the missing-information report as plain text, one check per line, grouped under a heading
 * for each document. A small accumulator appends lines ended by "\n". It writes a check's line
 * only when that check finds something missing, and puts a blank line before each heading. A text
 * field counts as missing when it holds only blanks, and an amount counts as missing when it is
 * zero. The report only reads the case and the pass results.
 */
#include "documents/missing_information.h"

#include <string_view>

#include "documents/affidavit_figures.h"
#include "text/fixed_columns.h"

namespace qm {
namespace {

// Take moves the text out, so it is called once, after the last line.
class ReportText {
public:
    void Line(std::string_view text) {
        text_ += text;
        text_ += '\n';
    }
    void LineIf(bool missing, std::string_view text) {
        if (missing) Line(text);
    }
    // Every heading after the first stands after a blank line.
    void Heading(std::string_view heading) {
        Line("");
        Line(heading);
    }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

// A value of blanks only (a remembered value written by an earlier version,
// kept in a client file) is as missing as an empty one.
bool Missing(std::string_view value) { return TrimBlanks(value).empty(); }

// Only the month and the day are checked, so a date with either part blank counts as incomplete.
bool DateIncomplete(const DateTexts& date) { return Missing(date.month) || Missing(date.day); }

}  // namespace

MissingInformationReport BuildMissingInformationReport(const CaseRecord& caseRecord, const CalcResults& results) {
    const FormsInfo& f = caseRecord.forms;
    const AffidavitRecord& a = caseRecord.affidavit;
    // A party counts as having no income source only when both income figures are exactly zero.
    // Any nonzero value counts as a source.
    const auto noIncomeSource = [&f](Party p) {
        const PartyDetails& d = f.party(p);
        return d.incomeFromFinancialStatement == 0 && d.incomeFromOtherSources == 0;
    };

    ReportText r;
    r.Line("MISSING INFORMATION REPORT");
    r.Heading("WORKSHEET FORM 1");
    // Both parents share one line, so the report does not say which name is missing.
    r.LineIf(Missing(caseRecord.parent(Party::NC).name) || Missing(caseRecord.parent(Party::C).name),
             "A name of a parent is missing.");

    r.Heading("WORKSHEET FORM 2");
    r.LineIf(Missing(f.worksheetDate), "Date of worksheet missing");
    r.LineIf(noIncomeSource(Party::NC), "Income source for the Noncustodial parent missing. ");
    r.LineIf(noIncomeSource(Party::C), "Income source for the Custodial parent missing.");

    r.Heading("COVER PAGE");
    r.LineIf(Missing(f.firmName), "The law firm name is missing");
    r.LineIf(Missing(f.firmStreet), "The law firm's street address is missing");
    r.LineIf(Missing(f.firmCity), "The law firm's city is missing");
    r.LineIf(Missing(f.firmState), "The law firm's state is missing");
    r.LineIf(Missing(f.firmZipCode), "The law firm's zip code is missing");
    r.LineIf(Missing(f.firmPhone), "The law firm's phone number is missing");
    // This line appears only when both copy-to entries are blank, and its text marks it as not
    // required.
    r.LineIf(Missing(f.copyTo[0]) && Missing(f.copyTo[1]),
             "The Cover Page is not being 'copied' to another party (not required)");

    r.Heading("FINANCIAL AFFIDAVIT");
    // Assets and expenses are judged by their totals, so a total of zero is reported as nothing
    // entered.
    r.LineIf(TotalAssets(a) == 0, "You have not entered any assets");
    r.LineIf(TotalMonthlyExpenses(a) == 0, "* You have not entered any expenses");
    r.LineIf(DateIncomplete(a.financialStatusDate), "* The date of the financial information is missing");
    r.LineIf(DateIncomplete(a.swornDate), "* The date sworn to the notary public is missing");
    // These two lines report a deduction the last pass calculated, not a missing entry. Each
    // appears whenever that parent's additional-dependents deduction is above zero.
    r.LineIf(results.of(Party::NC).additionalDependentsDeduction > 0,
             "* Noncustodial Qualified Additional Dependent deduction excluded");
    r.LineIf(results.of(Party::C).additionalDependentsDeduction > 0,
             "* Custodial Qualified Additional Dependent deduction excluded");
    // The title is left empty, so the message box uses no title of its own.
    return MissingInformationReport{r.Take(), {}};
}

}  // namespace qm
