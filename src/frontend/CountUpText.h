#pragma once
// A label that counts from 0 up to the level's points, on real time (the level-complete
// screen is shown with the game stopped).
#include "platform/core/Object.h"

namespace ws {

class Text;

class CountUpText : public Component {
  WS_COMPONENT(CountUpText)
 public:
  static constexpr float kCountPerSecond = 1300.0f;

  Handle<Text> text;
  float originalValue = 0.0f;  // the goal
  float targetValue = 0.0f;    // shown now
  bool actNow = false;
  bool endedAnimation = false;

  CountUpText();
  void awake() override;
  void start() override;
  void update() override;
  void GetNumber();
  // Raises the goal (coins credited after the count began) and counts on from what is shown.
  void addToGoal(float amount);
};

}  // namespace ws
