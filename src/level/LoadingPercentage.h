#pragma once
// The loading screen's percentage: follows the level controller's pending scene load.
#include "platform/core/Object.h"

namespace ws {

class Text;

class LoadingPercentage : public Component {
  WS_COMPONENT(LoadingPercentage)
 public:
  float Fill_Amount = 0.0f;
  Handle<Text> _MyText;

  void start() override;
  void update() override;
};

}  // namespace ws
