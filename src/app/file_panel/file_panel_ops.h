// What the file panel does, apart from showing it: the client files and
// folders it lists, the drives it offers, deleting a file with its question,
// and its help text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialogs.h"

namespace qm {

inline constexpr const char* kFilePanelHelpTitle = "File Help";
inline constexpr const char* kFilePanelHelp =
    "SAVING FILES\n"
    "To save your client's information, click the save button and enter the name for the file.  "
    "Beginning in 2002, Quillmark files end with the extension .QMK.\n"
    "\n"
    "OPENING FILES\n"
    "To open a file, double click a file in the file list or click on open and enter or click on "
    "the file name.\n"
    "\n"
    "DELETING FILES\n"
    "To delete a file, click on the file name and press the DELETE button.  Warning!  Once you "
    "delete a file it cannot be recovered.\n"
    "\n"
    "PASSWORDS\n"
    "A password keeps this program and its command line from opening the file until the password "
    "is typed.  It does not encrypt the file: the file stays plain text, in the layout the earlier "
    "versions read, so anyone who can reach the file can read the client's information with any "
    "text editor, and anyone who can change the file can remove its password.  Keep client files "
    "where only the right people can read them.";
inline constexpr const char* kHighlightToDeleteMessage =
    "Highlight the file you wish to delete and then click delete again to delete that file.";
inline constexpr const char* kDeleteQuestionTitle = "DELETING FILE!";
// The file list's pattern, for the dialogs and the list.
inline constexpr const char* kClientFilePattern = "*.dat;*.qmk";

// Whether a file name matches "*.dat;*.qmk" (letter case ignored, as the
// files may come from Windows).
bool IsClientFileName(std::string_view name);

// Names of the client files in a folder, sorted; empty when it cannot be read.
std::vector<std::string> ClientFilesIn(const std::string& folder);

// Names of the folders inside a folder, sorted, without hidden ones (".x").
std::vector<std::string> SubfoldersOf(const std::string& folder);

// Whether a mounted file system is one a user keeps files on, given its
// mount point and type: the root and real disks, not the system's own
// pseudo file systems.
bool IsUserDrive(std::string_view mountPoint, std::string_view fileSystemType);

// The drive (mount point) a folder lies on: the longest mount point that
// contains it; "/" when none does.
std::string DriveOfFolder(const std::string& folder, const std::vector<std::string>& drives);

enum class DeleteStatus { NothingSelected, Declined, Deleted, Failed };

// "DELETE A FILE": with nothing selected the highlight message; otherwise the
// question (No by default) and, on Yes, the file is deleted. A file that
// cannot be deleted is reported.
DeleteStatus DeleteClientFile(Dialogs& dialogs, const std::string& folder,
                              const std::string& selectedName);

}  // namespace qm
