// The figures a window test compares: what the main screen shows, and what
// the command line gives for the case as it would be saved at that moment
// (written to a client file, opened in a fresh session, recalculated).
#pragma once

#include <QString>

#include <string>

#include "app/session/session.h"

namespace qm::ui {
class MainScreen;
}

namespace qm::ui::testing {

struct CaseFigures {
    QString supportAmount;
    QString payerLine;  // empty when the line is hidden
    QString beyondGuidelines;  // empty when hidden

    bool operator==(const CaseFigures&) const = default;
};

CaseFigures FiguresOnScreen(const MainScreen& mainScreen);
// The figures of `session`'s case as saved and opened again.
CaseFigures FiguresOfSavedCase(const Session& session);
// `session`'s case as saved and opened again.
CaseRecord RecordOfSavedCase(const Session& session);
// The figures of a client file as the command line opens it; `password`
// answers the password question of a protected file.
CaseFigures FiguresOfFile(const std::string& path, const std::string& dataPath,
                          const std::string& password = {});

// The screen shows the case on record. With split custody on, the screen
// names unnamed payers in full once it is active again ("Noncustodial
// Parent" for "Noncustodial"); that is the same payer.
bool SameFigures(const CaseFigures& screen, const CaseFigures& saved);
QString Describe(const CaseFigures& figures);

}  // namespace qm::ui::testing
