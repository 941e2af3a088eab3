/*
 * Gives each process one temporary folder, made on the first WriteFuzzFile call through a
 * function-local static and removed with everything in it when the static is destroyed at exit.
 * Each call overwrites the named file there with the input bytes and returns the folder's path, so
 * readers that take a folder can be fed fuzz inputs.
 */
#include "fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace qm::fuzz {
namespace {

class ProcessFolder {
public:
    ProcessFolder() {
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp fills in the six X's in place, so the pattern must be a writable buffer; an
        // unset or empty TMPDIR falls back to /tmp.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qm-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("qm-fuzz: cannot create a temporary folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

const std::string& WriteFuzzFile(std::string_view fileName, std::string_view bytes) {
    static const ProcessFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / fileName;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The check follows close, so a write that fails only when the file is flushed still aborts
    // the run.
    if (!out) {
        std::perror("qm-fuzz: cannot write the input file");
        std::abort();
    }
    return folder.path();
}

}  // namespace qm::fuzz
