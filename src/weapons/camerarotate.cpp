/*
 * Holds the pitch as a number of degrees and builds the camera's rotation from it every update.
 * Mouse movement, recoil and idle sway all add to rotationY_, and the transform then eases towards
 * that angle. start has to record the resting rotation first, since each target is measured from
 * it.
 */
#include "weapons/camerarotate.h"

#include <cmath>

#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace ws {

// The lock is applied on every call, not just on a toggle, so a change made elsewhere lasts only
// until the next call.
void applyLookPointer(World& w, bool& stop) {
  if (w.input().keyThisFrame("Escape")) stop = !stop;
  if (stop) {
    appServices().setCursorLock(CursorLock::Confined);
    appServices().setCursorVisible(true);
  } else {
    appServices().setCursorLock(CursorLock::Locked);
  }
}

camerarotate::camerarotate() { publish("dorecoil", &camerarotate::dorecoil); }

void camerarotate::start() { originalRotation_ = transform().localRotation; }

// The kick of one frame at 60 frames a second, whatever the frame rate: taken from the frame
// time, a slow device would throw the view up by several times as much per shot.
void camerarotate::dorecoil(float recoil) { rotationY_ += kKickFrame * recoil * 20.0f; }

void camerarotate::update() {
  if (!isRotate) return;
  World& w = world();
  const Input& in = w.input();
  const float dt = w.time().deltaTime;
  applyLookPointer(w, stop_);

  if (in.getButton("Aim")) {
    sensitivityY_ = aimSens;
    idleSway_ = 0.0f;
  } else {
    sensitivityY_ = normalSens;
    idleSway_ = 0.01f;
  }
  const float look = (invertY ? -in.getAxis("Mouse Y") : in.getAxis("Mouse Y")) * sensitivityY_;
  rotationY_ += look;

  float recover = 0.0f;
  if (resetDelay_ > 0.0f)
    resetDelay_ = math::clamp(resetDelay_ - dt, 0.0f, resetDelay_);
  else
    recover = math::clamp(resetSpeed_ * dt, 0.0f, totalOffsetY_);

  if (totalOffsetY_ < maxKickback_) {
    totalOffsetY_ += offsetY_;
  } else {
    resetDelay_ *= 0.5f;
    offsetY_ = 0.0f;
  }
  // Kicks added by dorecoil since the last update are limited here too. A recoil of 5 adds about
  // 1.67 degrees, so two shots from 68 would reach 71.3 and are held at 70.
  rotationY_ = math::clampAngle(rotationY_, minimumY, maximumY) + offsetY_ - recover;
  if (look < 0.0f) totalOffsetY_ += look;
  rotationY_ += std::sin(static_cast<float>(w.time().time)) * idleSway_;
  totalOffsetY_ = totalOffsetY_ - recover > 0.0f ? totalOffsetY_ - recover : 0.0f;

  tRotation_ = originalRotation_ * math::angleAxis(rotationY_, math::kLeft);
  // With totalOffsetY_ at 0 the clamp yields 1 and the gain is 12.5 * dt, so about a fifth of the
  // gap closes per frame at 60 frames a second.
  const float gain = math::clamp(totalOffsetY_ * smoothFactor_, 1.0f, smoothFactor_) * dt * 25.0f / smoothFactor_;
  const Vec3 e = math::eulerAngles(math::slerp(transform().localRotation, tRotation_, gain));
  Vec3 mine = transform().localEulerAngles();
  // Only the x angle is replaced, leaving any turn on the other two axes as it was.
  mine.x = e.x;
  transform().setLocalEulerAngles(mine);
}

}  // namespace ws
