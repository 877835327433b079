#pragma once
// Direct touch-drag look on the view rig: one moving finger turns yaw and pitch.
#include "platform/core/Object.h"

namespace ws {

class RotateWithMouse : public Component {
  WS_COMPONENT(RotateWithMouse)
 public:
  static inline Handle<RotateWithMouse> instance;

  bool canRot = true;
  // Degrees per pixel of drag, pixels measured on the 1920x1080 reference canvas.
  float sensitivity = 2.0f;
  // Dragging up looks down (the player's look.invert_y).
  bool invertY = false;

  void start() override;
  void update() override;
  Vec2 angles() const { return rotation_; }

 private:
  Vec2 rotation_{0.0f};  // x yaw, y pitch; the first drag replaces the rig's scene rotation
};

}  // namespace ws
