/*
 * Builds the running program in a fixed order: dialogs, recalculation, controller, shared context,
 * start-up checks, main screen and its installed behaviours, and finally case keeping. The context
 * bundles references to members of the application, so its members must outlive every window built
 * from it. Case keeping is optional. Without a usable state folder, the keeper and scheduler stay
 * null and everything else runs the same.
 */
#include "ui/start_up/application.h"

#include "app/start_up/data_location.h"
#include "app/file_panel/client_file_open.h"
#include "ui/accessibility/named_combo_box.h"
#include "ui/session/case_recovery_scheduler.h"
#include "ui/documents/documents_desk.h"
#include "ui/file_panel/file_panel.h"
#include "ui/guards/closed_list_wheel_guard.h"
#include "ui/main_screen/command_hover.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/main_screen_help.h"
#include "ui/session/qt_dialogs.h"

namespace qm::ui {
namespace {

// Null when the caller supplied dialogs, so the application owns desktop dialogs only when none
// were given.
std::unique_ptr<Dialogs> DesktopDialogsUnless(Dialogs* given) {
    if (given) return nullptr;
    return std::make_unique<QtDialogs>();
}

}  // namespace

// Members initialise in header declaration order, so ownDialogs_ exists before controller_
// dereferences it when options.dialogs is null.
Application::Application(const ApplicationOptions& options)
    : ownDialogs_(DesktopDialogsUnless(options.dialogs)),
      recalculation_(session_),
      controller_(session_, options.dialogs ? *options.dialogs : *ownDialogs_, recalculation_),
      context_{session_, controller_, navigator_, controller_.dialogs(), recalculation_, options.configFolder} {
    session_.dataPath = options.dataPath;
    // A pass that could not read a table asks where the data folder is.
    recalculation_.SetRecovery([this](const PassOutcome&) {
        LocateDataFiles(session_, context_.dialogs, context_.configFolder);
    });
    // Runs before the main screen exists, so start-up checks see the data path set just above.
    context_.startUp = RunStartUp(session_, context_.dialogs, options.today.value_or(Today()));
    // No input device may change a list the user did not open.
    new ClosedListWheelGuard(&controller_);
    InstallNamedComboBoxAccessibility();
    mainScreen_ = std::make_unique<MainScreen>(context_);
    // The result is unused; the desk is reached before help and hover are installed on the main
    // screen.
    navigator_.documentsDesk();
    InstallMainScreenHelp(*mainScreen_);
    InstallCommandHover(*mainScreen_);
    // Marks the empty case as started before keeping begins, so the first Settled call below
    // records it.
    controller_.CaseStarted();
    KeepCaseIn(options.stateFolder);
}

Application::~Application() {
    // The scheduler stops first, in the destructor body, before any member is destroyed.
    scheduler_.reset();  // no keeping while the program ends
}

void Application::KeepCaseIn(const std::string& stateFolder) {
    stateFolder_ = stateFolder;
    // An empty folder, or a slot that cannot be claimed, leaves keeper_ and scheduler_ null.
    if (stateFolder.empty()) return;
    std::unique_ptr<RecoverySlot> slot = RecoverySlot::Claim(stateFolder);
    if (!slot) return;  // the program works on; the case is just not kept
    keeper_ = std::make_unique<CaseKeeper>(std::move(slot));
    // Records the starting case at once, with no case file name yet.
    keeper_->Settled(session_.caseRecord, {});
    QObject::connect(&controller_, &CaseController::caseSettled, &controller_,
                     [this](const std::string& caseFile) {
                         // Later settlements pass the case file name the controller reports.
                         if (keeper_) keeper_->Settled(session_.caseRecord, caseFile);
                     });
    scheduler_ = std::make_unique<CaseRecoveryScheduler>(session_, *keeper_);
}

bool Application::OfferRecoveredCase() {
    // keeper_ may be null here, when the case is not kept.
    const RecoveryOffer offer = OfferOrphanedCases(session_, context_.dialogs, stateFolder_, keeper_.get());
    if (!offer.restored) return false;
    controller_.CaseRestored(offer.pass);
    // An empty file name means the recovered case had no client file, so nothing is proposed to
    // the file panel.
    if (!offer.caseFile.empty()) navigator_.filePanel().ProposeFile(offer.caseFile);
    mainScreen_->ShowSection(1);  // "- Parent Names", as after opening a file
    return true;
}

void Application::OpenFileGivenAtStart(const std::string& path) {
    const CaseController::Opening opening = controller_.OpenFileAt(path);
    navigator_.filePanel().FollowOpenedFile(opening.opened, opening.passwordProtected);
    // Moves to the section only when the load actions ran, so a failed or cancelled open leaves
    // the screen as it was.
    if (opening.afterLoadRan) mainScreen_->ShowSection(1);  // "- Parent Names"
}

}  // namespace qm::ui
