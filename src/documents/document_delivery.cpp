#include "documents/document_delivery.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>

#include "documents/rtf_text.h"
#include "files/cp1252.h"
#include "files/data_folder.h"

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

bool ShouldRetry(int errorNumber, const DeliveryProfile& profile) {
    return errorNumber == delivery_error::kPermissionDenied ||
           (profile.retryOnPathAccessError && errorNumber == delivery_error::kPathFileAccess);
}

}  // namespace

std::string DocumentErrorPrefix(DocumentKind kind) {
    const std::optional<DeliveryProfile> profile = ProfileOf(kind);
    return profile ? profile->errorPrefix : "An error occured generating the document.  Error code: ";
}

std::string DocumentErrorMessage(DocumentKind kind, int errorNumber, int step) {
    return DocumentErrorPrefix(kind) + std::to_string(errorNumber) + ", " + std::to_string(step);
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
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return {errno != 0 ? errno : EIO, std::generic_category()};
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = wrote ? 0 : (errno != 0 ? errno : EIO);
    if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    if (error != 0) {
        // A truncated document must not be mistaken for a finished one.
        std::remove(path.c_str());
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

    const std::string bytes = Utf8ToCp1252(documentText) + kCrLf;
    std::string fileName = profile->temporaryName;
    std::set<std::string> tried{fileName};
    for (int retries = 0;; ++retries) {
        result.path = JoinDataPath(dataPath, fileName);
        const std::error_code error = hooks.writeFile(result.path, bytes);
        if (!error) break;
        const int errorNumber = DeliveryErrorNumber(error);
        if (ShouldRetry(errorNumber, *profile) && retries < kMaxRetries) {
            std::string retryName =
                std::string(profile->retryPrefix) + TimeStamp(hooks.clock()) + ".tmp";
            if (tried.insert(retryName).second) {
                fileName = std::move(retryName);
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
