// The user's own state folder for a program: what it keeps between runs that
// is neither configuration nor shared data (an unsaved case, for one). The
// desktop's rule: $XDG_STATE_HOME when it is an absolute path, otherwise
// ~/.local/state; the program's name is appended.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// Empty when neither XDG_STATE_HOME nor HOME names a folder.
std::string UserStateFolder(std::string_view program);

// Creates `folder` (and its parents) when missing and makes it the owner's
// alone (mode 0700); false when it cannot be made so.
bool MakePrivateFolder(const std::string& folder);

}  // namespace qm
