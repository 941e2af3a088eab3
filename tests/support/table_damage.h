// Damage done to one table of a data folder copy: one field, one line. The
// tables are CR LF lines of comma-separated fields.
#pragma once

#include <string>

namespace qm::testing {

// The text with field `field` of line `line` (both 1-based) replaced by `value`.
std::string WithField(const std::string& text, int line, int field, const std::string& value);

// The text without line `line`.
std::string WithoutLine(const std::string& text, int line);

// The text with `newLine` inserted before line `before` (one past the last: appended).
std::string WithLineBefore(const std::string& text, int before, const std::string& newLine);

// Replaces one field of the table file at `path`.
void DamageField(const std::string& path, int line, int field, const std::string& value);

}  // namespace qm::testing
