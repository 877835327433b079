#pragma once
// Announces the winter ladder once: the first time it starts while the stored main level is 9.
#include "platform/core/Object.h"

namespace ws {

class Winter_ModePopUp : public Component {
  WS_COMPONENT(Winter_ModePopUp)
 public:
  static constexpr int kLevel = 9;
  Handle<GameObject> WINTERModePopUp_Panel;

  void start() override;
};

}  // namespace ws
