#pragma once

#include "framework/io/MemoryBlock.h"

#include <string>
#include <string_view>
#include <vector>

// Small text services shared across the program.
namespace movarn::Variables {

// The one place where user-visible texts would be translated; answers the
// text unchanged.
[[nodiscard]] std::string localize(std::string_view text);

// The text's bytes followed by a zero byte, for system calls.
[[nodiscard]] fw::MemoryBlock stringToMemoryBlock(std::string_view text);

// Inserts text into names, kept in ascending order without regard to
// letter case, and answers its place (or the place of the equal name that
// is already there when duplicates are not allowed). A text of blanks is
// never inserted and answers 0.
int InsertString(std::vector<std::string>& names, std::string_view text, bool allow_duplicates);
void InsertString(std::vector<std::string>& names, std::string_view text);

}
