#pragma once
// Helpers for the online services' log lines.
#include <cstddef>
#include <string>
#include <string_view>

namespace ws::online {

// An SDK id as it may appear in the log: its first four characters, the
// rest as "*".
inline std::string maskedId(std::string_view id) {
  std::string out(id.substr(0, 4));
  out.append(id.size() > 4 ? id.size() - 4 : 0, '*');
  return out;
}

// A server's answer for the log: control characters as "?", cut after a
// few kilobytes so a flood of garbage stays one readable line.
inline std::string logSafe(std::string_view text, std::size_t limit = 4096) {
  std::string out;
  const std::size_t n = text.size() < limit ? text.size() : limit;
  out.reserve(n + 16);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    out.push_back(c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c));
  }
  if (text.size() > limit) out.append("... (cut)");
  return out;
}

}  // namespace ws::online
