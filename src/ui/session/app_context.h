// What every window of the program works on: the one session, read only,
// the case controller every change goes through, the dialogue seam, the
// recalculation and the user's configuration folder. Windows hold a
// reference; the application owns it.
#pragma once

#include <string>

#include "app/session/recalculation.h"
#include "app/start_up/start_up.h"
#include "dialogs/dialogs.h"
#include "app/session/session.h"

namespace qm::ui {

class CaseController;
class Navigator;

struct AppContext {
    // Windows read the case here and change it only through `controller`.
    const Session& session;
    CaseController& controller;
    // Which window and section the user is shown; the windows, made once.
    Navigator& navigator;
    // The controller's seam: the figures on screen are brought up to date
    // before every question.
    Dialogs& dialogs;
    Recalculation& recalculation;
    // The user's configuration folder; holds the network path file.
    std::string configFolder;
    // What the start-up found (the file panel's first folder).
    StartUpState startUp;
};

}  // namespace qm::ui
