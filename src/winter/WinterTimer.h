#pragma once
// The winter level's countdown, shown as minutes and seconds in the text on its own object:
// the level's allowance in game time, so it waits while the objective pop-up holds time.
// When it runs out before the win, the level fails through the winter level controller.
#include "platform/core/Object.h"

namespace ws {

class WinterTimer : public Component {
  WS_COMPONENT(WinterTimer)
 public:
  static inline Handle<WinterTimer> instance;
  static constexpr float kWarningSeconds = 10.0f;  // the figures turn red

  float secondsLeft = 0.0f;

  void start() override;
  void update() override;
  bool running() const { return running_; }
  // Game seconds counted so far: the hunt's time.
  float elapsed() const { return elapsed_; }

 private:
  void show();
  bool running_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace ws
