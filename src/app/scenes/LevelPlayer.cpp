// The player rig of a hunting level: the content's rig with the look, shot and gun behaviours.
#include "app/scenes/HuntingScene.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/PlayerRig.h"
#include "platform/core/World.h"
#include "weapons/GunManager.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/WeaponSwitching.h"
#include "weapons/raycastfire.h"

namespace ws::scenes::hunting {

PrefabRef levelPlayer() {
  static const PrefabRef prefab = makePrefab("Player", [](GameObject& root) {
    const content::PlayerRigParts rig = content::buildPlayerRig(root);
    World& w = root.world();
    rig.viewRig->addComponent<RotateWithMouse>();
    raycastfire* rf = rig.firePosition->addComponent<raycastfire>();
    if (GameObject* cursor = w.find("CursorCanvas/Cursor")) rf->Cursor = cursor;
    rig.gunHolder->addComponent<WeaponSwitching>();
    GameObject* particle = w.createObject("VictoryParticle", &root.transform());
    content::buildVictoryParticle(*particle);
    particle->setActive(false);
    rig.gunHolder->addComponent<GunManager>()->VictoryParticle = particle;
  });
  return prefab;
}

}  // namespace ws::scenes::hunting
