#include "support/ui_fixture.h"

#include <QDir>

#include <filesystem>

namespace qm::ui::testing {
namespace {

// Plain copies: QFile::copy waits for the disk after every file, which adds
// up when a test builds many programs.
void CopyFolder(const QString& from, const QString& to) {
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Hidden)) {
        std::filesystem::copy_file(entry.filePath().toStdString(),
                                   QDir(to).filePath(entry.fileName()).toStdString());
    }
}

}  // namespace

UiFixture::UiFixture(bool copyShippedData, Dialogs* otherDialogs) {
    if (copyShippedData) CopyFolder(QStringLiteral(QM_SHIPPED_DATA_DIR), dataDir_.path());
    ApplicationOptions options;
    options.dataPath = dataPath();
    options.configFolder = configFolder();
    options.dialogs = otherDialogs ? otherDialogs : &dialogs;
    // A date in the program's own year: no out-of-date warning unless a test asks.
    options.today = CalendarDate{2004, 6, 1};
    app_ = std::make_unique<Application>(options);
}

std::string UiFixture::dataPath() const { return dataDir_.path().toStdString(); }
std::string UiFixture::configFolder() const { return configDir_.path().toStdString(); }

std::string UiFixture::SourcePath(const std::string& relative) {
    return QDir(QStringLiteral(QM_TEST_SOURCE_DIR)).filePath(QString::fromStdString(relative)).toStdString();
}

}  // namespace qm::ui::testing
