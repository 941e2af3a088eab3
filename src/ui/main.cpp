// quillmark: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/application.h"
#include "ui/main_window.h"

namespace {

// The data folder: the current folder when it holds the guideline tables, so
// installations that start the program in its data folder keep working;
// otherwise the shipped data.
std::string StartDataFolder() {
    if (QFileInfo::exists(QDir::current().filePath(QStringLiteral("qmknoc1.")))) {
        return QDir::currentPath().toStdString();
    }
    return QM_SHIPPED_DATA_DIR;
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
    return app.exec();
}
