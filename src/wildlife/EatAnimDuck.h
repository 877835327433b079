#pragma once
// A duck standing on the ground: from 2 s after it starts, every 5 s, it pecks for 1 s.
#include "platform/core/Object.h"

namespace ws {

class Animator;

class EatAnimDuck : public Component {
  WS_COMPONENT(EatAnimDuck)
 public:
  Handle<Animator> anim;

  void start() override;
};

}  // namespace ws
