#pragma once
// Unplaced on purpose: the level coin keeps its pose with RotateWith_Axis; nothing else spins.
#include "platform/core/Object.h"

namespace ws {

// Spins about the vertical axis at 100 degrees per second of game time.
class Rotate : public Component {
  WS_COMPONENT(Rotate)
 public:
  void start() override;
  void update() override;

 private:
  Vec3 angle{0.0f};
};

}  // namespace ws
