#pragma once
// The spawn director: populates the level once, when it is first enabled (at start-up for
// level 0, when the gun selection starts play for the others). So far it places the player
// rig; the flying game of each level comes with the wildlife.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class BirdSpawner : public Component {
  WS_COMPONENT(BirdSpawner)
 public:
  static inline Handle<BirdSpawner> instance;

  PrefabRef Player;
  std::vector<PrefabRef> BirdtoSpawn;
  std::vector<Vec3> PlayerPos;  // by level number
  std::vector<Vec3> PlayerRot;  // Euler angles, by level number
  bool CamAnimDone = false;

  BirdSpawner();
  void awake() override { instance = this; }
  void start() override { CheckLevels(); }
  void CheckLevels();
  void OffAimPanel() {}
  bool populated() const { return populated_; }

 private:
  bool populated_ = false;
};

}  // namespace ws
