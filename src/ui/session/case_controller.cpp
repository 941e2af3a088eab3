/*
 * Carries out every edit the windows make to the session's case record and reports each one
 * through Qt signals. An operation writes the record, runs a pass (with the split custody refresh
 * when its rule asks), and emits displayChanged with the session's display. Questions go through a
 * wrapper of the dialogue seam that emits the current figures before each one. A copy of the
 * record, taken when a case is opened, saved, reset or started, decides what counts as unsaved; a
 * restored case has no copy, so it is always unsaved.
 */
#include "ui/session/case_controller.h"

#include "app/affidavit/affidavit_line_kinds.h"
#include "app/affidavit/affidavit_sections.h"
#include "app/documents/documents_menu.h"
#include "app/forms_info/lawyer_list_commands.h"
#include "app/main_screen/parties_summary.h"
#include "tools/ipers_pension.h"
#include "app/file_panel/open_case_file.h"
#include "text/amount_text.h"
#include "app/session/reset_case.h"
#include "app/main_screen/reverse_parties.h"
#include "case/split_custody_settlement.h"
#include "documents/financial_affidavit.h"
#include "app/file_panel/client_file_save.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"
#include "app/main_screen/split_custody_commands.h"
#include "app/session/split_custody_refresh.h"
#include "app/main_screen/start_over.h"

namespace qm::ui {

// The wrapper gets ShowFigures as its callback. It is constructed before editing_, which receives
// the wrapper, because members initialise in declaration order: session_, dialogs_,
// recalculation_, editing_.
CaseController::CaseController(Session& session, Dialogs& dialogs, Recalculation& recalculation)
    : session_(session),
      dialogs_(dialogs, [this] { ShowFigures(); }),
      recalculation_(recalculation),
      editing_(session, dialogs_, recalculation) {}

// Split custody chooses the pass: with it on, the refresh follows the pass, so the figure is the
// net of both households rather than one.
void CaseController::Recalculate() {
    if (session_.caseRecord.split.isOn()) {
        recalculation_.PassAndSplitRefresh();
    } else {
        recalculation_.Pass();
    }
    ShowFigures();
}

// Unlike Recalculate, this does not test split custody itself; the overrides, credits and list
// operations all come through here.
void CaseController::PassSplitRefreshAndShow() {
    recalculation_.PassAndSplitRefresh();
    ShowFigures();
}

void CaseController::ForgetWorkingValues() {
    // The wage calculator stays open (its window is the user's), but the
    // period question, the entry value and the pension marks were the last
    // case's.
    const bool wageCalculatorOpen = editing_.wageCalculatorOpen();
    // Reset also clears the wage calculator flag, so the flag is read before and written back
    // after.
    editing_.Reset();
    editing_.SetWageCalculatorOpen(wageCalculatorOpen);
}

// Used only with split custody on: Short after a name change, Long when the main screen becomes
// active again. An empty line is hidden, not shown blank.
void CaseController::RebuildPayerLine(UnnamedPayer naming) {
    MainDisplay& display = session_.display;
    display.payerLine = SplitPayerLine(session_.caseRecord, naming);
    display.payerLineVisible = !display.payerLine.empty();
}

// ---- Main screen ------------------------------------------------------------

MainScreenEditing::EnterAction CaseController::EnterAmount(AmountFieldId id) { return editing_.EnterAmount(id); }

MainScreenEditing::LeaveAction CaseController::LeaveAmount(AmountFieldId id, const std::string& shown) {
    using LeaveAction = MainScreenEditing::LeaveAction;
    // Nothing is stored while the period question is open; the caller goes back to the period list
    // and the record stays untouched.
    if (editing_.periodQuestionOpen()) return LeaveAction::ReturnToPeriodList;
    // Kept so the wage calculator path can tell whether the reformatted text really changed.
    const std::string before = AmountTextOf(session_.caseRecord, id);
    editing_.EditAmount(id, shown);
    const LeaveAction action = editing_.LeaveAmount(id);
    if (action == LeaveAction::HidePeriodList) {
        // A wage typed beside the open wage calculator asks no period: it is
        // taken as yearly and counts at once.
        std::string& text = AmountTextOf(session_.caseRecord, id);
        // An emptied field stays empty. Comparing after reformatting means a retyped value that
        // formats to the same text runs no pass.
        if (!text.empty()) text = ReformatAmount(text);
        if (text != before) Recalculate();
        return action;
    }
    // Other actions, such as asking the period, show nothing yet. The child care expense field
    // emits valuesChanged whatever the action, except on the early returns above.
    if (action == LeaveAction::Recalculated) ShowFigures();
    if (id.field == AmountField::childCareExpense) emit valuesChanged();
    return action;
}

void CaseController::ChoosePeriod(IncomePeriod period) {
    // Figures are shown only when editing_ reports that the choice recalculated.
    if (editing_.ChoosePeriod(period)) ShowFigures();
}

void CaseController::DropPeriodQuestion() { editing_.DropPeriodQuestion(); }

bool CaseController::LeaveChoiceList() {
    if (!editing_.LeaveChoiceList()) return false;
    ShowFigures();
    return true;
}

CaseController::ListChoice CaseController::ChooseFromList(ListId list, const std::string& value, bool listHasFocus) {
    CaseRecord& c = session_.caseRecord;
    // Per-parent lists are never locked. The support children and visitation lists refuse a pick
    // only while split custody is on, leaving the record unchanged.
    if (list.lockedBySplitCustody() && c.split.isOn()) return ListChoice::LockedBySplitCustody;
    switch (list.kind) {
        case ListId::Kind::PerParent: ChoiceTextOf(c, list.field, list.party) = value; break;
        case ListId::Kind::SupportChildren: c.childrenForSupport = value; break;
        case ListId::Kind::VisitationBand: c.visitationBand = value; break;
    }
    // With the focus on the list, the value waits in the record and LeaveChoiceList runs the pass.
    if (listHasFocus) return ListChoice::Stored;
    PassSplitRefreshAndShow();
    return ListChoice::Recalculated;
}

void CaseController::SetName(Party party, const std::string& name) {
    session_.caseRecord.parent(party).name = name;
    // The payer line names the payer.
    if (session_.caseRecord.split.isOn()) {
        RebuildPayerLine(UnnamedPayer::Short);
        ShowFigures();
    }
}

void CaseController::SetOtherIncomeDescription(Party party, int line, const std::string& text) {
    // A description only: no pass and no signal.
    session_.caseRecord.parent(party).otherIncome[line].description = text;
}

void CaseController::SetOtherIncomeFlag(Party party, int line, int flag, bool on) {
    OtherIncome& income = session_.caseRecord.parent(party).otherIncome[line];
    // The array order fixes the meaning of flag: 0 federal, 1 state, 2 FICA, 3 EIC. It must be 0
    // to 3.
    bool* flags[] = {&income.subjectToFederalTax, &income.subjectToStateTax, &income.subjectToFica,
                     &income.countsForEic};
    *flags[flag] = on;
    Recalculate();
}

void CaseController::SetWageCalculatorOpen(bool open) { editing_.SetWageCalculatorOpen(open); }

// ---- Program Overrides --------------------------------------------------------

void CaseController::SetOverride(Party party, std::string TaxOverrides::*value, const std::string& text) {
    // value is a pointer to a TaxOverrides member, so this one method serves every text field of
    // the overrides.
    session_.caseRecord.overridesOf(party).*value = text;
    PassSplitRefreshAndShow();
}

void CaseController::SetSpouseOption(Party party, bool on) {
    session_.caseRecord.overridesOf(party).includeSpouseExemptionWhenJoint = on;
    PassSplitRefreshAndShow();
}

void CaseController::SetKeepSpousalSupportTaxable(bool on) {
    session_.caseRecord.keepSpousalSupportTaxable = on;
    // It changes the taxes: the figure shown must follow at once.
    PassSplitRefreshAndShow();
}

void CaseController::SetTaxRuleSet(TaxRuleSet rules) {
    // Choosing the rule set already in use returns early, with no pass and no valuesChanged.
    if (session_.caseRecord.taxRuleSet == rules) return;
    session_.caseRecord.taxRuleSet = rules;
    PassSplitRefreshAndShow();
    // The pass writes the child tax credit into the credits window's amounts.
    emit valuesChanged();
}

void CaseController::ClearOverrides() {
    for (const Party party : kParties) {
        // Each party's overrides become a default-constructed TaxOverrides, except the spouse
        // option, which is saved first and written back so clearing keeps it.
        const TaxOverrides emptied;
        TaxOverrides& overrides = session_.caseRecord.overridesOf(party);
        const bool spouse = overrides.includeSpouseExemptionWhenJoint;
        overrides = emptied;
        overrides.includeSpouseExemptionWhenJoint = spouse;
    }
    PassSplitRefreshAndShow();
    emit valuesChanged();
}

// ---- Additional Tax Credits & Surcharges -------------------------------------

void CaseController::SetCreditDescription(Party party, DescribedAmount AdditionalCredits::*credit,
                                          const std::string& text) {
    // A description does not change any figure.
    (session_.caseRecord.creditsOf(party).*credit).description = text;
}

void CaseController::SetCreditAmount(Party party, DescribedAmount AdditionalCredits::*credit,
                                     const std::string& text) {
    (session_.caseRecord.creditsOf(party).*credit).amount = text;
    // Unlike the description, the amount runs a pass.
    PassSplitRefreshAndShow();
}

void CaseController::SetDependentsAge17AndOlder(Party party, const std::string& count) {
    session_.caseRecord.creditsOf(party).dependentsAge17AndOlder = count;
    PassSplitRefreshAndShow();
}

void CaseController::SetSchoolDistrict(Party party, const std::string& district) {
    session_.caseRecord.creditsOf(party).schoolDistrict = district;
    PassSplitRefreshAndShow();
}

void CaseController::SetFreezeChildTaxCredit(bool on) {
    session_.caseRecord.freezeChildTaxCredit = on;
    PassSplitRefreshAndShow();
}

// ---- Forms information ------------------------------------------------------------

void CaseController::FillPartyNamesFromParents() {
    // Forms operations run no pass and emit only formsChanged, since no figure depends on forms
    // information.
    qm::FillPartyNamesFromParents(session_.caseRecord);
    emit formsChanged();
}

void CaseController::SetFormsText(const PanelTextField& field, const std::string& text) {
    WriteFieldValue(field, session_.caseRecord.forms, text);
    emit formsChanged();
}

void CaseController::SetFormsFlag(const PanelCheckBox& box, bool on) {
    WriteFlagValue(box, session_.caseRecord.forms, on);
    emit formsChanged();
}

RolesShown CaseController::ChooseRole(const RolesShown& shown, int dropDown) {
    const RolesShown roles = ApplyRolesDropDown(session_.caseRecord.forms, shown, dropDown);
    emit formsChanged();
    return roles;
}

AddChildResult CaseController::AddQualifiedChild(const QualifiedDependentChild& entry) {
    const AddChildResult result = AddChildFromEntry(session_.caseRecord.forms, entry, dialogs_);
    // Only an added child is announced; any other result left the forms unchanged or was refused.
    if (result == AddChildResult::Added) emit formsChanged();
    return result;
}

bool CaseController::RemoveQualifiedChild(int selectedLine) {
    // The selected line and the question go to RemoveChildAsked; nothing is emitted when the user
    // declines or nothing was removed.
    const bool removed = RemoveChildAsked(session_.caseRecord.forms, selectedLine, dialogs_);
    if (removed) emit formsChanged();
    return removed;
}

void CaseController::PickLawyer(const std::string& line) {
    qm::PickLawyer(session_.caseRecord.forms, line);
    emit formsChanged();
}

void CaseController::UseCustodialPetitionerWhenEmpty() {
    qm::UseCustodialPetitionerWhenEmpty(session_);
    emit formsChanged();
}

void CaseController::ShowPartiesSummary() {
    // The forms are copied first because the summary may fill an empty role and petitioner;
    // formsChanged is emitted only when they differ afterwards.
    const FormsInfo before = session_.caseRecord.forms;
    qm::ShowPartiesSummary(session_.caseRecord, dialogs_);
    if (session_.caseRecord.forms != before) emit formsChanged();
}

// ---- Financial Affidavit ------------------------------------------------------------

void CaseController::SetAffidavitText(const AffidavitText& value, const std::string& text) {
    // value returns a reference into the record's affidavit, so this assignment writes the record
    // itself.
    value(session_.caseRecord.affidavit) = text;
    emit affidavitChanged();
}

void CaseController::SetAffidavitText(std::string AffidavitRecord::*value, const std::string& text) {
    // The pointer to member is wrapped in a reference-returning function, so both overloads share
    // one path and one signal.
    SetAffidavitText([value](AffidavitRecord& affidavit) -> std::string& { return affidavit.*value; }, text);
}

void CaseController::SetAffidavitDate(DateTexts AffidavitRecord::*date, const DateTexts& value) {
    session_.caseRecord.affidavit.*date = value;
    emit affidavitChanged();
}

void CaseController::EmptyAffidavitEntries() {
    qm::EmptyAffidavitEntries(session_.caseRecord.affidavit);
    emit affidavitChanged();
}

void CaseController::MarkAllExpenseCategoriesEdited(bool edited) {
    qm::MarkAllExpenseCategoriesEdited(session_.caseRecord.affidavit, edited);
    emit affidavitChanged();
}

void CaseController::EditAffidavitList(const std::function<void(AffidavitRecord&)>& edit) {
    // edit works on the record directly; affidavitChanged follows whatever it did, even nothing.
    edit(session_.caseRecord.affidavit);
    emit affidavitChanged();
}

// ---- Documents' options ---------------------------------------------------------------

void CaseController::SetShowWeeklyAmountOnForm1(bool on) {
    session_.caseRecord.showWeeklyAmountOnForm1 = on;
    emit documentOptionsChanged();
}

// ---- Calculators ----------------------------------------------------------------

void CaseController::UseWageIncome(Party party, const std::string& yearlyAmount) {
    session_.caseRecord.parent(party).wageIncome = yearlyAmount;
    // The yearly amount is stored as given, without the period question the main screen asks.
    PassSplitRefreshAndShow();
    emit valuesChanged();
}

void CaseController::RunIpersCalculator(Party party) {
    // The helper marks the parent and works at that parent's pension field.
    editing_.MarkPensionFilledByHelper(party);
    emit pensionFieldWanted(party);
    const IpersOutcome outcome =
        CalculateIpersPension(session_.caseRecord.parent(party), dialogs_, party);
    if (!outcome.markStays) editing_.ClearPensionMark(party);
    // Raised wages stay even when the percentage is cancelled; the figure
    // must count them as it counts a written pension.
    if (outcome.pensionWritten || outcome.wageRaised) recalculation_.PassAndSplitRefresh();
    // valuesChanged and the figures follow even when nothing was written.
    emit valuesChanged();
    ShowFigures();
}

// ---- The whole case -----------------------------------------------------------------

bool CaseController::StartOver() {
    const StartOverOutcome outcome = qm::StartOver(session_, dialogs_);
    if (!outcome.reset) return false;
    // The order matters. Working values are dropped, then Settle with an empty path marks the
    // reset case as a new, settled one. The windows show it before the reset's pass is reported.
    ForgetWorkingValues();
    Settle({});
    emit valuesChanged();
    ShowFigures();
    recalculation_.ReportCommandPass(outcome.pass);
    return true;
}

bool CaseController::Reverse() {
    // Reverse does not settle: the exchanged case counts as unsaved against the copy taken
    // earlier.
    const ReverseOutcome outcome = ReverseParties(session_, dialogs_);
    if (!outcome.reversed) return false;
    emit valuesChanged();
    ShowFigures();
    recalculation_.ReportCommandPass(outcome.pass);
    return true;
}

CaseController::SplitChange CaseController::ToggleSplitCustody() {
    if (session_.caseRecord.split.isOn()) {
        // Ending split custody emits no valuesChanged; only starting may change the support
        // children count.
        const PassOutcome pass = EndSplitCustody(session_);
        ShowFigures();
        recalculation_.ReportCommandPass(pass);
        return SplitChange::Ended;
    }
    const SplitStartOutcome outcome = StartSplitCustody(session_, dialogs_);
    // The number of support children may have been reduced to 1.
    emit valuesChanged();
    ShowFigures();
    recalculation_.ReportCommandPass(outcome.pass);
    switch (outcome.status) {
        case SplitStartStatus::started: return SplitChange::Started;
        case SplitStartStatus::refusedForVisitation: return SplitChange::RefusedForVisitation;
        // Every status other than started and refusedForVisitation, including future ones, reads
        // as NotStarted.
        default: return SplitChange::NotStarted;
    }
}

CaseController::Opening CaseController::Replaced(const CaseFileOpening& opening) {
    // A damaged file still counts as read. Example: caseReplaced true with Damaged gives opened
    // true and settles under the file's path. caseReplaced true after a wrong password gives
    // opened false and settles with an empty path.
    const bool read = opening.outcome.status == OpenStatus::Opened || opening.outcome.status == OpenStatus::Damaged;
    const bool opened = opening.caseReplaced && read;
    if (opening.caseReplaced) {
        ForgetWorkingValues();
        // After a wrong password the case is a new one.
        Settle(opened ? opening.outcome.path : std::string());
        emit valuesChanged();
    }
    // Without replacement, only the figures are shown again; the settled copy stays as it was.
    ShowFigures();
    return {opening.caseReplaced, opened, opening.caseReplaced && opening.outcome.afterLoadRan,
            opened && opening.outcome.passwordProtected};
}

StagedDisplay CaseController::StagedFigures() {
    // The callback emits the staged display it is given, not session_.display, so an opening
    // case's figures can appear before its questions.
    return [this](const MainDisplay& staged) { emit displayChanged(staged); };
}

void CaseController::Settle(const std::string& caseFile) {
    // HasUnsavedWork compares the record against this copy.
    settledCase_ = session_.caseRecord;
    emit caseSettled(caseFile);
}

// Short-circuit evaluation means the question is asked only when there is unsaved work.
bool CaseController::MayReplaceCase() { return !HasUnsavedWork() || ConfirmClearingCase(dialogs_); }

CaseController::Opening CaseController::OpenFile(const std::string& folder, const std::string& selectedFile) {
    // A refusal returns a default Opening, with every field false. The opening receives the inner
    // seam and StagedFigures instead of the wrapper.
    if (!MayReplaceCase()) return {};
    return Replaced(OpenCaseFile(session_, dialogs_.inner(), recalculation_, folder, selectedFile, StagedFigures()));
}

CaseController::Opening CaseController::OpenFileAt(const std::string& path) {
    if (!MayReplaceCase()) return {};
    return Replaced(OpenCaseFileAt(session_, dialogs_.inner(), recalculation_, path, StagedFigures()));
}

SaveOutcome CaseController::SaveFile(const std::string& folder, const std::string& selectedFile,
                                     bool protectWithPassword) {
    SaveOutcome outcome = SaveClientFile(session_, dialogs_, folder, selectedFile, protectWithPassword);
    // Only a completed save settles; a failed or cancelled save leaves the work unsaved.
    if (outcome.status == SaveStatus::Saved) Settle(outcome.path);
    return outcome;
}

void CaseController::CaseRestored(const PassOutcome& pass) {
    // With no copy, HasUnsavedWork is true whatever the restored case holds.
    settledCase_.reset();
    ForgetWorkingValues();
    emit valuesChanged();
    ShowFigures();
    recalculation_.ReportCommandPass(pass);
}

void CaseController::ProduceDocument(DocumentKind kind, DocumentViewer& viewer) {
    RunDocumentOperation(kind, session_, recalculation_, viewer, dialogs_);
    AfterDocument();
}

void CaseController::ProduceFinancialAffidavit(DocumentViewer& viewer) {
    // The affidavit goes through GenerateDocument without the recalculation, unlike the other
    // documents.
    GenerateDocument(DocumentKind::FinancialAffidavit, session_, viewer, dialogs_);
    AfterDocument();
}

void CaseController::AfterDocument() {
    // A document's own passes describe one household; with split custody on
    // the figure shown is the net of both.
    if (session_.caseRecord.split.isOn()) recalculation_.SplitRefresh();
    ShowFigures();
}

void CaseController::RefreshSplitCustody() {
    // With split custody off, nothing runs and nothing is shown.
    if (!session_.caseRecord.split.isOn()) return;
    recalculation_.SplitRefresh();
    ShowFigures();
}

void CaseController::MainScreenActiveAgain() {
    if (!session_.caseRecord.split.isOn()) return;
    recalculation_.SplitRefresh();
    // Long naming here, unlike the Short naming after a name change.
    RebuildPayerLine(UnnamedPayer::Long);
    ShowFigures();
}

}  // namespace qm::ui
