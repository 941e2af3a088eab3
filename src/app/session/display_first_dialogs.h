// A dialogue seam that brings the screen up to date before it asks or tells
// the user anything: a message shown over a figure the case no longer has
// would be read as that figure's explanation.
#pragma once

#include <functional>
#include <utility>

#include "dialogs/dialogs.h"

namespace qm {

class DisplayFirstDialogs : public Dialogs {
public:
    // Messages only: for figures that stand only once something has
    // happened (a case being opened), not while the user is still asked.
    enum class When { EveryDialogue, MessagesOnly };

    DisplayFirstDialogs(Dialogs& inner, std::function<void()> showDisplay, When when = When::EveryDialogue)
        : inner_(inner), showDisplay_(std::move(showDisplay)), when_(when) {}

    Dialogs& inner() { return inner_; }

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        if (showDisplay_) showDisplay_();
        inner_.ShowMessage(text, title, icon);
    }
    bool AskYesNo(const std::string& text, const std::string& title, bool defaultYes,
                  MessageIcon icon) override {
        Before();
        return inner_.AskYesNo(text, title, defaultYes, icon);
    }
    bool AskOkCancel(const std::string& text, const std::string& title) override {
        Before();
        return inner_.AskOkCancel(text, title);
    }
    std::string AskText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override {
        Before();
        return inner_.AskText(prompt, title, proposed);
    }
    std::string AskPassword(const std::string& prompt, const std::string& title) override {
        Before();
        return inner_.AskPassword(prompt, title);
    }
    std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& folder,
                                                const std::string& pattern) override {
        Before();
        return inner_.ChooseFileToOpen(title, folder, pattern);
    }
    std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& folder,
                                                const std::string& proposedName,
                                                const std::string& pattern) override {
        Before();
        return inner_.ChooseFileToSave(title, folder, proposedName, pattern);
    }

private:
    void Before() {
        if (showDisplay_ && when_ == When::EveryDialogue) showDisplay_();
    }

    Dialogs& inner_;
    std::function<void()> showDisplay_;
    When when_;
};

}  // namespace qm
