// What the main screen must show, computed by the core alone: the case as it
// would be saved is composed by the core's client-file writer and opened
// again in a fresh session the way the command line opens a client file (one
// pass and the split custody refresh), and its display is compared with the
// labels.
#pragma once

#include <optional>
#include <string>

#include "case/session.h"

namespace qm::ui {
class MainWindow;
}

namespace qm::ui::testing {

// The support display: amount, payer line and "Beyond Guidelines".
struct SupportFigures {
    std::string amount;
    std::string payerLine;
    bool payerLineVisible = false;
    std::string beyondGuidelines;
    bool beyondGuidelinesVisible = false;
};

SupportFigures FiguresOnScreen(MainWindow& window);
SupportFigures FiguresOf(const MainDisplay& display);

// The figures of a client file opened in a fresh session; nothing (and
// `problem` set) when it did not open or its pass failed.
std::optional<SupportFigures> FiguresOfClientFile(const std::string& path, const std::string& dataPath,
                                                  const std::string& password, std::string& problem);

// The figures of the session's case as it would be saved now. The figures
// of the last file written are kept: when the case saves to the same bytes
// (most actions change nothing), the opening is not repeated.
class SavedCaseFigures {
public:
    explicit SavedCaseFigures(std::string scratchFile) : scratchFile_(std::move(scratchFile)) {}
    std::optional<SupportFigures> Of(const Session& session, std::string& problem);

private:
    std::string scratchFile_;
    std::string lastBytes_;
    std::optional<SupportFigures> lastFigures_;
};

// How the screen differs from the core; empty when they agree.
std::string Differences(const SupportFigures& screen, const SupportFigures& core);

std::string Describe(const SupportFigures& figures);

}  // namespace qm::ui::testing
