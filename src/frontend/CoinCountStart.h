#pragma once
#include "platform/core/Object.h"

namespace ws {

// Starts the CountUpText beside it as soon as the level-complete screen shows; the coin
// shower that starts it in the full presentation is not in the scene yet.
class CoinCountStart : public Component {
  WS_COMPONENT(CoinCountStart)
 public:
  void update() override;
};

}  // namespace ws
