// Text typed or pasted into a one-line field, made safe to keep: a line
// break or other control character would split a client file's line or
// vanish from a document and shift the columns after it, so each becomes a
// space.
#pragma once

#include <string>
#include <string_view>

namespace qm {

std::string OneLineText(std::string_view utf8);

}  // namespace qm
