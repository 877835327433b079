#pragma once
// A plain seconds countdown, shown in the text on its own object. When it runs out the level
// fails through the level controller. Counts game time.
#include "platform/core/Object.h"

namespace ws {

class SimpleTimer : public Component {
  WS_COMPONENT(SimpleTimer)
 public:
  static inline Handle<SimpleTimer> instance;

  static constexpr float kWarningSeconds = 11.0f;

  float targetTime = 60.0f;  // seconds left
  bool oneTime = false;      // the countdown runs

  void start() override;
  void update() override;
  // Game seconds counted so far: the hunt's time.
  float elapsed() const { return elapsed_; }

 private:
  void timeOut();
  float elapsed_ = 0.0f;
};

}  // namespace ws
