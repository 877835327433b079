#pragma once
// Names the chosen mission on its own text label.
#include "platform/core/Object.h"

namespace ws {

class MissionObjectiveText : public Component {
  WS_COMPONENT(MissionObjectiveText)
 public:
  void update() override;
  // The text for a mission number, or nullptr when the label is left as it is.
  static const char* textFor(int mission);
};

}  // namespace ws
