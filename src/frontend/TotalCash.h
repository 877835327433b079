#pragma once
// Unplaced on purpose: the menus and the level-complete screen show coins through their own labels.
// A label that always shows the stored coin balance.
#include "platform/core/Object.h"

namespace ws {

class TotalCash : public Component {
  WS_COMPONENT(TotalCash)
 public:
  void update() override;
};

}  // namespace ws
