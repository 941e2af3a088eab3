// quillmark: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <string_view>

#include "app/start_up/start_data_folder.h"
#include "text/user_state_folder.h"
#include "ui/start_up/application.h"
#include "ui/main_screen/main_screen.h"

namespace {

// The data folder: the current folder when it holds the guideline tables,
// so installations that start the program in its data folder keep working;
// otherwise the user's own data folder, filled from the installed data.
std::string StartDataFolder() {
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path installed = qm::InstalledDataFolder(
        programFolder, QM_BUILD_TREE, QM_SHIPPED_DATA_DIR,
        (std::filesystem::path(programFolder) / QM_DATA_FROM_PROGRAM).lexically_normal());
    const std::string userFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    return qm::ChooseStartDataFolder(QDir::currentPath().toStdString(), userFolder, installed);
}

// The names and options shared by the information-only run and the program.
void Describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName(QStringLiteral("quillmark"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2004"));
    parser.setApplicationDescription(QStringLiteral("Quillmark 2004: Iowa child support."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A client file to open."),
                                 QStringLiteral("[FILE]"));
}

// --help and --version print and exit without needing a display.
bool AsksOnlyForInformation(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") return false;
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" ||
            argument == "-v" || argument == "--version") {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AsksOnlyForInformation(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCommandLineParser parser;
        Describe(parser);
        parser.process(core);  // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmark 2004"));
    QCommandLineParser parser;
    Describe(parser);
    parser.process(app);

    qm::ui::ApplicationOptions options;
    options.dataPath = StartDataFolder();
    options.configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
    // The case being edited is kept for the user alone, never in the shared
    // data folder.
    options.stateFolder = qm::UserStateFolder("quillmark");
    qm::ui::Application program(options);
    program.mainScreen().show();
    // A restored case is the user's unsaved work: a file named at start does
    // not replace it.
    const bool restored = program.OfferRecoveredCase();
    if (!restored && !parser.positionalArguments().isEmpty()) {
        program.OpenFileGivenAtStart(parser.positionalArguments().first().toStdString());
    }
    return app.exec();
}
