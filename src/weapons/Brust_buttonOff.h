#pragma once
// Hides the fire-mode button whenever its object is taken up (a gun with single shots only).
#include "platform/core/Object.h"

namespace ws {

class Brust_buttonOff : public Component {
  WS_COMPONENT(Brust_buttonOff)
 public:
  void onEnable() override;
};

}  // namespace ws
