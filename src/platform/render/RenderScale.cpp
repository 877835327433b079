#include "platform/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace ws {

RenderScale::RenderScale(float fixed) {
  if (std::isfinite(fixed) && fixed > 0.0f) {
    scale_ = std::clamp(fixed, kMin, 1.0f);
    fixed_ = true;
  }
}

float RenderScale::frame(double seconds) {
  if (fixed_ || !std::isfinite(seconds) || seconds <= 0.0) return scale_;
  // A frame over a second is a pause (a hidden tab, a load), not the scene's cost.
  if (seconds > 1.0) return scale_;
  sum_ += seconds;
  if (++count_ < kWindow) return scale_;
  const double mean = sum_ / count_;
  count_ = 0;
  sum_ = 0.0;
  // The scene's cost goes with its pixels, the square of the scale; part of a frame is the
  // HUD and the game, so a slow frame is met halfway and the next window measures again.
  float next = scale_;
  if (mean > kTargetSeconds * 1.15)
    next = scale_ * float(std::sqrt(std::sqrt(kTargetSeconds / mean)));
  else if (mean < kTargetSeconds * 0.6)
    next = scale_ * 1.1f;
  next = std::clamp(next, kMin, 1.0f);
  // Small steps are not worth a new target.
  if (std::fabs(next - scale_) >= 0.02f || next == 1.0f || next == kMin) scale_ = next;
  return scale_;
}

}  // namespace ws
