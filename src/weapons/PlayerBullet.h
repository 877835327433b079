#pragma once
// The bullet-camera bullet: flies in a straight line to the animal's target point on scaled
// time, so it crawls while the shot slows time; after 2.5 real seconds time runs at 1 again
// and the bullet speeds up.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ws {

class PlayerBullet : public Component {
  WS_COMPONENT(PlayerBullet)
 public:
  static constexpr float kSlowSeconds = 2.5f;  // real time

  void Launch(float shootingForce, Transform* hitTransform, Vec3 hitPoint);
  Routine ResetTime(float shootingForce, Transform* hitTransform, Vec3 hitPoint);
  void update() override;

  float speed() const { return shootingForce_; }
  Vec3 direction() const { return direction_; }
  Vec3 hitPoint() const { return hitPoint_; }
  Transform* hitTransform() const { return hitTransform_.get(); }

 private:
  void aim(float shootingForce, Transform* hitTransform, Vec3 hitPoint);
  Handle<Transform> visualTransform;  // not used
  Handle<Transform> hitTransform_;
  float shootingForce_ = 0.0f;
  Vec3 direction_{0.0f};
  Vec3 hitPoint_{0.0f};
};

}  // namespace ws
