// Dialogs for tests: answers come from queues the test fills, and every
// message and question is recorded so the test can check the texts shown.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"

namespace qm::testing {

class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        std::string kind;  // "message", "yesno", "okcancel", "text", "password", "open", "save"
        std::string text;  // for "open": the file pattern offered
        std::string title;
        bool defaultYes = false;  // for "yesno": the answer Enter gives
    };

    std::deque<bool> yesNoAnswers;       // AskYesNo and AskOkCancel
    std::deque<std::string> textAnswers; // AskText and AskPassword
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<Shown> shown;
    // Questions that found no scripted answer (they took the fallback); tests
    // outside GoogleTest check this is empty.
    std::vector<std::string> unanswered;
    // Called as each message or question is shown (window tests look at the
    // screen behind it).
    std::function<void(const Shown&)> onShown;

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

    // Texts of the messages shown, in order.
    std::vector<std::string> messages() const;

private:
    void Record(Shown shownNow);
};

}  // namespace qm::testing
