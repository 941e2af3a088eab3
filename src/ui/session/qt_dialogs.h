// The Qt side of the dialogue seam: message boxes, input boxes and the file
// dialogs of the desktop, parented to the window that is active.
#pragma once

#include "dialogs/dialogs.h"

namespace qm::ui {

class QtDialogs : public Dialogs {
public:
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
};

}  // namespace qm::ui
