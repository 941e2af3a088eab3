#include "ui/application.h"

#include "app/data_location.h"
#include "files/client_file_open.h"
#include "ui/documents/documents_desk.h"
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
    // A pass that could not read a table asks where the data folder is.
    recalculation_.SetRecovery([this](const PassOutcome&) {
        LocateDataFiles(session_, context_.dialogs, context_.configFolder);
    });
    context_.startUp = RunStartUp(session_, context_.dialogs, options.today.value_or(Today()));
    mainWindow_ = std::make_unique<MainWindow>(context_);
    AttachDocumentsDesk(*mainWindow_);
    InstallMainScreenHelp(*mainWindow_);
}

Application::~Application() = default;

void Application::OpenFileGivenAtStart(const std::string& path) {
    const OpenOutcome outcome = OpenClientFileAt(session_, context_.dialogs, path);
    mainWindow_->ShowCase();
    if (outcome.afterLoadRan) {
        mainWindow_->ShowSection(1);  // "- Parent Names"
        recalculation_.ReportCommandPass(outcome.pass.dataRecoveryNeeded ? outcome.pass : outcome.splitRefresh);
    }
}

}  // namespace qm::ui
