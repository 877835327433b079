#pragma once
// A bird crossing the main menu: flies straight ahead and turns back at the walls.
#include "platform/core/Object.h"

namespace ws {

class Collider;

class MainMenuBirdMove : public Component {
  WS_COMPONENT(MainMenuBirdMove)
 public:
  float speed = 6.0f;

  void update() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace ws
