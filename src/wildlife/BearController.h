#pragma once
// A bear walking its circuit of four waypoints on the terrain, pausing at each to stand or
// roar, until it is shot. The deer's twin with its own clips and pauses.
#include "platform/core/Object.h"

namespace ws {

class CapsuleCollider;
class Collider;
class Outline;

class BearController : public Component {
  WS_COMPONENT(BearController)
 public:
  // The bear that started last.
  static inline Handle<BearController> instance;

  // The hit volume; switched off at death.
  Handle<CapsuleCollider> colliders;
  float moveSpeed = 3.0f;
  Vec3 target1{0}, target2{0}, target3{0}, target4{0};
  // Walks while set; the shot resolution clears it to freeze the bear for a bullet-camera shot.
  bool isMove = true;
  // Where the bullet-camera bullet flies to.
  Handle<Transform> BulletTargetPos;

  BearController();
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  void BearDie();

  int stage() const { return static_cast<int>(number); }

 private:
  float rotationSpeed = 3.0f;
  Handle<Outline> outline;
  Handle<Transform> myTransform;
  float distance = 0.0f;
  float number = 1.0f;
  int pausing_ = 0;
};

}  // namespace ws
