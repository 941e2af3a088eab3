#include "documents/document_delivery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>

#include "documents/rtf_text.h"
#include "text/cp1252.h"
#include "text/data_folder.h"

namespace qm {
namespace {

struct DeliveryProfile {
    const char* temporaryName;
    const char* retryPrefix;  // + time stamp + ".tmp"
    bool retryOnPathAccessError;
    // Only the first worksheet stops at a failing load or show of the
    // preview; the other documents go on to the launcher.
    bool previewLoadFailureIsFinal;
    const char* errorPrefix;
};

std::optional<DeliveryProfile> ProfileOf(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::WorksheetForm1:
            return DeliveryProfile{"~form1.tmp", "~form1 at ", false, true,
                                   "An error occured generating Worksheet Form #1.  Error code: "};
        case DocumentKind::WorksheetForm2:
            return DeliveryProfile{"~form2.tmp", "~form2 at ", false, false,
                                   "An error occured generating Worksheet Form #2.  Error code: "};
        case DocumentKind::CoverPage:
            return DeliveryProfile{"~Cover_Page.tmp", "~Cover_Page_at_", true, false,
                                   "An error occured generating the Cover Page.  Error code: "};
        case DocumentKind::FinancialAffidavit:
            return DeliveryProfile{
                "~Financial_Affidavit.tmp", "~Financial_Affidavit_at_", true, false,
                "An error occured generating the Financial Affidavit.  Error code: "};
        case DocumentKind::Analysis:
            return DeliveryProfile{"~analysis.tmp", "~analysis at ", false, false,
                                   "An error occured generating the analysis. Error code: "};
        case DocumentKind::ClientQuestionnaire:
            break;  // shipped as it is, never written
    }
    return std::nullopt;
}

// New names while the clock moves on, but never an endless loop when the
// folder itself refuses every name.
constexpr int kMaxRetries = 3;

// Names taken by other runs (or left by an earlier one) are passed over with
// a numbered name of the same second; this many per second at most.
constexpr int kMaxNamesPerSecond = 100;
// And in all, however slowly a network folder answers while the clock moves.
constexpr std::size_t kMaxNamesTried = 2 * kMaxNamesPerSecond;

bool ShouldRetry(int errorNumber, const DeliveryProfile& profile) {
    return errorNumber == delivery_error::kPermissionDenied ||
           (profile.retryOnPathAccessError && errorNumber == delivery_error::kPathFileAccess);
}

// The next retry name not tried yet: the time-stamped name and, when
// `numbered`, "... 2.tmp", "... 3.tmp" of the same second ("_2" where the
// document's names use underscores).
std::optional<std::string> NextRetryName(const DeliveryProfile& profile, const TimeOfDay& time,
                                         const std::set<std::string>& tried, bool numbered) {
    const std::string prefix = profile.retryPrefix;
    const std::string stamped = prefix + TimeStamp(time);
    if (!tried.contains(stamped + ".tmp")) return stamped + ".tmp";
    if (!numbered) return std::nullopt;
    const char separator = prefix.back();
    for (int n = 2; n <= kMaxNamesPerSecond; ++n) {
        std::string name = stamped + separator + std::to_string(n) + ".tmp";
        if (!tried.contains(name)) return name;
    }
    return std::nullopt;
}

}  // namespace

std::string DocumentErrorPrefix(DocumentKind kind) {
    const std::optional<DeliveryProfile> profile = ProfileOf(kind);
    return profile ? profile->errorPrefix : "An error occured generating the document.  Error code: ";
}

std::string DocumentErrorMessage(DocumentKind kind, int errorNumber, int step) {
    return DocumentErrorPrefix(kind) + std::to_string(errorNumber) + ", " + std::to_string(step);
}

std::string DocumentFileBytes(std::string_view documentText) {
    return Utf8ToCp1252(documentText) + kCrLf;
}

int DeliveryErrorNumber(std::error_code error) {
    if (error.category() != std::generic_category() &&
        error.category() != std::system_category()) {
        return delivery_error::kDeviceError;
    }
    switch (error.value()) {
        case EACCES:
        case EPERM:
        case ETXTBSY:
        case EBUSY:
            return delivery_error::kPermissionDenied;
        case EISDIR:
        case EROFS:
            return delivery_error::kPathFileAccess;
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return delivery_error::kPathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return delivery_error::kDiskFull;
        default:
            return delivery_error::kDeviceError;
    }
}

std::error_code WriteDocumentFile(const std::string& path, std::string_view bytes) {
    // Created, never opened: a file of that name, whoever wrote it, is left
    // alone, so the file this run shows is the one it wrote.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return {errno != 0 ? errno : EIO, std::generic_category()};
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            error = errno != 0 ? errno : EIO;
        } else if (n == 0) {
            error = EIO;
        }
    }
    if (::close(fd) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    if (error != 0) {
        // A truncated document must not be mistaken for a finished one; the
        // file is this run's own, so removing it touches nobody else's.
        ::unlink(path.c_str());
        return {error, std::generic_category()};
    }
    return {};
}

DeliveryResult DeliverDocument(const std::string& documentText, DocumentKind kind,
                               const std::string& dataPath, DocumentViewer& viewer,
                               Dialogs& dialogs) {
    return DeliverDocument(documentText, kind, dataPath, viewer, dialogs, DeliveryHooks{});
}

DeliveryResult DeliverDocument(const std::string& documentText, DocumentKind kind,
                               const std::string& dataPath, DocumentViewer& viewer,
                               Dialogs& dialogs, const DeliveryHooks& hooks) {
    DeliveryResult result;
    const std::optional<DeliveryProfile> profile = ProfileOf(kind);
    if (!profile) {
        result.errorMessage = "This document is not written to a temporary file.";
        return result;
    }
    auto report = [&](int errorNumber, int step) {
        result.errorMessage = DocumentErrorMessage(kind, errorNumber, step);
        dialogs.ShowMessage(result.errorMessage);
        return result;
    };

    const std::string bytes = DocumentFileBytes(documentText);
    std::string fileName = profile->temporaryName;
    std::set<std::string> tried{fileName};
    for (int refusals = 0;;) {
        result.path = JoinDataPath(dataPath, fileName);
        const std::error_code error = hooks.writeFile(result.path, bytes);
        if (!error) break;
        // A name already taken belongs to another run, to a copy open in the
        // word processor or to a file left over: the next free retry name.
        const bool taken = error == std::errc::file_exists;
        const int errorNumber =
            taken ? delivery_error::kPermissionDenied : DeliveryErrorNumber(error);
        const bool retry = taken ? tried.size() < kMaxNamesTried
                                 : ShouldRetry(errorNumber, *profile) && refusals++ < kMaxRetries;
        if (retry) {
            if (std::optional<std::string> retryName =
                    NextRetryName(*profile, hooks.clock(), tried, taken)) {
                tried.insert(*retryName);
                fileName = std::move(*retryName);
                continue;
            }
        }
        return report(errorNumber, delivery_step::kWriteFile);
    }
    result.written = true;

    bool toLauncher = false;
    if (!viewer.ClearPreview()) {
        toLauncher = true;
    } else if (!viewer.LoadPreview(result.path)) {
        if (profile->previewLoadFailureIsFinal) {
            return report(delivery_error::kPreviewFailed, delivery_step::kLoadPreviewForm1);
        }
        toLauncher = true;
    } else if (!viewer.ShowPreview("PREVIEW - " + fileName)) {
        if (profile->previewLoadFailureIsFinal) {
            return report(delivery_error::kPreviewFailed, delivery_step::kShowPreviewForm1);
        }
        toLauncher = true;
    }
    if (!toLauncher) {
        result.previewed = true;
        return result;
    }
    if (!viewer.StartLauncher(result.path)) {
        return report(delivery_error::kLauncherNotStarted, delivery_step::kLauncher);
    }
    result.launched = true;
    return result;
}

}  // namespace qm
