/*
 * Expands command-line case arguments into CaseArgument entries: folders are searched recursively
 * for client files, and anything else is passed on as a path to be opened later. Problems found
 * while searching become entries carrying a problem text, so the batch reports them in order among
 * the cases.
 */
#include "cli/case_arguments.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text/data_folder.h"

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

// Files copied from Windows may carry ".QMK".
bool IsQmkFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    // Compared ignoring case, so ".QMK" matches as well as ".qmk".
    return extension.size() == 4 && EqualsIgnoringCase(extension, ".qmk");
}

void AddFolder(const std::string& folder, std::vector<CaseArgument>& cases) {
    std::error_code ec;
    std::vector<std::string> found;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // The error-code forms make an unreadable entry end the walk with ec set instead of throwing;
    // files found before it are kept.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (IsQmkFile(it->path()) && it->is_regular_file(typeError)) {
            found.push_back(it->path().string());
        }
    }
    // Sorted so the batch order does not depend on the order the directory lists its entries.
    std::sort(found.begin(), found.end());
    for (const std::string& path : found) cases.push_back({path, {}});
    // A search error is added after the files found before it, so those files still run.
    if (ec) {
        cases.push_back({folder, "cannot be searched: " + ec.message()});
    } else if (found.empty()) {
        // A wrong folder must not pass for a batch with nothing to do.
        cases.push_back({folder, "holds no client file (*.qmk)"});
    }
}

}  // namespace

std::vector<CaseArgument> ExpandCaseArguments(const std::vector<std::string>& arguments) {
    std::vector<CaseArgument> cases;
    for (const std::string& argument : arguments) {
        std::error_code ec;
        // A path that cannot be examined is passed on as a file path.
        if (fs::is_directory(argument, ec)) {
            AddFolder(argument, cases);
        } else {
            cases.push_back({argument, {}});
        }
    }
    return cases;
}

bool IsBatch(const std::vector<std::string>& arguments) {
    std::error_code ec;
    // True for more than one argument, or for a single argument that is a folder, even one holding
    // only one file.
    return arguments.size() > 1 ||
           std::any_of(arguments.begin(), arguments.end(),
                       [&](const std::string& a) { return fs::is_directory(a, ec); });
}

}  // namespace qm::cli
