#include "support/action_episode.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

#include <filesystem>

#include "app/reset_case.h"
#include "app/client_file_save.h"
#include "app/exit_cleanup.h"
#include "support/action_catalogue.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/main_screen.h"
#include "app/session.h"

namespace qm::ui::testing {
namespace {

constexpr const char* kSavedMessageEnd = "has been saved";

// Enough of a message to know it again.
std::string Opening(const std::string& text) {
    constexpr std::size_t kShown = 70;
    const std::string line = text.substr(0, text.find('\n'));
    return line.size() > kShown ? line.substr(0, kShown) + "..." : line;
}

}  // namespace

ActionEpisode::ActionEpisode() : dialogs_(cases_.path().toStdString()) {
    const QDir examples(QString::fromStdString(UiFixture::SourcePath("examples")));
    for (const QString& name : examples.entryList({QStringLiteral("*.qmk")}, QDir::Files, QDir::Name)) {
        std::filesystem::copy_file(examples.filePath(name).toStdString(),
                                   QDir(cases_.path()).filePath(name).toStdString());
    }
    fixture_ = std::make_unique<UiFixture>(true, &dialogs_);
    performer_ = std::make_unique<ActionPerformer>(window());
    DocumentsDeskOf(window()).SetViewer(&viewer_);
    asSaved_ = std::make_unique<SavedCaseFigures>(QDir(scratch_.path()).filePath("now.qmk").toStdString());
    window().show();
    window().activateWindow();
    if (!QTest::qWaitForWindowActive(&window())) qWarning("the main screen did not become active");
    dialogs_.beforeShowing = [this](const std::string& text) { CheckFigureBeforeDialogue(text); };
}

std::string ActionEpisode::NewCaseFigure() const {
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
    dialogs_.ForgetShown();
    dialogueFailure_.reset();
    // An action drawn with its answers (the exit question's No) keeps them.
    if (random && action.answers.empty()) {
        dialogs_.AnswerRandomly(*random, action.answers);
    } else {
        dialogs_.AnswerAsRecorded(action.answers);
    }
    opening_ = action.kind == ActionKind::FileOpen;
    const bool reached = performer_->Perform(action);
    if (reached) ++reached_;
    opening_ = false;
    action.clickedField = performer_->clickedField();
    std::optional<CheckFailure> failure = dialogueFailure_;
    if (!failure && reached && action.kind == ActionKind::EscapeOnMainScreen) failure = CheckExitQuestionAsked();
    if (!failure) failure = CheckFileJustSaved();
    // While the period question is open the amount waits for its period.
    if (!failure && !performer_->PeriodQuestionOpen()) failure = CheckScreenAgainstSavedCase();
    // A command names itself: each command is a fault of its own.
    if (failure) {
        failure->signature += " after " + KindName(action.kind) +
                              (action.kind == ActionKind::CommandClick ? " " + action.target : std::string());
    }
    return failure;
}

std::optional<CheckFailure> ActionEpisode::CompareScreenWith(const CaseFigures& core, const std::string& check,
                                                             const std::string& source) {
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
    const bool asked = std::find(shown.begin(), shown.end(), std::string(kExitQuestion)) != shown.end();
    if (asked && window().isVisible()) return std::nullopt;
    return CheckFailure{"Esc on the main screen did not ask to exit, or No did not keep the program",
                        asked ? "the main screen closed after No" : "no exit question was shown",
                        "Esc without the exit question"};
}

std::optional<CheckFailure> ActionEpisode::CheckFileJustSaved() {
    const auto& shown = dialogs_.shownTexts();
    const bool saved = std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find(kSavedMessageEnd) != std::string::npos;
    });
    if (!saved || !dialogs_.lastSaveAnswer()) return std::nullopt;
    const std::string path = ApplyClientFileExtension(*dialogs_.lastSaveAnswer()).path;
    return CompareScreenWith(FiguresOfFile(path, fixture_->session().dataPath, dialogs_.lastPassword()),
                             "the saved file differs from the screen", "file:   ");
}

std::optional<CheckFailure> Replay(std::vector<UserAction>& actions) {
    ActionEpisode episode;
    for (UserAction& action : actions) {
        if (auto failure = episode.Run(action, nullptr)) return failure;
    }
    return std::nullopt;
}

}  // namespace qm::ui::testing
