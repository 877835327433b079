#pragma once
// The game's own localisation table: key to the string shown for it. A key the table does
// not hold gives nullptr, and the caller keeps the English text it set first.
#include <string_view>

namespace ws {

const char* localised(std::string_view key);

}  // namespace ws
