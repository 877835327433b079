// The URL encoder of every request parameter: only unreserved bytes and "%XX" go out, and
// decoding gives back exactly what went in.
#include "platform/net/UrlEncode.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool onlySafe(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') continue;
    if (c == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2])) && !std::islower(static_cast<unsigned char>(s[i + 1])) &&
        !std::islower(static_cast<unsigned char>(s[i + 2]))) {
      i += 2;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string encoded = ws::urlEncode(text);
  if (!onlySafe(encoded) || ws::urlDecode(encoded) != text) std::abort();
  ws::urlDecode(text);  // any text, escapes broken or not
  // Name and value split at the first NUL: "&" and "=" inside them stay encoded.
  const size_t cut = text.find('\0');
  const std::string query = ws::buildQuery({{text.substr(0, cut), cut == std::string::npos ? "" : text.substr(cut + 1)}});
  if (query.find('=') != query.rfind('=')) std::abort();
  return 0;
}
