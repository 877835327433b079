#pragma once
// The level's gun roster. So far: the celebration effect shown when a level is won.
#include "platform/core/Object.h"

namespace ws {

class GunManager : public Component {
  WS_COMPONENT(GunManager)
 public:
  static inline Handle<GunManager> _instance;

  Handle<GameObject> VictoryParticle;

  void awake() override { _instance = this; }
};

}  // namespace ws
