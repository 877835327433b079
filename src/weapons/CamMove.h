#pragma once
// The bullet camera: keeps the bullet in view while it swings to the mid pose, then to the
// end pose, both carried along by the bullet.
#include "platform/core/Object.h"

namespace ws {

class CamMove : public Component {
  WS_COMPONENT(CamMove)
 public:
  // Close enough to the mid pose to head for the end pose: a quarter unit. The approach
  // closes 1.5 x frame time of the gap each frame, so it never lands exactly, and within a
  // quarter unit it gets about 2 seconds into a shot, leaving time for the swing to the end.
  static constexpr float kArrivedSq = 0.0625f;

  Handle<Transform> EndPos;
  Handle<Transform> MidPos;
  bool posCheck = true;
  Handle<Transform> Bullet;

  void lateUpdate() override;
};

}  // namespace ws
