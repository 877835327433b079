/*
 * Steps one alpha value through fade in, hold and fade out, restarting the timer at each change of
 * phase; with the default times the whole run takes five seconds, after which updates change
 * nothing.
 */
#include "frontend/FadeInImage.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace ws {

void FadeInImage::start() {
  image = getComponent<Image>();
  setAlpha(0.0f);
  phase_ = Phase::In;
  t_ = 0.0f;
}

void FadeInImage::setAlpha(float a) {
  if (Image* img = image.get()) img->color.a = a;
}

void FadeInImage::update() {
  t_ += world().time().deltaTime;
  switch (phase_) {
    case Phase::In:
      // A zero fade time skips the division and gives full cover at once.
      setAlpha(fadeInTime > 0 ? std::min(t_ / fadeInTime, 1.0f) : 1.0f);
      if (t_ >= fadeInTime) phase_ = Phase::Hold, t_ = 0.0f;
      break;
    case Phase::Hold:
      if (t_ >= delayTime) phase_ = Phase::Out, t_ = 0.0f;
      break;
    case Phase::Out:
      setAlpha(1.0f - (fadeOutTime > 0 ? std::min(t_ / fadeOutTime, 1.0f) : 1.0f));
      if (t_ >= fadeOutTime) phase_ = Phase::Done;
      break;
    case Phase::Done:
      break;
  }
}

}  // namespace ws
