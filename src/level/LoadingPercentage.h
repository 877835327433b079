#pragma once
// The loading screen's bar and percentage: follows the level controller's pending scene load.
// A load is built at once and then held back until the screen has stood its time, so the bar
// shows the smaller of the two shares, built and waited, and keeps moving until the next scene
// is there instead of stopping at 90%.
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace ws {

class Text;

class LoadingPercentage : public Component {
  WS_COMPONENT(LoadingPercentage)
 public:
  float Fill_Amount = 0.0f;
  Handle<Text> _MyText;
  // The controller whose load it follows (GameManager or WinterGameManager; the live
  // GameManager when empty) and the real seconds that controller holds its loading screen.
  Handle<Component> controller;
  float holdSeconds = 0.0f;

  void start() override;
  void update() override;

  // The share shown for a load `progress` (0..0.9 while building, 1 once active) that
  // started `waited` real seconds ago on a screen held for `hold` seconds.
  static float shown(float progress, float waited, float hold);

 private:
  AsyncLoadRef seen_;
  double since_ = 0.0;
};

}  // namespace ws
