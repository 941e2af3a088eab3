// Where the program finds its data folder at start on a desktop system: the
// current folder when it holds the guideline tables (installations that
// start the program in its data folder keep working), otherwise the user's
// own data folder, filled from the installed data on first start.
#pragma once

#include <filesystem>
#include <string>

namespace qm {

// Whether a folder holds the guideline tables (the first one is enough).
bool HoldsGuidelineTables(const std::filesystem::path& folder);

// Copies every file of `installedData` that `userFolder` does not hold yet;
// a file the user already has is never replaced. Creates the folder. Copy
// failures are skipped: a missing table later starts the data-location
// recovery. Returns the number of files copied.
int FillUserDataFolder(const std::filesystem::path& userFolder,
                       const std::filesystem::path& installedData);

// The data folder to start with: `currentFolder` when it holds the tables,
// else `userFolder` after filling it from `installedData`.
std::string ChooseStartDataFolder(const std::filesystem::path& currentFolder,
                                  const std::filesystem::path& userFolder,
                                  const std::filesystem::path& installedData);

// The installed data: the source tree's data folder for a program run from
// its build tree, else the installation's data folder.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder,
                                          const std::filesystem::path& buildTree,
                                          const std::filesystem::path& shippedData,
                                          const std::filesystem::path& installedData);

}  // namespace qm
