/*
 * Assembles the program: it owns the session, recalculation and case controller, builds the shared
 * context, runs the start-up checks, then creates the main screen and installs its help and hover
 * handling. The order matters, since the context needs the controller's dialogs and the start-up
 * state before the main screen is built from it.
 */
#include "ui/application.h"

#include "app/data_location.h"
#include "app/client_file_open.h"
#include "ui/accessibility/named_combo_box.h"
#include "ui/documents/documents_desk.h"
#include "ui/guards/closed_list_wheel_guard.h"
#include "ui/main_screen/command_hover.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/main_screen_help.h"
#include "ui/qt_dialogs.h"

namespace qm::ui {
namespace {

// Returns null when the caller supplies dialogs, so ownDialogs_ holds Qt dialogs only when none
// were given.
std::unique_ptr<Dialogs> DesktopDialogsUnless(Dialogs* given) {
    if (given) return nullptr;
    return std::make_unique<QtDialogs>();
}

}  // namespace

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
    // Today() is used unless the options fix the date.
    context_.startUp = RunStartUp(session_, context_.dialogs, options.today.value_or(Today()));
    // No input device may change a list the user did not open.
    new ClosedListWheelGuard(&controller_);
    InstallNamedComboBoxAccessibility();
    mainScreen_ = std::make_unique<MainScreen>(context_);
    navigator_.documentsDesk();
    InstallMainScreenHelp(*mainScreen_);
    InstallCommandHover(*mainScreen_);
}

Application::~Application() = default;

void Application::OpenFileGivenAtStart(const std::string& path) {
    // The main screen moves to section 1 only when the file really opened.
    if (controller_.OpenFileAt(path).opened) mainScreen_->ShowSection(1);  // "- Parent Names"
}

}  // namespace qm::ui
