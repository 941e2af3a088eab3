// The launcher: the sibling program in the data folder that opens a document
// in the user's chosen word processor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr const char* kLauncherProgram = "qmk-wp.exe";

// The launcher's full path and the document's full path, as separate
// arguments: a path with blanks or quotes stays one argument and is never
// interpreted by a shell.
std::vector<std::string> LauncherArguments(std::string_view dataPath,
                                           const std::string& documentPath);

}  // namespace qm
