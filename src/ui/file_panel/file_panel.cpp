/*
 * Lets the user pick a drive and folder in the main screen's input area, then open, save or delete
 * client files there through the case controller. The constructor builds the widgets, fills the
 * drive list from the mounted volumes and starts in the folder read from the default-location
 * file. After that, SetFolder is the one path that changes folder_. It rebuilds the folder tree
 * and the file list, remembers the folder for its drive and writes it back to the default-location
 * file. Each command that may show a dialogue holds a DialogueGuard on dialogueDepth_, and the
 * filter on the main screen hides the panel on deactivation only while that depth is zero.
 */
#include "ui/file_panel/file_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <vector>

#include "files/default_location_file.h"
#include "app/file_panel/file_panel_ops.h"
#include "app/file_panel/open_case_file.h"
#include "app/file_panel/client_file_save.h"
#include "ui/session/case_controller.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/qt_text.h"
#include "ui/side_windows/side_window_support.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// Each folder item keeps its full path under this role, while its text is only the last path
// component, so clicks read the path from here.
constexpr int kPathRole = Qt::UserRole;
// Looked for beside the application executable by CopyProgramPath.
constexpr const char* kCopyProgram = "qmkcopy.exe";
// The section MainScreen::ShowSection is given after an opening whose after-load step ran.
constexpr int kParentNamesEntry = 1;

}  // namespace

FilePanel::FilePanel(MainScreen& mainScreen)
    : QWidget(&mainScreen), mainScreen_(mainScreen), context_(mainScreen.context()) {
    setObjectName(QStringLiteral("filePanel"));
    setAccessibleName(QStringLiteral("CLIENT FILES"));
    // Shown only in the input area, by ShowFilePanel: made early (a file
    // named at start), it must not show over the main screen's corner.
    hide();

    // Column 0 holds the command buttons and column 1 holds the drive, folder and file lists in
    // rows 1 to 3. Rows 0 and 4 span both columns.
    auto* layout = new QGridLayout(this);
    // Builds a button wired to a member slot. The accessible name drops the '&' that marks the
    // mnemonic, so "&OPEN A FILE" is read as "OPEN A FILE".
    const auto addButton = [&](const QString& caption, const char* name, void (FilePanel::*slot)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(QString(caption).remove('&'));
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    auto* location = new QLabel(QStringLiteral("This is the default location where files will be saved.\n"
                                               "The program remembers where you last saved a file."),
                                this);
    location->setWordWrap(true);
    layout->addWidget(location, 0, 0, 1, 2);

    auto* commands = new QVBoxLayout;
    commands->addWidget(addButton(QStringLiteral("&OPEN A FILE"), "openFileButton", &FilePanel::OpenFile));
    saveButton_ = addButton(QStringLiteral("&SAVE A FILE"), "saveFileButton", &FilePanel::SaveFile);
    commands->addWidget(saveButton_);
    // The caption wraps where its blanks are, as in its narrow box.
    passwordBox_ = new QCheckBox(QStringLiteral("&Password Protect File\nWhen Saving"), this);
    passwordBox_->setObjectName(QStringLiteral("passwordProtectBox"));
    passwordBox_->setAccessibleName(QStringLiteral("Password Protect File   When Saving"));
    commands->addWidget(passwordBox_);
    commands->addWidget(addButton(QStringLiteral("&DELETE A FILE"), "deleteFileButton", &FilePanel::DeleteFile));
    commands->addWidget(addButton(QStringLiteral("&HELP!"), "fileHelpButton", &FilePanel::Help));
    commands->addStretch(1);
    layout->addLayout(commands, 1, 0, 3, 1);

    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("driveList"));
    drives_->setAccessibleName(QStringLiteral("Drives"));
    layout->addWidget(drives_, 1, 1);
    folders_ = new QTreeWidget(this);
    folders_->setObjectName(QStringLiteral("folderList"));
    folders_->setAccessibleName(QStringLiteral("Folders"));
    folders_->setHeaderHidden(true);
    // 150 twips is about a tenth of an inch (1440 twips to the inch), turned into pixels for this
    // widget.
    folders_->setIndentation(TwipsToPixels(150, this));
    folders_->installEventFilter(this);
    layout->addWidget(folders_, 2, 1);
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("fileList"));
    files_->setAccessibleName(QStringLiteral("Files"));
    files_->hide();  // until "DELETE A FILE" is first pressed
    layout->addWidget(files_, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    layout->setRowStretch(3, 1);

    auto* copy = addButton(QStringLiteral("Click here to copy previous year files"), "copyPreviousYearButton",
                           &FilePanel::CopyPreviousYearFiles);
    copy->setFlat(true);
    copy->setCursor(Qt::PointingHandCursor);
    copy->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline; text-align: left;"));
    layout->addWidget(copy, 4, 0, 1, 2);

    // Tab takes the lists first, then the commands acting on what they show,
    // top to bottom, then the link under them.
    std::vector<QWidget*> tabOrder = {drives_, folders_, files_};
    // Only layout items that are widgets are taken. The stretch added last has no widget, so it is
    // skipped.
    for (int index = 0; index < commands->count(); ++index) {
        if (QWidget* command = commands->itemAt(index)->widget()) tabOrder.push_back(command);
    }
    tabOrder.push_back(copy);
    // Chains each widget to the next: three lists, five command widgets and the link make nine
    // widgets and eight setTabOrder calls.
    for (std::size_t index = 1; index < tabOrder.size(); ++index) setTabOrder(tabOrder[index - 1], tabOrder[index]);

    // A click (or Enter) on a folder goes there; the arrow keys only move.
    connect(folders_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { SetFolder(item->data(0, kPathRole).toString().toStdString()); });
    connect(folders_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { SetFolder(item->data(0, kPathRole).toString().toStdString()); });
    // Activating a file name opens the selected file, as "OPEN A FILE" does.
    connect(files_, &QListWidget::itemActivated, this, [this] { OpenFile(); });
    // activated fires only on a choice by the user, not on the setCurrentIndex calls in
    // ShowFilePanel and SetFolder, so those calls do not loop back into DriveChosen.
    connect(drives_, &QComboBox::activated, this, &FilePanel::DriveChosen);

    // Losing activation hides the panel, unless the panel's own question
    // took it.
    mainScreen_.installEventFilter(this);

    // Drives come first because DriveRoots reads them back from the combo box. folder_ is then set
    // directly, not through SetFolder, so the start folder is neither written back to the
    // default-location file nor entered in lastFolderOnDrive_.
    FillDrives();
    folder_ = ReadDefaultLocation(context_.session.dataPath, QDir::homePath().toStdString());
    ShowFolderTree();
    RefreshFileList();
}

// The program's own folder joined with kCopyProgram.
QString FilePanel::CopyProgramPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kCopyProgram));
}

// Runs each time the panel is brought up. It clears the file selection so that SelectedFile
// returns empty, puts the drive box back on the drive of folder_ and enables Save again before the
// panel goes into the input area.
void FilePanel::ShowFilePanel() {
    files_->clearSelection();
    files_->setCurrentRow(-1);
    // findData returns -1 when that drive is not listed, which leaves the combo box with no
    // current item.
    drives_->setCurrentIndex(drives_->findData(ToQString(DriveOfFolder(folder_, DriveRoots()))));
    saveButton_->setEnabled(true);
    mainScreen_.ShowInInputArea(this);
    show();
}

void FilePanel::HideFromInputArea() { hide(); }

// The roots in combo-box order, taken from each item's data. After FillDrives, the first one is
// "/".
std::vector<std::string> FilePanel::DriveRoots() const {
    std::vector<std::string> roots;
    for (int i = 0; i < drives_->count(); ++i) roots.push_back(drives_->itemData(i).toString().toStdString());
    return roots;
}

// Lists "/" first, then each valid, ready volume that IsUserDrive accepts, with duplicates
// skipped.
void FilePanel::FillDrives() {
    std::vector<std::string> roots = {"/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const std::string root = volume.rootPath().toStdString();
        if (volume.isValid() && volume.isReady() &&
            IsUserDrive(root, volume.fileSystemType().toStdString()) &&
            std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    // Sorting from the second entry keeps "/" on top. The rest go in byte order, so "/media/usb"
    // comes before "/mnt/data".
    std::sort(roots.begin() + 1, roots.end());
    drives_->clear();
    // Text and data are both the root path. DriveRoots and findData rely on the data.
    for (const std::string& root : roots) drives_->addItem(ToQString(root), ToQString(root));
}

// Goes to the folder last shown on the chosen drive in this run, or to the drive's root if none
// was. Only SetFolder fills the map.
void FilePanel::DriveChosen(int index) {
    const std::string root = drives_->itemData(index).toString().toStdString();
    const auto remembered = lastFolderOnDrive_.find(root);
    const std::string target = remembered != lastFolderOnDrive_.end() ? remembered->second : root;
    const QDir dir(ToQString(target));
    // ShowFilePanel selects the drive of folder_ again, which undoes the choice in the combo box.
    if (!dir.exists() || !dir.isReadable()) {
        // An unreadable drive: back to the drive of the folder shown.
        ShowFilePanel();
        return;
    }
    SetFolder(target);
}

void FilePanel::SetFolder(const std::string& folder) {
    // An empty path is ignored, so a file path with no parent folder leaves the panel unchanged.
    if (folder.empty()) return;
    const std::vector<std::string> roots = DriveRoots();
    folder_ = folder;
    // Keyed by the root DriveOfFolder picks from the listed drives, so that DriveChosen can come
    // back to this folder later.
    lastFolderOnDrive_[DriveOfFolder(folder_, roots)] = folder_;
    drives_->setCurrentIndex(drives_->findData(ToQString(DriveOfFolder(folder_, roots))));
    ShowFolderTree();
    RefreshFileList();
    // The write is tried on every folder change. Only the first failure in a run is reported,
    // because locationWriteReported_ is never cleared.
    if (!WriteDefaultLocation(context_.session.dataPath, folder_) && !locationWriteReported_) {
        // Said once a run: the folder cannot be remembered for the next start.
        locationWriteReported_ = true;
        DialogueGuard guard(dialogueDepth_);
        context_.dialogs.ShowMessage("The folder cannot be remembered for the next start: the file " +
                                         std::string(kDefaultLocationFile) + " cannot be written in the data folder " +
                                         context_.session.dataPath + ".",
                                     {}, MessageIcon::Exclamation);
    }
}

void FilePanel::ShowFolderTree() {
    // As the classic folder list: the folders from the drive down to the one
    // shown, then the folders inside it.
    folders_->clear();
    std::filesystem::path path(folder_);
    std::vector<std::filesystem::path> chain;
    // Walks up with parent_path, inserting each step at the front, until the path is its own
    // parent or empty. "/home/a/b" gives "/", "/home", "/home/a" and "/home/a/b".
    for (std::filesystem::path p = path; ; p = p.parent_path()) {
        chain.insert(chain.begin(), p);
        if (p == p.parent_path() || p.empty()) break;
    }
    QTreeWidgetItem* parent = nullptr;
    QTreeWidgetItem* current = nullptr;
    for (const std::filesystem::path& p : chain) {
        // A root has an empty filename, so it shows its whole path. The other folders show only
        // their last component.
        const QString name = p == p.parent_path() ? ToQString(p.string()) : ToQString(p.filename().string());
        auto* item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(folders_, {name});
        item->setData(0, kPathRole, ToQString(p.string()));
        item->setExpanded(true);
        // Each item nests under the one before it, so current ends as the item for folder_ itself.
        parent = current = item;
    }
    // Subfolder items store the full path, folder_ joined with the name, so that a click can hand
    // it to SetFolder.
    for (const std::string& sub : SubfoldersOf(folder_)) {
        auto* item = new QTreeWidgetItem(current, {ToQString(sub)});
        item->setData(0, kPathRole, ToQString((path / sub).string()));
    }
    if (current) {
        current->setExpanded(true);
        folders_->setCurrentItem(current);
    }
}

void FilePanel::RefreshFileList() {
    // Keeps the selection across the rebuild. The old name is looked up by exact match, and if it
    // is gone, or nothing was selected, the list is left with no current row.
    const std::string selected = SelectedFile();
    files_->clear();
    for (const std::string& name : ClientFilesIn(folder_)) files_->addItem(ToQString(name));
    const auto found = files_->findItems(ToQString(selected), Qt::MatchExactly);
    if (!selected.empty() && !found.isEmpty()) files_->setCurrentItem(found.front());
    else files_->setCurrentRow(-1);
}

std::string FilePanel::SelectedFile() const {
    const QListWidgetItem* item = files_->currentItem();
    // A current item that is not selected counts as no selection, since the list can keep a
    // current row after its selection is cleared.
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// Goes through SetFolder, so the file's folder also becomes the remembered default. If the name is
// not listed, whatever RefreshFileList kept stays selected.
void FilePanel::ProposeFile(const std::string& path) {
    const std::filesystem::path file(path);
    SetFolder(file.parent_path().string());
    const auto found = files_->findItems(ToQString(file.filename().string()), Qt::MatchExactly);
    if (!found.isEmpty()) files_->setCurrentItem(found.front());
}

void FilePanel::OpenFile() {
    CaseController::Opening opening;
    {
        // The guard covers only the controller call, so dialogues shown during the opening do not
        // hide the panel.
        DialogueGuard guard(dialogueDepth_);
        opening = context_.controller.OpenFile(folder_, SelectedFile());
    }
    FollowOpenedFile(opening.opened, opening.passwordProtected);
    // The panel leaves the input area and the main screen moves to the parent names section only
    // when the after-load step ran. Otherwise the panel stays for another try.
    if (opening.afterLoadRan) {
        HideFromInputArea();
        mainScreen_.ShowSection(kParentNamesEntry);
    }
}

void FilePanel::FollowOpenedFile(bool opened, bool passwordProtected) {
    if (opened) passwordBox_->setChecked(passwordProtected);
}

void FilePanel::SaveFile() {
    SaveOutcome outcome;
    {
        DialogueGuard guard(dialogueDepth_);
        outcome = context_.controller.SaveFile(folder_, SelectedFile(), passwordBox_->isChecked());
    }
    // The panel follows the folder the file went to, so the next start
    // begins there too.
    const std::string savedFolder = std::filesystem::path(outcome.path).parent_path().string();
    // Otherwise the list is rebuilt in place, for example to show a file just saved in the folder
    // already shown.
    if (outcome.status == SaveStatus::Saved && !savedFolder.empty() && savedFolder != folder_) {
        SetFolder(savedFolder);
    } else {
        RefreshFileList();
    }
}

void FilePanel::DeleteFile() {
    // The file list stays hidden until this first press. With nothing selected, DeleteClientFile
    // is given an empty name.
    files_->show();
    DialogueGuard guard(dialogueDepth_);
    // The list is rebuilt only after a confirmed deletion.
    if (DeleteClientFile(context_.dialogs, folder_, SelectedFile()) == DeleteStatus::Deleted) RefreshFileList();
}

void FilePanel::Help() {
    DialogueGuard guard(dialogueDepth_);
    context_.dialogs.ShowMessage(kFilePanelHelp, kFilePanelHelpTitle);
}

void FilePanel::CopyPreviousYearFiles() {
    // The copy program runs on its own. The message comes only when it cannot be started.
    if (QProcess::startDetached(CopyProgramPath(), {})) return;
    DialogueGuard guard(dialogueDepth_);
    context_.dialogs.ShowMessage("The program that copies previous year files (" + std::string(kCopyProgram) +
                                     ") is not installed beside Quillmark, or it could not be started.",
                                 {}, MessageIcon::Information);
}

bool FilePanel::eventFilter(QObject* watched, QEvent* event) {
    // Acts only on the main screen's WindowDeactivate, and only while no panel dialogue holds
    // dialogueDepth_ above zero. The event is always passed on to the base filter rather than
    // consumed here.
    if (watched == &mainScreen_ && event->type() == QEvent::WindowDeactivate && dialogueDepth_ == 0) {
        HideFromInputArea();
    }
    return QWidget::eventFilter(watched, event);
}

void FilePanel::mousePressEvent(QMouseEvent* event) {
    // A click on the panel's background explains it.
    Help();
    QWidget::mousePressEvent(event);
}

void FilePanel::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed here. Other keys go on to QWidget's handling.
    if (event->key() == Qt::Key_F1) {
        Help();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace qm::ui
