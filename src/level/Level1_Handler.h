#pragma once
// Starts the intro camera flight of the first level, which opens without the gun selection.
#include "platform/core/Object.h"

namespace ws {

class Level1_Handler : public Component {
  WS_COMPONENT(Level1_Handler)
 public:
  static inline Handle<Level1_Handler> instance;

  Handle<Component> AnimCamera;  // the camera that films the intro
  Handle<Component> CamAnim;     // the intro camera flight
  Handle<GameObject> fader;      // fade canvas; the intro hides it at hand-over

  void start() override;
};

}  // namespace ws
