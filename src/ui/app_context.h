// What every window of the program works on: the one session, the dialogue
// seam, the recalculation and the user's configuration folder. Windows hold
// a reference; the application owns it.
#pragma once

#include <string>

#include "app/recalculation.h"
#include "case/dialogs.h"
#include "case/session.h"

namespace qm::ui {

struct AppContext {
    Session& session;
    Dialogs& dialogs;
    Recalculation& recalculation;
    // The user's configuration folder; holds the network path file.
    std::string configFolder;
};

}  // namespace qm::ui
