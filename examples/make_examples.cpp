// Builds the example client files of examples/ with the program's own core:
// each case is entered field by field, calculated on the shipped tables and
// saved as a client file. Run: make-examples OUTPUT_FOLDER
#include <filesystem>
#include <iostream>

#include "calc/calculation_pass.h"
#include "case/affidavit_lines.h"
#include "case/forms_info_ops.h"
#include "app/session/reset_case.h"
#include "case/split_custody_settlement.h"
#include "app/file_panel/client_file_save.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"

namespace {

using namespace qm;

// Enters a two-child case: a noncustodial parent with wages and interest, a custodial parent with
// two EIC children and child care, plus full form details and a financial affidavit with assets,
// expenses and installments.
void EnterHartleyCase(CaseRecord& c) {
    ParentInputs& nc = c.parent(Party::NC);
    nc.name = "Daniel Hartley";
    nc.wageIncome = "58400.00";
    nc.interestIncome = "310.00";
    nc.qualifiedAdditionalDependents = "1";
    nc.unionDues = "520.00";
    nc.medicalInsurance = "3120.00";
    nc.filingStatus = "Single";

    ParentInputs& cp = c.parent(Party::C);
    cp.name = "Megan Hartley";
    cp.wageIncome = "27600.00";
    cp.taxDependentChildren = "2";
    cp.eicChildren = "2";
    cp.filingStatus = "Head of House";
    cp.mandatoryPension = "1587.00";
    cp.childCareExpense = "4800.00";
    cp.childrenInChildCare = "1";

    c.childrenForSupport = "2";
    c.creditsOf(Party::NC).schoolDistrict = "Sample District B (Sample County 1)  3%";
    c.creditsOf(Party::C).schoolDistrict = "Sample District B (Sample County 1)  3%";

    FormsInfo& f = c.forms;
    f.petitionerParty = "C";
    f.representedRole = "Petitioner";
    f.lawyerName = "Ruth A. Lindqvist";
    f.lawyerPin = "AT0012345";
    f.firmName = "Lindqvist & Baird, P.C.";
    f.firmStreet = "400 Locust Street, Suite 210";
    f.firmCity = "Des Moines";
    f.firmState = "IA";
    f.firmZipCode = "50309";
    f.firmPhone = "(515) 555-0187";
    f.firmFax = "(515) 555-0188";
    f.countyWhereFiling = "Polk";
    f.docketNumber = "CDCD 058214";
    f.exhibitNumber = "A";
    f.worksheetDate = "March 15, 2004";
    f.caseNotes = "First meeting 3/2/04.\nAsk for Daniel's 2003 W-2 and pay stubs.";
    PartyDetails& ncd = f.party(Party::NC);
    ncd.street = "2210 Grand Avenue, Apt 4";
    ncd.city = "West Des Moines";
    ncd.state = "IA";
    ncd.zipCode = "50265";
    ncd.countyOfResidence = "Polk";
    ncd.employers[0].name = "Midwest Freight Lines, Inc.";
    ncd.employers[0].street = "8800 NW 62nd Avenue";
    ncd.employers[0].phone = "(515) 555-0140";
    PartyDetails& cd = f.party(Party::C);
    cd.street = "1418 Oak Park Avenue";
    cd.city = "Des Moines";
    cd.state = "IA";
    cd.zipCode = "50313";
    cd.countyOfResidence = "Polk";
    cd.homePhone = "(515) 555-0123";
    cd.employers[0].name = "Polk County Public Schools";
    cd.incomeFromFinancialStatement = 1;
    // The child is added as one composed line from six fields: a name, a birth date and four
    // Yes/No answers.
    AddQualifiedChild(f, ComposeQualifiedChildLine({"Tyler Hartley", "06/02/97", "Yes", "No", "No", "No"}));

    AffidavitRecord& a = c.affidavit;
    // Each call replaces one category's lines; each asset line is composed from four fields, and
    // the last may be empty as in the pension line.
    SetAssetLines(a, AssetCategory::realEstate,
                  {composeAssetLine("Home, 1418 Oak Park Avenue", "Joint", "182000.00", "131500.00")});
    SetAssetLines(a, AssetCategory::vehicles,
                  {composeAssetLine("2001 Honda CR-V", "Wife", "14800.00", "6200.00"),
                   composeAssetLine("1998 Ford F-150", "Husband", "6900.00", "0.00")});
    SetAssetLines(a, AssetCategory::cashAndBankAccounts,
                  {composeAssetLine("Checking, Hawkeye Credit Union", "Wife", "2350.00", "0.00")});
    SetAssetLines(a, AssetCategory::pensionAccounts,
                  {composeAssetLine("IPERS account", "Wife", "21400.00", "")});
    SetAssetLines(a, AssetCategory::otherDebts, {composeAssetLine("Visa card", "Joint", "0.00", "3850.00")});
    SetExpenseLines(a, ExpenseCategory::household,
                    {composeExpenseLine("House Payment or Rent", "1240.00"),
                     composeExpenseLine("Electricity, Oil, Gas", "165.00"),
                     composeExpenseLine("Telephone", "58.00")});
    SetExpenseLines(a, ExpenseCategory::personalIncidental, {composeExpenseLine("Meals and Food", "620.00")});
    SetExpenseLines(a, ExpenseCategory::transportation,
                    {composeExpenseLine("Car Payments", "289.00"), composeExpenseLine("Car Insurance", "96.00")});
    SetExpenseLines(a, ExpenseCategory::childCare, {composeExpenseLine("Day Care", "400.00")});
    // The installment amounts repeat those of a vehicle and the card debt entered as assets above.
    SetInstallmentLines(a, {composeInstallmentLine("Hawkeye CU auto loan", "289.00", "6200.00"),
                            composeInstallmentLine("Visa card", "75.00", "3850.00")});
    // Dates are kept as three parts: month, day with its suffix, and year.
    a.financialStatusDate = {"March", "15th", "2004"};
    a.swornDate = {"March", "15th", "2004"};
    a.childrenPhysicalCare = "Megan Hartley";
    a.affiantRequestedAttorneyFees = "2500.00";
}

// Enters a split-custody case with one child on each side, a self-employed noncustodial parent and
// a custodial parent whose rental income is marked not subject to FICA; no affidavit is entered.
void EnterOkaforCase(CaseRecord& c) {
    ParentInputs& nc = c.parent(Party::NC);
    nc.name = "Samuel Okafor";
    nc.selfEmploymentIncome = "46000.00";
    nc.taxDependentChildren = "1";
    nc.eicChildren = "1";
    nc.filingStatus = "Head of House";
    nc.medicalInsurance = "2760.00";

    ParentInputs& cp = c.parent(Party::C);
    cp.name = "Renée Okafor";
    cp.wageIncome = "39500.00";
    cp.taxDependentChildren = "1";
    cp.eicChildren = "1";
    cp.filingStatus = "Head of House";
    cp.otherIncome[0].description = "Rental income, duplex";
    cp.otherIncome[0].amount = "3600.00";
    cp.otherIncome[0].subjectToFica = false;

    // splitMode 2 with one child on each side is the setup that RefreshSplitCustody in Write works
    // on.
    c.split.splitMode = 2;
    c.split.childrenWithCustodialParent = "1";
    c.split.childrenWithNoncustodialParent = "1";

    FormsInfo& f = c.forms;
    f.petitionerParty = "NC";
    f.representedRole = "Respondent";
    f.lawyerName = "Marcus T. Oyelaran";
    f.lawyerPin = "AT0067890";
    f.firmName = "Oyelaran Law Office";
    f.firmStreet = "118 Third Street SE";
    f.firmCity = "Cedar Rapids";
    f.firmState = "IA";
    f.firmZipCode = "52401";
    f.firmPhone = "(319) 555-0162";
    f.countyWhereFiling = "Linn";
    f.docketNumber = "DRCV 031177";
    f.party(Party::NC).employers[0].name = "Okafor Tile & Stone (self-employed)";
    f.party(Party::C).employers[0].name = "Mercy Medical Center";
}

// Builds one case in a fresh session on the shipped tables and saves it under name in folder;
// after printing why, returns false if either pass or the save fails.
bool Write(const std::filesystem::path& folder, const std::string& name, void (*enter)(CaseRecord&)) {
    Session session;
    session.dataPath = QM_SHIPPED_DATA_DIR;
    // ResetCase runs before enter, so the entered fields land on a reset case rather than being
    // overwritten by it.
    ResetCase(session);
    enter(session.caseRecord);
    // The plain pass runs first and the split-custody refresh after it, the order the split
    // benchmark also uses; both run for every case, including the one without split custody.
    const PassOutcome pass = RunCalculationPass(session);
    const PassOutcome split = RefreshSplitCustody(session);
    if (!pass.completed || !split.completed) {
        // Both messages are printed together, without a separator, whichever pass failed.
        std::cerr << name << ": the calculation failed: " << pass.failureMessage << split.failureMessage << '\n';
        return false;
    }
    const SaveOutcome saved = SaveCaseToFile(session, (folder / name).string(), {});
    if (saved.status != SaveStatus::Saved) {
        std::cerr << name << ": " << saved.failure << '\n';
        return false;
    }
    // On success it prints the path written and the support text the passes left for display, one
    // line per case.
    std::cout << saved.path << ": " << session.display.supportAmountText << '\n';
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make-examples OUTPUT_FOLDER\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    // && stops at the first failure, so if the two-children case fails the split-custody file is
    // not written and the exit status is 1.
    const bool ok = Write(folder, "hartley-two-children.qmk", EnterHartleyCase) &&
                    Write(folder, "okafor-split-custody.qmk", EnterOkaforCase);
    return ok ? 0 : 1;
}
