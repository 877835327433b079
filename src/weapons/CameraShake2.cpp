/*
 * Jitters the object's local position around a saved rest position, one routine at a time, and
 * puts it back at the end. The routine's countdown uses the real-time delta that update()
 * measures.
 */
#include "weapons/CameraShake2.h"

#include "platform/core/World.h"

namespace ws {

void CameraShake2::awake() {
  instance = this;
  // Equal stamps make the first delta count from awake, not from application start.
  lastTime_ = time_ = world().time().realtimeSinceStartup;
}

void CameraShake2::update() {
  time_ = world().time().realtimeSinceStartup;
  delta_ = static_cast<float>(time_ - lastTime_);
  lastTime_ = time_;
}

void CameraShake2::Shake(float duration, float amount) {
  CameraShake2* s = instance.get();
  if (!s) return;
  s->restPosition_ = s->transform().localPosition;
  if (s->shakeId_) s->stopRoutine(s->shakeId_);
  s->shakeId_ = 0;
  s->running_ = false;
  const uint64_t id = s->startRoutine(s->shake(duration, amount));
  // A duration of 0 ends the routine before this test, so running_ is false and shaking() doesn't
  // stay true.
  if (s->running_) s->shakeId_ = id;
}

Routine CameraShake2::shake(float duration, float amount) {
  running_ = true;
  while (duration > 0.0f) {
    transform().localPosition = restPosition_ + world().random().insideUnitSphere() * amount;
    duration -= delta_;
    co_await NextFrame{};
  }
  transform().localPosition = restPosition_;
  shakeId_ = 0;
  running_ = false;
}

}  // namespace ws
