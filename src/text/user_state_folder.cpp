/*
 * Finds the per-user state folder from the environment and creates it with owner-only access.
 */
#include "text/user_state_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qm {
namespace fs = std::filesystem;

std::string UserStateFolder(std::string_view program) {
    const char* state = std::getenv("XDG_STATE_HOME");
    fs::path base;
    // A relative value is to be ignored, as the desktop's rule says.
    if (state && *state && fs::path(state).is_absolute()) {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "state";
    } else {
        return {};
    }
    return (base / program).string();
}

bool MakePrivateFolder(const std::string& folder) {
    std::error_code error;
    // A folder that already exists is not an error here; is_directory then rejects a file at that
    // path.
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) return false;
    // chmod is applied to an existing folder too, so a looser mode is tightened to 0700.
    return ::chmod(folder.c_str(), 0700) == 0;
}

}  // namespace qm
