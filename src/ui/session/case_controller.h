// The one way the windows change the case. Every edit, from any window and
// any input device, is one of these operations: each stores the value,
// runs the recalculation its rule asks for, resets what a new case resets,
// and then tells the windows what changed. Windows never refresh each other;
// they listen here and show the case again themselves.
#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "app/session/display_first_dialogs.h"
#include "app/forms_info/forms_info_commands.h"
#include "app/forms_info/forms_info_sections.h"
#include "app/main_screen/income_period.h"
#include "app/main_screen/main_screen_editing.h"
#include "app/main_screen/main_screen_fields.h"
#include "app/file_panel/open_case_file.h"
#include "app/session/recalculation.h"
#include "case/case_record.h"
#include "app/session/session.h"
#include "case/split_custody_settlement.h"
#include "documents/document_delivery.h"
#include "documents/document_kind.h"
#include "app/file_panel/client_file_save.h"
#include "app/session/split_custody_refresh.h"
#include "app/main_screen/start_over.h"

namespace qm::ui {

// A count or choice list of the main screen.
struct ListId {
    enum class Kind { PerParent, SupportChildren, VisitationBand };
    Kind kind = Kind::PerParent;
    ChoiceField field = ChoiceField::taxDependentChildren;
    Party party = Party::NC;

    static ListId Of(ChoiceField field, Party party) { return {Kind::PerParent, field, party}; }
    static ListId SupportChildren() { return {Kind::SupportChildren, {}, Party::NC}; }
    static ListId VisitationBand() { return {Kind::VisitationBand, {}, Party::NC}; }
    // The lists split custody computes with; they are locked while it is on.
    bool lockedBySplitCustody() const { return kind != Kind::PerParent; }
};

class CaseController : public QObject {
    Q_OBJECT
public:
    // `dialogs` is the desktop's (or a test's) dialogue seam; the controller
    // hands out a wrapper that shows the current figures before each question.
    CaseController(Session& session, Dialogs& dialogs, Recalculation& recalculation);

    const CaseRecord& record() const { return session_.caseRecord; }
    Dialogs& dialogs() { return dialogs_; }
    Recalculation& recalculation() { return recalculation_; }
    // The main screen's working values (entry value, period question, marks).
    const MainScreenEditing& editing() const { return editing_; }
    bool periodQuestionOpen() const { return editing_.periodQuestionOpen(); }

    // ---- Main screen ------------------------------------------------------
    MainScreenEditing::EnterAction EnterAmount(AmountFieldId id);
    // The field is left showing `shown`: stored, reformatted, then the
    // period question or the recalculation its rule asks for.
    MainScreenEditing::LeaveAction LeaveAmount(AmountFieldId id, const std::string& shown);
    void ChoosePeriod(IncomePeriod period);
    void DropPeriodQuestion();
    // Leaving a count or choice list recalculates; false while the period
    // question is open (nothing ran).
    bool LeaveChoiceList();

    enum class ListChoice { Stored, Recalculated, LockedBySplitCustody };
    // A value picked in a list. While the list has the focus, leaving it
    // recalculates; a pick made without the focus recalculates at once, so
    // no input device can change the case behind the figure.
    ListChoice ChooseFromList(ListId list, const std::string& value, bool listHasFocus);

    void SetName(Party party, const std::string& name);
    void SetOtherIncomeDescription(Party party, int line, const std::string& text);
    // flag: 0 federal tax, 1 state tax, 2 FICA, 3 EIC.
    void SetOtherIncomeFlag(Party party, int line, int flag, bool on);
    void SetWageCalculatorOpen(bool open);

    // ---- Program Overrides ------------------------------------------------
    void SetOverride(Party party, std::string TaxOverrides::*value, const std::string& text);
    void SetSpouseOption(Party party, bool on);
    void SetKeepSpousalSupportTaxable(bool on);
    // The case's taxes by the program's own rules or by the 2004 law.
    void SetTaxRuleSet(TaxRuleSet rules);
    void ClearOverrides();

    // ---- Additional Tax Credits & Surcharges -------------------------------
    void SetCreditDescription(Party party, DescribedAmount AdditionalCredits::*credit, const std::string& text);
    void SetCreditAmount(Party party, DescribedAmount AdditionalCredits::*credit, const std::string& text);
    void SetDependentsAge17AndOlder(Party party, const std::string& count);
    void SetSchoolDistrict(Party party, const std::string& district);
    void SetFreezeChildTaxCredit(bool on);

    // ---- Forms information (no figure depends on it) -------------------------
    // Empty forms-information names take the parents' names.
    void FillPartyNamesFromParents();
    void SetFormsText(const PanelTextField& field, const std::string& text);
    void SetFormsFlag(const PanelCheckBox& box, bool on);
    // A roles drop-down left showing `shown`; returns what the drop-downs show.
    RolesShown ChooseRole(const RolesShown& shown, int dropDown);
    AddChildResult AddQualifiedChild(const QualifiedDependentChild& entry);
    bool RemoveQualifiedChild(int selectedLine);
    // A line of the lawyer list: the lawyer's name and PIN.
    void PickLawyer(const std::string& line);
    // The documents name the custodial parent petitioner when no one is.
    void UseCustodialPetitionerWhenEmpty();
    // The parents' summary; it gives an empty role and petitioner their
    // defaults first.
    void ShowPartiesSummary();

    // ---- Financial Affidavit (no figure depends on it) ------------------------
    // Where a text of the affidavit sits in the record.
    using AffidavitText = std::function<std::string&(AffidavitRecord&)>;
    void SetAffidavitText(const AffidavitText& value, const std::string& text);
    void SetAffidavitText(std::string AffidavitRecord::*value, const std::string& text);
    void SetAffidavitDate(DateTexts AffidavitRecord::*date, const DateTexts& value);
    // The entry fields of the affidavit's lists, emptied as a section is chosen.
    void EmptyAffidavitEntries();
    void MarkAllExpenseCategoriesEdited(bool edited);
    // A list of the affidavit changed by its entry workflow (the line editor).
    void EditAffidavitList(const std::function<void(AffidavitRecord&)>& edit);

    // ---- Documents' options ----------------------------------------------------
    void SetShowWeeklyAmountOnForm1(bool on);

    // ---- Calculators --------------------------------------------------------
    void UseWageIncome(Party party, const std::string& yearlyAmount);
    void RunIpersCalculator(Party party);

    // ---- The whole case -------------------------------------------------------
    // Returns whether the case was reset.
    bool StartOver();
    // Returns whether the parents were exchanged.
    bool Reverse();
    enum class SplitChange { Ended, Started, NotStarted, RefusedForVisitation };
    SplitChange ToggleSplitCustody();
    // "OPEN A FILE" from the file panel, or a file named at start; true when
    // the case on screen was replaced.
    struct Opening {
        bool caseReplaced = false;
        bool opened = false;  // the file's own case (not a new case after a wrong password)
        // The after-load steps ran on the new case: the screen then selects
        // "- Parent Names" and hides the file panel.
        bool afterLoadRan = false;
        // The file asked for its password and got it.
        bool passwordProtected = false;
    };
    // Over unsaved work, both first ask the Start Over question; No leaves
    // the case on screen (and its kept copy) as they are.
    Opening OpenFile(const std::string& folder, const std::string& selectedFile);
    Opening OpenFileAt(const std::string& path);
    SaveOutcome SaveFile(const std::string& folder, const std::string& selectedFile, bool protectWithPassword);
    // A case kept from a program that did not end normally is now the
    // session's, with its fresh pass: the windows show it.
    void CaseRestored(const PassOutcome& pass);
    // The case at start is a new one: nothing on screen is unsaved yet.
    void CaseStarted() { settledCase_ = session_.caseRecord; }
    // The case differs from the one last opened, saved or started, or it is
    // a restored case (unsaved whatever it holds).
    bool HasUnsavedWork() const { return !settledCase_ || *settledCase_ != session_.caseRecord; }

    // Documents run passes of their own (the Analysis even changes the
    // children counts for a while); the figures are shown again afterwards.
    void ProduceDocument(DocumentKind kind, DocumentViewer& viewer);
    void ProduceFinancialAffidavit(DocumentViewer& viewer);
    // With split custody on, the split custody refresh alone (the figures
    // follow changes made while another window was in front).
    void RefreshSplitCustody();

    // With split custody on, the main screen becoming active again runs the
    // refresh and names unnamed payers in full.
    void MainScreenActiveAgain();

signals:
    // The figures of the case (support amount, payer line, "Beyond
    // Guidelines", the spouse options) changed; `display` is what to show.
    void displayChanged(const qm::MainDisplay& display);
    // Values of the case changed other than the one the user is typing:
    // every window showing case values shows them again.
    void valuesChanged();
    // The pension helper works for this parent: the main screen puts the
    // focus on the parent's pension field.
    void pensionFieldWanted(qm::Party party);
    // The forms information changed (fields, roles, children, lawyer).
    void formsChanged();
    // The Financial Affidavit's values or lists changed.
    void affidavitChanged();
    // An option of the documents (not of the figures) changed.
    void documentOptionsChanged();
    // The case is now the one in `caseFile` (opened or saved), or a new case
    // (`caseFile` empty): it holds nothing unsaved.
    void caseSettled(const std::string& caseFile);

private:
    void ShowFigures() { emit displayChanged(session_.display); }
    // A pass and, with split custody on, the split custody refresh.
    void Recalculate();
    void PassSplitRefreshAndShow();
    void ForgetWorkingValues();
    // The case is now the one in `caseFile`, or a new case.
    void Settle(const std::string& caseFile);
    // False when the user keeps unsaved work rather than replace it.
    bool MayReplaceCase();
    Opening Replaced(const CaseFileOpening& opening);
    // Shows the figures of a case being opened before its questions.
    StagedDisplay StagedFigures();
    void AfterDocument();
    void RebuildPayerLine(UnnamedPayer naming);

    Session& session_;
    DisplayFirstDialogs dialogs_;
    Recalculation& recalculation_;
    MainScreenEditing editing_;
    std::optional<CaseRecord> settledCase_;  // none: a restored case
};

}  // namespace qm::ui
