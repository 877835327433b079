#pragma once
#include "platform/core/Object.h"

namespace ws {

// Shows the rank keeper's title (PlayerLeveler) on the Text beside it, on the level-complete screen.
class RankLabel : public Component {
  WS_COMPONENT(RankLabel)
 public:
  void update() override;
};

}  // namespace ws
