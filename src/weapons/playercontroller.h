#pragma once
// The run switch: "Fire2" held means running; the weapon cycle lowers the gun for it.
#include "platform/core/Object.h"

namespace ws {

class playercontroller : public Component {
  WS_COMPONENT(playercontroller)
 public:
  float normalspeed = 4.0f;
  float runspeed = 8.0f;
  float crouchspeed = 1.0f;  // not read
  bool running = false;

  void update() override;
  float speed() const { return speed_; }

 private:
  float speed_ = 0.0f;
};

}  // namespace ws
