#pragma once
#include "platform/core/Object.h"

namespace ws {

// Turns the sky slowly: degrees per second of game time.
class skyboxmove : public Component {
  WS_COMPONENT(skyboxmove)
 public:
  float rotationSpeed = 1.2f;
  void update() override;
};

}  // namespace ws
