// Dialogs for the command line: messages go to standard error, the password
// comes from the terminal (echo off) or from standard input, and questions
// take their default answer, since nobody is there to click.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"

namespace qm::cli {

class TerminalDialogs : public Dialogs {
public:
    explicit TerminalDialogs(bool passwordFromStdin) : passwordFromStdin_(passwordFromStdin) {}

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool AskYesNo(const std::string& text, const std::string& title, bool defaultYes,
                  MessageIcon icon) override;
    bool AskOkCancel(const std::string& text, const std::string& title) override;
    std::string AskText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override;
    std::string AskPassword(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& folder,
                                                const std::string& pattern) override;
    std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& folder,
                                                const std::string& proposedName,
                                                const std::string& pattern) override;

    bool passwordAsked() const { return passwordAsked_; }
    // The password typed for the file, to protect a converted copy with it.
    const std::optional<std::string>& enteredPassword() const { return cachedPassword_; }

private:
    bool passwordFromStdin_;
    bool passwordAsked_ = false;
    std::optional<std::string> cachedPassword_;
};

// Reads one line from the terminal with echo off; empty when there is no
// terminal.
std::string ReadPasswordFromTerminal(const std::string& prompt);

// Reads the first line of standard input.
std::string ReadPasswordFromStdin();

}  // namespace qm::cli
