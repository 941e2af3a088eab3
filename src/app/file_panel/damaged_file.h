// What the user is told about a damaged client file: which parts of the case
// could not be read when it was opened, and the question before a save
// replaces it.
#pragma once

#include <string>
#include <vector>

#include "app/session/session.h"
#include "files/client_file_reader.h"

namespace qm {

// The parts of the case the failures left unread, in words, in file order.
// A failure among the reserved lines at the end of the single values loses
// nothing of the case and names no part.
std::vector<std::string> UnreadParts(const std::vector<ReadFailure>& failures);

// Shown after a damaged file was opened as far as it could be read: the file,
// the parts not read, the advice to check before saving, and the details of
// each failure (the file and the data folder on lines of their own, the
// error and the line).
std::string DamagedFileMessage(const std::string& dataPath, const std::string& path,
                               const std::vector<ReadFailure>& failures);

// The title of the message and of the question.
inline constexpr const char* kDamagedFileTitle = "Damaged file";

// Asked before a save replaces the damaged file the case came from.
std::string ReplaceDamagedFileQuestion(const DamagedOrigin& origin);

}  // namespace qm
