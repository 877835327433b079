#pragma once
// The player rig's wiring that both ladders' hunting scenes share: the look, the roster and
// the victory effect on the rig, each gun's cycle, and the shot's mask and impact marks.
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/LayerTable.h"
#include "content/prefabs/PlayerRig.h"

namespace ws {
class genericShooter;
}

namespace ws::scenes::hunting {

// The look behaviours, WeaponSwitching and GunManager with the guns in catalogue order.
void addPlayerBehaviours(GameObject& root, const content::PlayerRigParts& rig);
// Gun i's weapon cycle: sounds, shell, muzzle, cameras, poses and its magazine and reserve.
void wireGun(genericShooter& g, int i, const content::PlayerRigParts& rig);

// The shot mask and the impact templates of a shot resolution.
template <class ShotResolution>
void wireImpacts(ShotResolution& rf) {
  rf.mask = content::layers::shotMask();
  rf.impactnormal = content::impactPrefab("Untagged");
  rf.impactconcrete = content::impactPrefab("concrete");
  rf.impactwood = content::impactPrefab("wood");
  rf.impactmetal = content::impactPrefab("metal");
  rf.impactglass = content::impactPrefab("glass");
  rf.impactwater = content::impactPrefab("water");
  rf.impactnodecal = content::impactPrefab("nodecal");
  rf.impactblood = content::bloodPrefab();
}

}  // namespace ws::scenes::hunting
