#pragma once
// The caption bounces in to full size over 1 s, then shrinks away over 1 s.
#include "platform/core/Object.h"

namespace ws {

class LevelNumberAnim : public Component {
  WS_COMPONENT(LevelNumberAnim)
 public:
  static constexpr float kInSeconds = 1.0f;
  static constexpr float kOutSeconds = 1.0f;
  Handle<GameObject> LevelText;

  void start() override;
};

}  // namespace ws
