// The running program: the session, the dialogue implementation, the
// recalculation and the main screen, built in the start-up order. Tests build
// one with their scripted dialogs and a temporary data folder.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/session/case_recovery.h"
#include "app/session/recalculation.h"
#include "app/start_up/start_up.h"
#include "app/session/session.h"
#include "ui/session/app_context.h"
#include "ui/session/case_controller.h"
#include "ui/session/navigator.h"

namespace qm::ui {

class MainScreen;
class CaseRecoveryScheduler;

struct ApplicationOptions {
    std::string dataPath;      // the data folder the program starts with
    std::string configFolder;  // the user's configuration folder
    // The user's state folder, where the case being edited is kept; empty:
    // the case is not kept.
    std::string stateFolder;
    Dialogs* dialogs = nullptr;  // null: the desktop's message boxes
    std::optional<CalendarDate> today;  // unset: the system date
};

class Application {
public:
    explicit Application(const ApplicationOptions& options);
    ~Application();

    Session& session() { return session_; }
    AppContext& context() { return context_; }
    CaseController& controller() { return controller_; }
    MainScreen& mainScreen() { return *mainScreen_; }

    // Opens a client file named when the program was started, as "OPEN A
    // FILE" would, and shows the case.
    void OpenFileGivenAtStart(const std::string& path);

    // Offers the cases left by programs of the user that did not end
    // normally; true when one was restored and is shown.
    bool OfferRecoveredCase();
    // Null when the case is not kept (no state folder, or it cannot be used).
    CaseKeeper* caseKeeper() { return keeper_.get(); }
    CaseRecoveryScheduler* recoveryScheduler() { return scheduler_.get(); }

private:
    void KeepCaseIn(const std::string& stateFolder);

    Session session_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Recalculation recalculation_;
    CaseController controller_;
    Navigator navigator_;
    AppContext context_;
    std::unique_ptr<MainScreen> mainScreen_;
    std::string stateFolder_;
    std::unique_ptr<CaseKeeper> keeper_;  // its end removes the kept case: a normal end
    std::unique_ptr<CaseRecoveryScheduler> scheduler_;
};

}  // namespace qm::ui
