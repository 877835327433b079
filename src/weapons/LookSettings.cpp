/*
 * Reads the look preferences, replacing bad values with defaults, and gives the scale from screen
 * to reference pixels.
 */
#include "weapons/LookSettings.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "platform/app/Settings.h"

namespace ws {

LookSettings LookSettings::read() {
  LookSettings s;
  const Settings& cfg = settings();
  double k = cfg.getDouble("look.sensitivity", 1.0);
  // NaN would pass both range comparisons, so isfinite has to catch it.
  if (!std::isfinite(k) || k <= 0.0 || k > 100.0) {
    spdlog::warn("settings: look.sensitivity must be a number above 0 (up to 100); using 1");
    k = 1.0;
  }
  s.sensitivity = static_cast<float>(k);
  if (cfg.has("look.invert_y")) {
    // A value that can't be read as a boolean returns each call's own default, so a and b differ
    // and a && b yields false.
    const bool a = cfg.getBool("look.invert_y", false), b = cfg.getBool("look.invert_y", true);
    if (a != b) spdlog::warn("settings: look.invert_y must be true or false; using false");
    s.invertY = a && b;
  }
  return s;
}

// A 960-pixel screen gives 2; the width test avoids dividing by zero.
float referencePixelsPerScreenPixel(int screenWidth) { return screenWidth > 0 ? 1920.0f / float(screenWidth) : 1.0f; }

}  // namespace ws
