// Settings files: the bounds checked before parsing, the TOML parser behind them, and
// the checked number reads of every key found.
#include "platform/app/Settings.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
  (void)quiet;
  ws::Settings s;
  s.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  for (const std::string& key : s.keys()) {
    s.getInt(key, 0);
    s.getInt(key, 5000, 1, 600000);
    s.getDouble(key, 0.5, 0, 600);
    s.getBool(key, true);
  }
  return 0;
}
