#pragma once
// A deer walking its circuit of four waypoints on the terrain, pausing at each to idle or
// graze, until it is shot.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class CapsuleCollider;
class Collider;
class Outline;

class DeerController : public Component {
  WS_COMPONENT(DeerController)
 public:
  // The deer that started last.
  static inline Handle<DeerController> instance;

  // Hit volumes; the first two are switched off at death.
  std::vector<Handle<CapsuleCollider>> colliders;
  float moveSpeed = 3.0f;
  Vec3 target1{0}, target2{0}, target3{0}, target4{0};
  // Walks while set; the shot resolution clears it to freeze the deer for a bullet-camera shot.
  bool isMove = true;
  // Where the bullet-camera bullet flies to.
  Handle<Transform> BulletTargetPos;

  DeerController();
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  void DeerDie();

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
