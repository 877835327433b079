#pragma once
// Unplaced on purpose: the HUD has no "HitCollider" aim area; a drag of the view holds fire instead.
// The aim-area probe: firing is allowed while its ray along the view rests on an object
// tagged "HitCollider", forbidden while it rests on anything else; a ray that hits nothing
// leaves it as it was.
#include "platform/core/Object.h"

namespace ws {

class raycast : public Component {
  WS_COMPONENT(raycast)
 public:
  static constexpr float kLength = 300.0f;
  void update() override;
};

}  // namespace ws
