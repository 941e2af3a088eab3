// The one seam between core workflows and the user: every message box,
// question and input box goes through here, so that tests can script the
// answers and the windows supply a thin Qt implementation.
#pragma once

#include <optional>
#include <string>

namespace qm {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void ShowMessage(const std::string& text, const std::string& title = {},
                             MessageIcon icon = MessageIcon::None) = 0;

    // Yes/No question; `defaultYes` false makes No the default button.
    virtual bool AskYesNo(const std::string& text, const std::string& title = {},
                          bool defaultYes = true, MessageIcon icon = MessageIcon::Question) = 0;

    // OK/Cancel question; true for OK.
    virtual bool AskOkCancel(const std::string& text, const std::string& title = {}) = 0;

    // Single-line input box; Cancel gives an empty answer.
    virtual std::string AskText(const std::string& prompt, const std::string& title = {},
                                const std::string& proposed = {}) = 0;

    // Input box that hides what is typed; Cancel gives an empty answer.
    virtual std::string AskPassword(const std::string& prompt, const std::string& title = {}) = 0;

    // File dialogs; nullopt when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen(const std::string& title,
                                                        const std::string& folder,
                                                        const std::string& pattern) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const std::string& title,
                                                        const std::string& folder,
                                                        const std::string& proposedName,
                                                        const std::string& pattern) = 0;
};

}  // namespace qm
