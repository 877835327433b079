#pragma once
// The bullet camera: rides with the bullet from behind and a little above, easing to the mid
// pose and then the end pose (both carried along by the bullet), always looking along the
// path at the animal. It stops short of the animal, so the hit and the death play in front
// of it rather than around it; once the bullet has arrived it follows the falling animal.
#include "platform/core/Object.h"

namespace ws {

class CamMove : public Component {
  WS_COMPONENT(CamMove)
 public:
  // Close enough to the mid pose to head for the end pose: a tenth of a unit. The approach
  // closes 1.5 x frame time of the gap each frame, so it never lands exactly.
  static constexpr float kArrivedSq = 0.01f;
  // How far short of the animal's target point the camera stops: this many times the
  // animal's drawn reach (its meshes' furthest corner from the target) plus a margin, so the
  // whole animal and its fall fit the view; never within kColliderClearance of its
  // colliders, and never nearer than kMinStandOff.
  static constexpr float kStandOffReach = 2.0f;
  static constexpr float kStandOffMargin = 1.0f;
  static constexpr float kColliderClearance = 0.5f;
  static constexpr float kMinStandOff = 2.0f;

  Handle<Transform> EndPos;
  Handle<Transform> MidPos;
  bool posCheck = true;
  Handle<Transform> Bullet;

  void lateUpdate() override;

  // Where the camera stops, along the path back from the target; 0 until the first frame.
  float standOff() const { return standOff_; }
  bool stopped() const { return stopped_; }

 private:
  void aimAtAnimal(Transform& t);
  Handle<Transform> animal_;
  Vec3 targetOffset_{0.0f};  // the target point from the animal's origin, taken at the first frame
  Vec3 path_{0.0f, 0.0f, 1.0f};
  Vec3 target_{0.0f};
  float standOff_ = 0.0f;
  bool stopped_ = false;
  Vec3 stopAt_{0.0f};
};

}  // namespace ws
