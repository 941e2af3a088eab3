/*
 * TempFolder makes a randomly named directory under the system temporary folder and removes it,
 * contents and all, when it is destroyed. DataFolderCopy is a TempFolder that fills itself with
 * copies of the files in the shipped data folder.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>
#include <random>

namespace qm::testing {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device rd;
    for (;;) {
        path_ = fs::temp_directory_path() / ("qmtest-" + std::to_string(rd()));
        // create_directory returns false when the name already exists, so another random number is
        // drawn until a new folder is made.
        if (fs::create_directory(path_)) break;
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Owner permissions on the folder are restored first so that a test which restricted it does
    // not block removal. The error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    const std::string p = file(name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    return p;
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ShippedDataDir() { return std::string(QM_TEST_SOURCE_DIR) + "/data"; }

DataFolderCopy::DataFolderCopy() {
    for (const auto& entry : fs::directory_iterator(ShippedDataDir())) {
        // Only regular files are copied; subfolders of the data folder are skipped.
        if (entry.is_regular_file()) fs::copy_file(entry.path(), path() / entry.path().filename());
    }
}

}  // namespace qm::testing
