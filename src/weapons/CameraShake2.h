#pragma once
// Shakes the object it sits on (the player camera) on real time, so a shake plays at full
// speed whatever the time scale.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ws {

class CameraShake2 : public Component {
  WS_COMPONENT(CameraShake2)
 public:
  static inline Handle<CameraShake2> instance;

  void awake() override;
  void update() override;
  static void Shake(float duration, float amount);

  bool shaking() const { return shakeId_ != 0; }
  Vec3 restPosition() const { return restPosition_; }

 private:
  Routine shake(float duration, float amount);
  Vec3 restPosition_{0.0f};
  double time_ = 0.0, lastTime_ = 0.0;
  float delta_ = 0.0f;
  uint64_t shakeId_ = 0;
  bool running_ = false;
};

}  // namespace ws
