#pragma once
// Unplaced on purpose: the effects that come and go end themselves; nothing is enabled to vanish.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ws {

// Each time it is enabled, its object goes 2 s of real time later.
class DestroyMe : public Component {
  WS_COMPONENT(DestroyMe)
 public:
  void onEnable() override;

 private:
  Routine later();
};

}  // namespace ws
