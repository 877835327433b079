#pragma once
// The level's gun roster: the guns in catalogue order, and the celebration effect shown when
// a level is won. When the level starts, the gun of GameConstant.playerGunIndex is the one
// active.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class GunManager : public Component {
  WS_COMPONENT(GunManager)
 public:
  static inline Handle<GunManager> _instance;
  // The gun whose scope narrows the main camera under an overlay with a dot (its scope switch
  // is Carbine_ScopeOnOff): the reload and the bullet camera take it out of its scope and the
  // shot's probe colours its dot.
  static constexpr int kCarbineSlot = 7;

  Handle<GameObject> VictoryParticle;
  std::vector<Handle<GameObject>> playerGuns;

  void awake() override { _instance = this; }
  void start() override;
  // The roster slot of the active gun, or -1.
  int activeGun() const;
  // The carbine is the active gun (false without a roster).
  static bool carbineActive();
};

}  // namespace ws
