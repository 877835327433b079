#pragma once
// Unplaced on purpose: raycastfire's own probe colours the crosshair; a second probe would fight it.
// A crosshair colouring probe: green while its ray rests on a bird, red on anything else; a
// ray that hits nothing leaves the colour.
#include "platform/core/Object.h"

namespace ws {

class WeaponShoot : public Component {
  WS_COMPONENT(WeaponShoot)
 public:
  Handle<GameObject> aimSprite;
  float RayRange = 300.0f;

  void update() override;
};

}  // namespace ws
