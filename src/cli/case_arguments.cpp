#include "cli/case_arguments.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

void AddFolder(const std::string& folder, std::vector<CaseArgument>& cases) {
    std::error_code ec;
    std::vector<std::string> found;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->path().extension() == ".qmk" && it->is_regular_file(typeError)) {
            found.push_back(it->path().string());
        }
    }
    std::sort(found.begin(), found.end());
    for (std::string& path : found) cases.push_back({std::move(path), {}});
    if (ec) cases.push_back({folder, "cannot be searched: " + ec.message()});
}

}  // namespace

std::vector<CaseArgument> ExpandCaseArguments(const std::vector<std::string>& arguments) {
    std::vector<CaseArgument> cases;
    for (const std::string& argument : arguments) {
        std::error_code ec;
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
    return arguments.size() > 1 ||
           std::any_of(arguments.begin(), arguments.end(),
                       [&](const std::string& a) { return fs::is_directory(a, ec); });
}

}  // namespace qm::cli
