#pragma once
// A full-screen image that fades in to full cover, holds, and fades out again, on game time.
#include "platform/core/Object.h"

namespace ws {

class Image;

class FadeInImage : public Component {
  WS_COMPONENT(FadeInImage)
 public:
  float fadeInTime = 2.0f;
  float delayTime = 1.0f;
  float fadeOutTime = 2.0f;

  void start() override;
  void update() override;

 private:
  enum class Phase { In, Hold, Out, Done };
  void setAlpha(float a);
  Handle<Image> image;
  Phase phase_ = Phase::In;
  float t_ = 0.0f;
};

}  // namespace ws
