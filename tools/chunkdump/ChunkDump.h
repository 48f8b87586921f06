#pragma once

#include <ostream>
#include <string_view>

namespace movarn::tools {

// Prints a chunk file (or a "mov:" message payload) as an indented tree:
// each chunk's tag, size and child count, and the hex of the bytes that are
// not child chunks. Damaged data is reported where it is met.
void dump_chunks(std::string_view bytes, std::ostream& out);

}
