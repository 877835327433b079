#pragma once
// Unplaced on purpose: every canvas is hidden by the controller that owns it.
#include "platform/core/Object.h"

namespace ws {

// Hides a canvas from a control.
class offObject : public Component {
  WS_COMPONENT(offObject)
 public:
  offObject() { publish("OffCanvas", &offObject::OffCanvas); }
  Handle<GameObject> Canvas;
  void OffCanvas();
};

}  // namespace ws
