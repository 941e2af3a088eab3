// Capital letters for names the documents print in capitals and for file
// names in messages, as users of the program have always seen them.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// UTF-8 text with its ASCII letters and the small letters Windows-1252
// holds in capitals ("Zoë" as "ZOË"); other characters and malformed bytes
// unchanged.
std::string UpperCase(std::string_view utf8);

}  // namespace qm
