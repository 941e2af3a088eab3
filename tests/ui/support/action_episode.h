// One run of the program under random user actions: a fresh program with its
// own data folder and a folder of client files (the examples), each action
// performed with real events and followed by the checks of the support
// display against the core.
#pragma once

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

#include "documents/fake_document_viewer.h"
#include "support/action_performer.h"
#include "support/saved_case_figures.h"
#include "support/random_dialogs.h"
#include "support/ui_fixture.h"
#include "support/user_action.h"

namespace qm::ui::testing {

// A check that failed after (or during) an action.
struct CheckFailure {
    std::string check;      // which check, in words
    std::string detail;     // what the screen showed and what the core computed
    std::string signature;  // the check and the action's kind: failures alike show one fault
};

class ActionEpisode {
public:
    ActionEpisode();
    ActionEpisode(const ActionEpisode&) = delete;
    ActionEpisode& operator=(const ActionEpisode&) = delete;

    MainScreen& window() { return fixture_->mainScreen(); }

    // Performs the action; its questions are answered from `random` (and the
    // answers kept in the action) or, without one, from the answers kept.
    // Then the checks: the first failure, if any.
    std::optional<CheckFailure> Run(UserAction& action, RandomSource* random);

    // What the actions did: how many reached their target, and after how
    // many the case on record had changed.
    int reached() const { return reached_; }
    int caseChanges() const { return asSaved_->changes(); }

private:
    // `check` names the failure, `source` where the figures came from.
    std::optional<CheckFailure> CompareScreenWith(const CaseFigures& core, const std::string& check,
                                                  const std::string& source);
    std::optional<CheckFailure> CheckScreenAgainstSavedCase();
    std::optional<CheckFailure> CheckFileJustSaved();
    std::optional<CheckFailure> CheckExitQuestionAsked();
    // An amount typed before turning to another window is in the case.
    std::optional<CheckFailure> CheckTypedEntryKept();
    // The forms information or affidavit panel showed the case, as saved
    // and opened again.
    std::optional<CheckFailure> CheckPanelShowsTheSavedCase(ActionKind kind);
    // The file an OpenOddFile action opens: the example case with values
    // the screen's rules would not make.
    void WriteOddFile(const UserAction& action);
    void CheckFigureBeforeDialogue(const std::string& text);
    // The figure a new case shows (what a wrong password leaves).
    std::string NewCaseFigure() const;

    QTemporaryDir cases_;
    QTemporaryDir scratch_;
    RandomDialogs dialogs_;
    std::unique_ptr<UiFixture> fixture_;
    std::unique_ptr<ActionPerformer> performer_;
    std::unique_ptr<SavedCaseFigures> asSaved_;
    // Documents are made but only kept, never shown in a preview.
    qm::testing::FakeDocumentViewer viewer_;
    std::optional<CheckFailure> dialogueFailure_;
    // The action running opens a client file.
    bool opening_ = false;
    int reached_ = 0;
};

// Replays a list of actions on a fresh program (noting in each what it
// clicked); the first failure, if any.
std::optional<CheckFailure> Replay(std::vector<UserAction>& actions);

}  // namespace qm::ui::testing
