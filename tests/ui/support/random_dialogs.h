// Dialogs for the randomized window test. While actions are generated each
// question gets a random answer (cancel and nonsense included) that is kept
// with the action; while an action is replayed its kept answers come back in
// order, and a question it did not meet before gets the cautious answer (No,
// Cancel, nothing). Before anything is shown a check may look at the screen.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "support/random_source.h"

namespace qm::ui::testing {

// The answers one action's questions got, in order per kind of question.
struct DialogueAnswers {
    std::deque<bool> yesNo;       // Yes/No and OK/Cancel
    std::deque<std::string> texts;  // input boxes and passwords; "" is Cancel
    // File dialogs: a name inside the cases folder; nothing is Cancel.
    std::deque<std::optional<std::string>> files;

    bool empty() const { return yesNo.empty() && texts.empty() && files.empty(); }
    // "answers: Yes, "2", file case-a.qmk" or "" when there were none.
    std::string Describe() const;
};

class RandomDialogs : public Dialogs {
public:
    // File answers are names inside `casesFolder`.
    explicit RandomDialogs(std::string casesFolder);

    // From now on questions are answered from `random` and the answers
    // appended to `record`.
    void AnswerRandomly(RandomSource& random, DialogueAnswers& record);
    // From now on questions are answered from a copy of `recorded`.
    void AnswerAsRecorded(const DialogueAnswers& recorded);

    // Called with the text before each message or question is shown.
    std::function<void(const std::string& text)> beforeShowing;

    // What was shown or asked since the last ForgetShown().
    const std::vector<std::string>& shownTexts() const { return shown_; }
    void ForgetShown();
    // The full path the last save dialog was answered with, as typed.
    const std::optional<std::string>& lastSaveAnswer() const { return lastSaveAnswer_; }
    // The last password given, for opening a saved file again.
    const std::string& lastPassword() const { return lastPassword_; }

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon) override;
    bool AskYesNo(const std::string& text, const std::string& title, bool defaultYes,
                  MessageIcon) override;
    bool AskOkCancel(const std::string& text, const std::string& title) override;
    std::string AskText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override;
    std::string AskPassword(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& folder,
                                                const std::string& pattern) override;
    std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& folder,
                                                const std::string& proposedName,
                                                const std::string& pattern) override;

private:
    void Shown(const std::string& text);
    bool YesNo();
    std::string Text(const std::string& prompt);
    std::optional<std::string> File(bool forSaving);
    std::optional<std::string> InCasesFolder(const std::optional<std::string>& name) const;

    std::string casesFolder_;
    RandomSource* random_ = nullptr;
    DialogueAnswers* record_ = nullptr;
    DialogueAnswers replay_;
    // A question that keeps coming back (an answer it refuses) gets the
    // cautious answer after this many in one action.
    int questionsLeft_ = 0;
    std::vector<std::string> shown_;
    std::optional<std::string> lastSaveAnswer_;
    std::string lastPassword_;
};

}  // namespace qm::ui::testing
