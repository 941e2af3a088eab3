// What every window of the program works on: the one session, the dialogue
// seam, the recalculation and the user's configuration folder. Windows hold
// a reference; the application owns it.
#pragma once

#include <string>

#include "app/recalculation.h"
#include "app/start_up.h"
#include "case/dialogs.h"
#include "case/session.h"

namespace qm::ui {

struct AppContext {
    Session& session;
    Dialogs& dialogs;
    Recalculation& recalculation;
    // The user's configuration folder; holds the network path file.
    std::string configFolder;
    // What the start-up found (the file panel's first folder).
    StartUpState startUp;
};

}  // namespace qm::ui
