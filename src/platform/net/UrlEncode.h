#pragma once
// Percent-encoding of query names and values: the UTF-8 bytes, with letters,
// digits and "-._~" kept and every other byte as "%XX" (upper-case hex), so a
// space is "%20" and "+" is "%2B".

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ws {

using QueryParams = std::vector<std::pair<std::string, std::string>>;

std::string urlEncode(std::string_view utf8);

// Reverses urlEncode; "+" stays "+" (we never write it for a space).
// Malformed escapes are kept as they are.
std::string urlDecode(std::string_view encoded);

// "name=value&name=value" in the given order, both sides encoded.
std::string buildQuery(const QueryParams& params);

}  // namespace ws
