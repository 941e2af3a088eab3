// The remembered lawyer, firm and filing county: one set of values in the
// data folder's "qmkmem.txt" that every new case starts with.
#pragma once

#include <cstddef>
#include <string>

#include "dialogs/dialogs.h"
#include "case/forms_info.h"

namespace qm {

inline constexpr const char* kRememberedFileName = "qmkmem.txt";
inline constexpr std::size_t kRememberedValueCount = 14;

// Reads the file (its name in any letter case) line by line into county,
// lawyer name, the firm's name, street, city, state, zip and phone, the four
// reserved values, the PIN and the fax, each without the blanks around it
// (a line of blanks is an empty value). Values past the end of a short file
// keep what they held; a missing file changes nothing. Returns the number of
// values read.
std::size_t LoadRememberedValues(FormsInfo& forms, const std::string& dataPath);

// Program start: loads the values; a file that is missing or holds fewer
// than the 14 values is written anew as 15 lines, the values it had followed
// by lines of two blanks, and the values are read back from it.
void LoadRememberedValuesAtStartUp(FormsInfo& forms, const std::string& dataPath);

// Replaces the file with the 14 values; false when it could not be written
// (the old file then stays as it was).
bool WriteRememberedFile(const FormsInfo& forms, const std::string& dataPath);

// "Remember This": writes the file and says so; a failure is reported
// instead of the confirmation. Returns whether the file was written.
bool RememberLawyerAndFirm(const FormsInfo& forms, const std::string& dataPath, Dialogs& dialogs);

}  // namespace qm
