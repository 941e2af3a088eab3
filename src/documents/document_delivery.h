// Handing a finished document to the user: the temporary file in the data
// folder, then the preview window or, failing that, the launcher that opens
// it in the user's word processor.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "dialogs/dialogs.h"
#include "documents/document_kind.h"
#include "documents/time_stamp.h"

namespace qm {

// The preview window and the launcher, supplied by the window layer (and by
// the command line and tests with implementations of their own).
class DocumentViewer {
public:
    virtual ~DocumentViewer() = default;
    virtual bool ClearPreview() = 0;
    virtual bool LoadPreview(const std::string& path) = 0;
    virtual bool ShowPreview(const std::string& caption) = 0;
    // Starts the launcher with the document's full path; does not wait.
    // Implementations start it with LauncherArguments (documents/launcher.h),
    // an argument list, so no path is ever read by a shell.
    virtual bool StartLauncher(const std::string& documentPath) = 0;
};

struct DeliveryResult {
    bool written = false;   // the temporary file holds the document
    std::string path;       // the file written (or attempted last)
    bool previewed = false;
    bool launched = false;
    std::string errorMessage;  // shown to the user when nothing worked
};

// The step numbers that the error message names.
namespace delivery_step {
inline constexpr int kWriteFile = 555;
inline constexpr int kLauncher = 557;
inline constexpr int kLoadPreviewForm1 = 5566;
inline constexpr int kShowPreviewForm1 = 5567;
}  // namespace delivery_step

// The error numbers that the error message names.
namespace delivery_error {
inline constexpr int kPreviewFailed = 5;
inline constexpr int kLauncherNotStarted = 53;
inline constexpr int kDeviceError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kPermissionDenied = 70;  // the file is held or write-protected
inline constexpr int kPathFileAccess = 75;    // e.g. a folder stands where the file goes
inline constexpr int kPathNotFound = 76;
}  // namespace delivery_error

// The document's error message: its prefix, the error number and, after
// ", ", the step or the number of the section being built.
std::string DocumentErrorPrefix(DocumentKind kind);
std::string DocumentErrorMessage(DocumentKind kind, int errorNumber, int step);

// The bytes of a document file: the text as Windows-1252, then CR LF.
std::string DocumentFileBytes(std::string_view documentText);

// The error number of a failed file write.
int DeliveryErrorNumber(std::error_code error);

// Creates `path` and writes `bytes` to it; an empty code on success. An
// existing file is never opened or replaced: the result is then
// std::errc::file_exists. A failed write leaves no file behind.
using DocumentFileWriter =
    std::function<std::error_code(const std::string& path, std::string_view bytes)>;
std::error_code WriteDocumentFile(const std::string& path, std::string_view bytes);

// What delivery takes from the system; tests supply their own.
struct DeliveryHooks {
    TimeOfDayClock clock = CurrentTimeOfDay;
    DocumentFileWriter writeFile = WriteDocumentFile;
};

// Writes `documentText` followed by CR LF, as Windows-1252, to a new
// temporary file in `dataPath`, then shows it; failures are reported through
// `dialogs`. The file is the document's temporary name when that name is
// free, otherwise its time-stamped retry name ("... 2.tmp" and on within the
// same second): two runs sharing a data folder never write, show or hand on
// each other's file. A file that cannot be written is reported, never handed
// on: the launcher would show an older copy or nothing.
DeliveryResult DeliverDocument(const std::string& documentText, DocumentKind kind,
                               const std::string& dataPath, DocumentViewer& viewer,
                               Dialogs& dialogs);
DeliveryResult DeliverDocument(const std::string& documentText, DocumentKind kind,
                               const std::string& dataPath, DocumentViewer& viewer,
                               Dialogs& dialogs, const DeliveryHooks& hooks);

}  // namespace qm
