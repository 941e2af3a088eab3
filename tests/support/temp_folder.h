// A fresh folder under the system's temporary folder, removed at the end of
// the test, optionally filled with a copy of the shipped installation data.
#pragma once

#include <filesystem>
#include <string>

namespace qm::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Writes bytes to a file in the folder; returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// The repository's shipped data folder (data/).
std::string ShippedDataDir();

// A temporary copy of the shipped data folder, so tests may write into it.
class DataFolderCopy : public TempFolder {
public:
    DataFolderCopy();
};

}  // namespace qm::testing
