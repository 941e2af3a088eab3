// Text typed or pasted into a one-line field, made safe to keep: a line
// break or other control character would split a client file's line or
// vanish from a document and shift the columns after it, so each becomes a
// space.
#pragma once

#include <string>
#include <string_view>

namespace qm {

std::string OneLineText(std::string_view utf8);

// True when `utf8` holds a C0 or C1 control character or DEL: text that
// would not show as what it is (a carriage return shows as a line break,
// and is kept as a space).
bool HoldsControlCharacter(std::string_view utf8);

}  // namespace qm
