/*
 * Picks the data folder at start and fills a per-user copy from the installed data.
 * ChooseStartDataFolder keeps the current folder when HoldsGuidelineTables finds the first table
 * there. Otherwise it calls FillUserDataFolder and returns the user folder. InstalledDataFolder
 * decides which folder supplies those files.
 */
#include "app/start_up/start_data_folder.h"

#include <algorithm>
#include <system_error>

#include "text/data_folder.h"

namespace fs = std::filesystem;

namespace qm {

bool HoldsGuidelineTables(const fs::path& folder) {
    return FindDataFile(folder.string(), "qmknoc1.").has_value();
}

int FillUserDataFolder(const fs::path& userFolder, const fs::path& installedData) {
    std::error_code error;
    // A failure here is not checked: the copies below then fail and count nothing.
    fs::create_directories(userFolder, error);
    int copied = 0;
    for (fs::directory_iterator it(installedData, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const fs::path target = userFolder / it->path().filename();
        // symlink_status also counts a dangling link at the target as present, so it is not
        // replaced.
        if (fs::exists(fs::symlink_status(target, fileError))) continue;
        if (fs::copy_file(it->path(), target, fs::copy_options::skip_existing, fileError)) ++copied;
    }
    return copied;
}

std::string ChooseStartDataFolder(const fs::path& currentFolder, const fs::path& userFolder,
                                  const fs::path& installedData) {
    if (HoldsGuidelineTables(currentFolder)) return currentFolder.string();
    // The copy count is not used; a table still missing is handled later.
    FillUserDataFolder(userFolder, installedData);
    return userFolder.string();
}

fs::path InstalledDataFolder(const fs::path& programFolder, const fs::path& buildTree,
                             const fs::path& shippedData, const fs::path& installedData) {
    fs::path program = programFolder.lexically_normal();
    fs::path build = buildTree.lexically_normal();
    // A trailing separator leaves an empty last component, so "/a/b/" is cut to "/a/b" before
    // comparing.
    if (program.filename().empty()) program = program.parent_path();
    if (build.filename().empty()) build = build.parent_path();
    // The build tree must be a whole-component prefix of the program folder. For example,
    // "/src/build" matches "/src/build/bin" but not "/src/build2", and an empty build tree never
    // matches.
    const auto mismatch = std::mismatch(build.begin(), build.end(), program.begin(), program.end());
    const bool inBuildTree = !build.empty() && mismatch.first == build.end();
    return inBuildTree ? shippedData : installedData;
}

}  // namespace qm
