// The figures of the case as it would be saved, for a check after every one
// of thousands of actions: the core's client-file writer composes the file,
// which is opened as the command line opens it (FiguresOfFile). The figures
// of the last file are kept: when the case composes to the same bytes (most
// actions change nothing) the opening is not repeated, and the file is
// written without the save's wait for the disk.
#pragma once

#include <optional>
#include <string>

#include "app/session/session.h"
#include "support/case_on_record.h"

namespace qm::ui::testing {

class SavedCaseFigures {
public:
    explicit SavedCaseFigures(std::string scratchFile) : scratchFile_(std::move(scratchFile)) {}
    CaseFigures Of(const Session& session);
    // How many times Of found a case different from the one before.
    int changes() const { return changes_; }

private:
    std::string scratchFile_;
    std::string lastBytes_;
    std::optional<CaseFigures> lastFigures_;
    int changes_ = 0;
};

}  // namespace qm::ui::testing
