// The readers of the data folder and the user's folders take a folder, not
// bytes: a fuzz target writes each input into a file of its own folder. The
// folder is unique to the process, so targets and runs side by side never
// read each other's inputs, and it is removed when the process ends.
#pragma once

#include <string>
#include <string_view>

namespace qm::fuzz {

// Replaces `fileName` in this process's folder with `bytes`; returns the folder.
const std::string& WriteFuzzFile(std::string_view fileName, std::string_view bytes);

}  // namespace qm::fuzz
