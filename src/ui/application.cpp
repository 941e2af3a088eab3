#include "ui/application.h"

#include "ui/help/main_screen_help.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

namespace qm::ui {
namespace {

std::unique_ptr<Dialogs> DesktopDialogsUnless(Dialogs* given) {
    if (given) return nullptr;
    return std::make_unique<QtDialogs>();
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : ownDialogs_(DesktopDialogsUnless(options.dialogs)),
      recalculation_(session_),
      context_{session_, options.dialogs ? *options.dialogs : *ownDialogs_, recalculation_,
               options.configFolder} {
    session_.dataPath = options.dataPath;
    mainWindow_ = std::make_unique<MainWindow>(context_);
    InstallMainScreenHelp(*mainWindow_);
}

Application::~Application() = default;

}  // namespace qm::ui
