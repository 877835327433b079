#pragma once
// The guns' scopes in a hunting scene: the HUD's scope buttons and the scope pictures (the
// scope crosshair, the carbine's overlay and dot), and the scope switch each gun of the
// player rig carries.
#include "content/prefabs/PlayerRig.h"

namespace ws::scenes::hunting {

struct HuntingScene;

// Under the HUD's controls: a scope-on and a scope-off button per scoped gun; and the scope
// pictures on a canvas beneath the HUD.
void buildScopeHud(HuntingScene& s, GameObject* controls);

// The switch (or the no-scope behaviour) of gun `index` of the rig.
void addScopeSwitch(GameObject& gun, int index, const content::PlayerRigParts& rig);

}  // namespace ws::scenes::hunting
