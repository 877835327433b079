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

// A server's answer for the log: valid UTF-8 only, each invalid byte, control character and
// direction control (which would reorder the text shown around it) as "?", cut after a few
// kilobytes so a flood of garbage stays one readable line.
inline std::string logSafe(std::string_view text, std::size_t limit = 4096) {
  std::string out;
  const std::size_t n = text.size() < limit ? text.size() : limit;
  out.reserve(n + 16);
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c));
      ++i;
      continue;
    }
    // The sequence's length and the smallest code point it may stand for (no overlong forms).
    const std::size_t len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    char32_t cp = len == 2 ? c & 0x1f : len == 3 ? c & 0x0f : c & 0x07;
    bool ok = len > 0 && i + len <= n;
    for (std::size_t k = 1; ok && k < len; ++k) {
      const unsigned char d = static_cast<unsigned char>(text[i + k]);
      ok = (d & 0xc0) == 0x80;
      cp = (cp << 6) | (d & 0x3f);
    }
    const char32_t least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    ok = ok && cp >= least && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff);
    const bool control = cp < 0xa0 || cp == 0x061c || cp == 0x200e || cp == 0x200f || (cp >= 0x202a && cp <= 0x202e) ||
                         (cp >= 0x2066 && cp <= 0x2069);
    if (ok && !control) {
      out.append(text.substr(i, len));
      i += len;
    } else {
      out.push_back('?');
      i += ok ? len : 1;
    }
  }
  if (text.size() > limit) out.append("... (cut)");
  return out;
}

}  // namespace ws::online
