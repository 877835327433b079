#pragma once
// Removes its object a fixed time after it starts (game time): spawned effects, marks and
// spent cases clean up after themselves.
#include "platform/core/Object.h"

namespace ws::content {

class Lifetime : public Component {
  WS_COMPONENT(Lifetime)
 public:
  explicit Lifetime(float s = 3.0f) : seconds(s) {}
  float seconds;
  void start() override;
};

}  // namespace ws::content
