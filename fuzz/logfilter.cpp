// The log filter every outside value passes: whatever comes in, what goes out is one line
// of printable, valid UTF-8, no longer than the limit and its "... (cut)".
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/OnlineLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t limit = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (const size_t cap : {limit, size_t{4096}}) {
    const std::string out = ws::online::logSafe(text, cap);
    if (out.size() > cap + 9) std::abort();
    for (const char c : out)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
    // What comes out is valid UTF-8 with no direction controls: it passes again unchanged.
    if (ws::online::logSafe(out, out.size()) != out) std::abort();
  }
  return 0;
}
