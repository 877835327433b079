/*
 * Turns the player body by mouse yaw. Each update adds the look to an angle measured from the
 * rotation saved in start, then eases the body toward the resulting target, so the angle runs
 * ahead of what is seen.
 */
#include "weapons/playerrotate.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "weapons/camerarotate.h"

namespace ws {

void playerrotate::start() { originalRotation_ = transform().localRotation; }

void playerrotate::update() {
  World& w = world();
  const Input& in = w.input();
  const float dt = w.time().deltaTime;
  applyLookPointer(w, stop_);

  sensitivityX_ = in.getButton("Aim") ? aimSens : normalSens;
  const float look = in.getAxis("Mouse X") * sensitivityX_;
  rotationX_ += look;

  const float r = resetSpeed_ * dt;
  float recover = totalOffsetX_ > 0.0f ? math::clamp(r, 0.0f, totalOffsetX_) : math::clamp(-r, totalOffsetX_, 0.0f);
  if (resetDelay_ > 0.0f) {
    resetDelay_ = math::clamp(resetDelay_ - dt, 0.0f, resetDelay_);
    recover = 0.0f;
  }
  // The sideways kick changes side at random.
  if (w.random().value() < 0.5f) offsetX_ = -offsetX_;
  if ((totalOffsetX_ >= 0.0f && totalOffsetX_ < maxKickback_) || (totalOffsetX_ > -maxKickback_ && totalOffsetX_ <= 0.0f))
    totalOffsetX_ += offsetX_;
  else
    resetDelay_ *= 0.5f;
  rotationX_ = math::clampAngle(rotationX_, minimumX, maximumX) + offsetX_ - recover;
  // Looking left uses up the recorded kick, and the next line floors it at 0: a kick of 3 with a
  // look of -5 gives 0, not -2.
  if (look < 0.0f) totalOffsetX_ += look;
  totalOffsetX_ = totalOffsetX_ - recover > 0.0f ? totalOffsetX_ - recover : 0.0f;

  // The ladder facing also replaces the base rotation, so after the climb the yaw counts from the
  // ladder and the body does not swing back to its old heading.
  if (climbing) {
    ladderrotation_ = math::lookRotation(ladderforward, math::kUp);
    rotationX_ = 0.0f;
    tRotation_ = ladderrotation_;
    originalRotation_ = ladderrotation_;
  } else {
    tRotation_ = originalRotation_ * math::angleAxis(rotationX_, math::kUp);
  }
  // With no kick the share is 1 * dt * 25 / 2: at dt 0.02 the body covers a quarter of the
  // remaining turn, and with a kick of 1 or more, half.
  const float gain = math::clamp(totalOffsetX_ * smoothFactor_, 1.0f, smoothFactor_) * dt * 25.0f / smoothFactor_;
  transform().localRotation = math::slerp(transform().localRotation, tRotation_, gain);
}

}  // namespace ws
