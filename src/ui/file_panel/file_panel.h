// The file panel of the main screen's input area: open, save and delete
// client files, the drive, folder and file lists, the remembered default
// folder, help and the copy program for previous year files.
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace qm::ui {

struct AppContext;
class MainScreen;

class FilePanel : public QWidget {
    Q_OBJECT
public:
    // Starts in the folder the default-location file names.
    explicit FilePanel(MainScreen& mainScreen);

    // Shows the panel in the main screen's input area.
    void ShowFilePanel();

    QString currentFolder() const { return QString::fromStdString(folder_); }
    // Shows another folder and remembers it in the default-location file.
    void SetFolder(const std::string& folder);
    // The name selected in the file list; empty when none.
    std::string SelectedFile() const;
    // Shows the folder of `path` with its file selected, so that "SAVE A
    // FILE" proposes it (a restored case keeps the name it had).
    void ProposeFile(const std::string& path);

    void OpenFile();
    // After a file was opened (here or named at start): the password box
    // follows the file, ticked when it was protected, so that saving over it
    // keeps the password unless the user unticks the box.
    void FollowOpenedFile(bool opened, bool passwordProtected);
    void SaveFile();
    void DeleteFile();
    void Help();
    void CopyPreviousYearFiles();

    // The copy program for previous year files, beside the program.
    static QString CopyProgramPath();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillDrives();
    std::vector<std::string> DriveRoots() const;
    void DriveChosen(int index);
    void ShowFolderTree();
    void RefreshFileList();
    void HideFromInputArea();

    MainScreen& mainScreen_;
    AppContext& context_;
    std::string folder_;
    std::map<std::string, std::string> lastFolderOnDrive_;
    bool locationWriteReported_ = false;
    int dialogueDepth_ = 0;

    QCheckBox* passwordBox_ = nullptr;
    QComboBox* drives_ = nullptr;
    QTreeWidget* folders_ = nullptr;
    QListWidget* files_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace qm::ui
