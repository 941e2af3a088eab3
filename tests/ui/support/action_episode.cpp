/*
 * Runs one user action against a live main screen and checks what it left behind. The constructor
 * copies the example cases into a cases folder, builds the fixture with scripted dialogs, a
 * performer and a viewer, shows the window, and hooks a check that runs before each dialog is
 * shown. Run sets up the dialog answers, performs the action, and then applies its checks in
 * order: a stale figure under a dialog, the exit question, a typed entry kept, a side panel, a
 * just-saved file, and the screen against the case on record. The first failure stops the later
 * checks and is tagged with the action's kind. Replay runs recorded actions through a fresh
 * episode.
 */
#include "support/action_episode.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

#include <filesystem>

#include "app/file_panel/client_file_open.h"
#include "app/main_screen/main_screen_fields.h"
#include "app/session/reset_case.h"
#include "support/case_on_record.h"
#include "support/scripted_dialogs.h"
#include "text/amount_text.h"
#include "ui/guards/amount_line_edit.h"
#include "app/file_panel/client_file_save.h"
#include "app/start_up/exit_cleanup.h"
#include "support/action_catalogue.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/main_screen.h"
#include "app/session/session.h"

namespace qm::ui::testing {
namespace {

// CheckFileJustSaved looks for this text inside any message shown during the action.
constexpr const char* kSavedMessageEnd = "has been saved";

// Enough of a message to know it again.
std::string Opening(const std::string& text) {
    // For example, a 100-character first line becomes its first 70 characters plus "..."; text
    // without a newline is taken whole.
    constexpr std::size_t kShown = 70;
    const std::string line = text.substr(0, text.find('\n'));
    return line.size() > kShown ? line.substr(0, kShown) + "..." : line;
}

}  // namespace

// The scripted dialogs are given the cases folder's path.
ActionEpisode::ActionEpisode() : dialogs_(cases_.path().toStdString()) {
    const QDir examples(QString::fromStdString(UiFixture::SourcePath("examples")));
    // Copies every example case, in name order, so opens and WriteOddFile find them in the cases
    // folder.
    for (const QString& name : examples.entryList({QStringLiteral("*.qmk")}, QDir::Files, QDir::Name)) {
        std::filesystem::copy_file(examples.filePath(name).toStdString(),
                                   QDir(cases_.path()).filePath(name).toStdString());
    }
    // Built after the copies and with the scripted dialogs, so every dialog the window raises goes
    // through `dialogs_`.
    fixture_ = std::make_unique<UiFixture>(true, &dialogs_);
    performer_ = std::make_unique<ActionPerformer>(window());
    DocumentsDeskOf(window()).SetViewer(&viewer_);
    // The case on record is written to "now.qmk" in the scratch folder, apart from the cases
    // folder.
    asSaved_ = std::make_unique<SavedCaseFigures>(QDir(scratch_.path()).filePath("now.qmk").toStdString());
    window().show();
    window().activateWindow();
    // An inactive window only warns here; the episode still goes on.
    if (!QTest::qWaitForWindowActive(&window())) qWarning("the main screen did not become active");
    // Hooked last, once the window and fixture exist.
    dialogs_.beforeShowing = [this](const std::string& text) { CheckFigureBeforeDialogue(text); };
}

std::string ActionEpisode::NewCaseFigure() const {
    // A separate session with the same data path, so the live session is left alone.
    Session fresh;
    fresh.dataPath = fixture_->session().dataPath;
    ResetCase(fresh);
    return fresh.display.supportAmountText;
}

void ActionEpisode::CheckFigureBeforeDialogue(const std::string& text) {
    // A message or question is shown over the figure of the case as it now stands.
    if (dialogueFailure_) return;
    const std::string onScreen = FiguresOnScreen(window()).supportAmount.toStdString();
    const std::string current = fixture_->session().display.supportAmountText;
    if (onScreen == current) return;
    // A wrong password leaves a new case: its message stands over the new
    // case's figure before the case on screen is replaced.
    if (opening_ && onScreen == NewCaseFigure()) return;
    dialogueFailure_ = CheckFailure{"a message was shown over a stale support figure",
                                    "while showing \"" + Opening(text) + "\" the screen showed \"" +
                                        onScreen + "\" but the session's display holds \"" + current + "\"",
                                    "stale figure at a message"};
}

std::optional<CheckFailure> ActionEpisode::Run(UserAction& action, RandomSource* random) {
    // Clears what the previous action left, so the checks below see only this action.
    dialogs_.ForgetShown();
    dialogueFailure_.reset();
    // An action drawn with its answers (the exit question's No) keeps them.
    if (random && action.answers.empty()) {
        // Random answers are used only when a random source is given and the action has no
        // answers; Replay passes none and so always uses the recorded answers.
        dialogs_.AnswerRandomly(*random, action.answers);
    } else {
        dialogs_.AnswerAsRecorded(action.answers);
    }
    // Set only while Perform runs, so the dialog hook can accept a new case's figure during an
    // open.
    opening_ = action.kind == ActionKind::FileOpen || action.kind == ActionKind::OpenOddFile;
    // The odd file must exist before the action opens it.
    if (action.kind == ActionKind::OpenOddFile) WriteOddFile(action);
    const bool reached = performer_->Perform(action);
    // Counts actions the performer reported as reached.
    if (reached) ++reached_;
    opening_ = false;
    action.clickedField = performer_->clickedField();
    std::optional<CheckFailure> failure = dialogueFailure_;
    // These checks apply only when the action was reached.
    if (!failure && reached && action.kind == ActionKind::EscapeOnMainScreen) failure = CheckExitQuestionAsked();
    if (!failure && reached && action.kind == ActionKind::SwitchWhileTyping) failure = CheckTypedEntryKept();
    if (!failure && reached && (action.kind == ActionKind::FormsEdit || action.kind == ActionKind::AffidavitEdit)) {
        failure = CheckPanelShowsTheSavedCase(action.kind);
    }
    // Runs even for unreached actions, since a save message may have been shown anyway.
    if (!failure) failure = CheckFileJustSaved();
    // While the period question is open the amount waits for its period.
    if (!failure && !performer_->PeriodQuestionOpen()) failure = CheckScreenAgainstSavedCase();
    // A command names itself: each command is a fault of its own.
    if (failure) {
        // For example, "stale figure at a message after CommandClick splitButton"; other kinds add
        // only their name.
        failure->signature += " after " + KindName(action.kind) +
                              (action.kind == ActionKind::CommandClick ? " " + action.target : std::string());
    }
    return failure;
}

std::optional<CheckFailure> ActionEpisode::CompareScreenWith(const CaseFigures& core, const std::string& check,
                                                             const std::string& source) {
    // The check text serves as both the failure's summary and its signature.
    const CaseFigures screen = FiguresOnScreen(window());
    if (SameFigures(screen, core)) return std::nullopt;
    return CheckFailure{check,
                        "screen: " + Describe(screen).toStdString() + "\n      " + source + Describe(core).toStdString(),
                        check};
}

std::optional<CheckFailure> ActionEpisode::CheckScreenAgainstSavedCase() {
    return CompareScreenWith(asSaved_->Of(fixture_->session()), "the screen differs from the case on record",
                             "core:   ");
}

std::optional<CheckFailure> ActionEpisode::CheckExitQuestionAsked() {
    const auto& shown = dialogs_.shownTexts();
    // Passes only when the exit question was among the shown texts and the window is still
    // visible.
    const bool asked = std::find(shown.begin(), shown.end(), std::string(kExitQuestion)) != shown.end();
    if (asked && window().isVisible()) return std::nullopt;
    return CheckFailure{"Esc on the main screen did not ask to exit, or No did not keep the program",
                        asked ? "the main screen closed after No" : "no exit question was shown",
                        "Esc without the exit question"};
}

std::optional<CheckFailure> ActionEpisode::CheckTypedEntryKept() {
    const auto& typed = performer_->typedEntry();
    // Passes when nothing was typed, or when the typed entry has no field.
    if (!typed || !typed->field) return std::nullopt;
    const AmountFieldId id = typed->field->id();
    const std::string stored = AmountTextOf(fixture_->session().caseRecord, id);
    const QString shown = typed->field->text();
    // Needs both the leading numbers to match and the field's text to equal the stored text
    // exactly.
    const bool kept = LeadingNumber(stored) == LeadingNumber(typed->shown.toStdString());
    if (kept && shown.toStdString() == stored) return std::nullopt;
    return CheckFailure{"an amount typed before turning to another window was lost",
                        "typed \"" + typed->shown.toStdString() + "\"; the field shows \"" + shown.toStdString() +
                            "\", the case holds \"" + stored + "\"",
                        "typed entry lost"};
}

std::optional<CheckFailure> ActionEpisode::CheckPanelShowsTheSavedCase(ActionKind kind) {
    const auto& snapshots = performer_->panelSnapshots();
    if (!snapshots) return std::nullopt;
    const std::string window = kind == ActionKind::FormsEdit ? "forms information" : "affidavit";
    // First compares the panel as edited with the panel shown again, listing only the positions
    // that differ.
    if (snapshots->edited != snapshots->again) {
        std::string detail;
        for (std::size_t i = 0; i < std::max(snapshots->edited.size(), snapshots->again.size()); ++i) {
            // A position past the end of one list shows as "(none)"; for example, three edited
            // rows against two shown again report row 2 as edited text against "(none)".
            const auto text = [](const ActionPerformer::PanelTexts& texts, std::size_t i) {
                return i < texts.size() ? (texts[i].first + "=\"" + texts[i].second + "\"").toStdString()
                                        : std::string("(none)");
            };
            if (i < snapshots->edited.size() && i < snapshots->again.size() &&
                snapshots->edited[i] == snapshots->again[i]) {
                continue;
            }
            detail += "edited " + text(snapshots->edited, i) + ", shown again " + text(snapshots->again, i) + "; ";
        }
        return CheckFailure{"the " + window + " window showed what the case does not hold", detail,
                            window + " shown differs from the case"};
    }
    // Copies, so the overwrites below leave the session's own record untouched.
    CaseRecord now = fixture_->session().caseRecord;
    CaseRecord saved = RecordOfSavedCase(fixture_->session());
    // Not held by the client file, known and reported: an opened case counts
    // every expense category edited (its suggestions are not lines); the file
    // has no line for the parties' names of the forms information, nor for
    // the employers' details other than the first one's name, street and
    // phone and the second one's name.
    now.affidavit.expenseCategoryEdited = saved.affidavit.expenseCategoryEdited;
    // Fields the file does not hold are taken from the saved record, so only the rest are
    // compared.
    for (const Party party : kParties) {
        PartyDetails& shown = now.forms.party(party);
        const PartyDetails& kept = saved.forms.party(party);
        shown.name = kept.name;
        for (std::size_t employer = 0; employer < shown.employers.size(); ++employer) {
            // Starts from the saved employer, then takes the name of each employer, and the street
            // and phone of the first, from the screen.
            EmployerDetails held = kept.employers[employer];
            held.name = shown.employers[employer].name;
            if (employer == 0) {
                held.street = shown.employers[0].street;
                held.phone = shown.employers[0].phone;
            }
            shown.employers[employer] = held;
        }
    }
    // Forms edits compare only the forms, and affidavit edits only the affidavit.
    const bool same = kind == ActionKind::FormsEdit ? now.forms == saved.forms : now.affidavit == saved.affidavit;
    if (same) return std::nullopt;
    return CheckFailure{"the " + window + " as saved and opened again differs from the case",
                        "the " + window + " values changed through the client file", window + " not kept by the file"};
}

void ActionEpisode::WriteOddFile(const UserAction& action) {
    // A separate session with silent dialogs, so writing the odd file touches neither the live
    // case nor the dialog log.
    Session odd;
    odd.dataPath = fixture_->session().dataPath;
    qm::testing::ScriptedDialogs quiet;
    OpenClientFileAt(odd, quiet, QDir(cases_.path()).filePath("hartley-two-children.qmk").toStdString());
    // Even numbers edit the NC parent and odd numbers the C parent, matching the parity the
    // catalogue draws.
    const Party party = action.number % 2 == 0 ? Party::NC : Party::C;
    ParentInputs& parent = odd.caseRecord.parent(party);
    switch (action.how) {
        case 0:  // an expense with no child in child care
            parent.childCareExpense = "4800.00";
            parent.childrenInChildCare = "0";
            break;
        case 1:  // children in child care without an expense
            parent.childCareExpense.clear();
            parent.childrenInChildCare = "3";
            break;
        case 2:  // more children in child care than the list offers
            parent.childCareExpense = "2400.00";
            parent.childrenInChildCare = "12";
            break;
        case 3:  // more support children than the list offers
            odd.caseRecord.childrenForSupport = "14";
            break;
        default:  // more dependents than the list offers
            ChoiceTextOf(odd.caseRecord, ChoiceField::taxDependentChildren, party) = "25";
            break;
    }
    // Overwrites the odd file in the cases folder on each OpenOddFile.
    SaveCaseToFile(odd, QDir(cases_.path()).filePath(kOddFileName).toStdString(), {});
}

std::optional<CheckFailure> ActionEpisode::CheckFileJustSaved() {
    const auto& shown = dialogs_.shownTexts();
    const bool saved = std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find(kSavedMessageEnd) != std::string::npos;
    });
    // Passes unless a save message was shown and a save path was answered.
    if (!saved || !dialogs_.lastSaveAnswer()) return std::nullopt;
    // The answered path gets the client file extension added, as the save does.
    const std::string path = ApplyClientFileExtension(*dialogs_.lastSaveAnswer()).path;
    // The file is read back with the last password given, so password saves can be checked too.
    return CompareScreenWith(FiguresOfFile(path, fixture_->session().dataPath, dialogs_.lastPassword()),
                             "the saved file differs from the screen", "file:   ");
}

std::optional<CheckFailure> Replay(std::vector<UserAction>& actions) {
    // A fresh episode for each replay.
    ActionEpisode episode;
    for (UserAction& action : actions) {
        // Passes no random source, so the recorded answers are used; the first failure stops the
        // replay.
        if (auto failure = episode.Run(action, nullptr)) return failure;
    }
    return std::nullopt;
}

}  // namespace qm::ui::testing
