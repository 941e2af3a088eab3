// Characters a client file cannot hold (its code page lacks them) are left
// out where they are typed, pasted or answered, and the user is told which,
// so that nothing entered changes silently when the case is saved.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/dialogs.h"

namespace qm {

// The message naming the characters left out (as CharactersOutsideCp1252
// gives them): "\"Ł\" and \"ř\" cannot be kept in a client file and were left out."
std::string UnkeptCharactersMessage(std::string_view characters);

// An input box's answer without those characters, with the message when
// some were left out.
std::string KeepableAnswer(std::string_view answer, Dialogs& dialogs);

}  // namespace qm
