// The lawyer list file of the data folder: one 60-character line per lawyer,
// the name filled to 40 characters and the PIN right-aligned in 20.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr const char* kLawyerListFileName = "qmklawy.txt";
inline constexpr std::size_t kLawyerNameWidth = 40;
inline constexpr std::size_t kLawyerPinWidth = 20;

// The line of a lawyer; the caller has already cut name and PIN to their widths.
std::string ComposeLawyerLine(std::string_view name, std::string_view pin);

// The name (first 40 characters) and the PIN (the rest) of a line, trimmed.
std::string LawyerNameOf(std::string_view line);
std::string LawyerPinOf(std::string_view line);

// The lines of the file (its name in any letter case) without empty lines,
// in alphabetical order ignoring case; empty when there is no file.
std::vector<std::string> ReadLawyerList(const std::string& dataPath);

// Replaces the file with the lines in the given order; false when it could
// not be written (the old file then stays as it was).
bool WriteLawyerList(const std::string& dataPath, const std::vector<std::string>& lines);

}  // namespace qm
