// quillmark: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include "app/start_data_folder.h"
#include "ui/application.h"
#include "ui/main_window.h"

namespace {

// The data folder: the current folder when it holds the guideline tables,
// so installations that start the program in its data folder keep working;
// otherwise the user's own data folder, filled from the installed data.
std::string StartDataFolder() {
    const std::filesystem::path installed = qm::InstalledDataFolder(
        QCoreApplication::applicationDirPath().toStdString(), QM_BUILD_TREE, QM_SHIPPED_DATA_DIR,
        QM_INSTALLED_DATA_DIR);
    const std::string userFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    return qm::ChooseStartDataFolder(QDir::currentPath().toStdString(), userFolder, installed);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillmark"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmark 2004"));
    QApplication::setApplicationVersion(QStringLiteral("2004"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillmark 2004: Iowa child support."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A client file to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);

    qm::ui::ApplicationOptions options;
    options.dataPath = StartDataFolder();
    options.configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
    qm::ui::Application program(options);
    program.mainWindow().show();
    if (!parser.positionalArguments().isEmpty()) {
        program.OpenFileGivenAtStart(parser.positionalArguments().first().toStdString());
    }
    return app.exec();
}
