#pragma once
#include <string>
#include <string_view>

namespace ws {

// MD5 (RFC 1321) of the bytes, as 32 lower-case hex digits. Empty on an
// OpenSSL failure (MD5 unavailable), which callers treat as a failed sign.
std::string md5Hex(std::string_view bytes);

}  // namespace ws
