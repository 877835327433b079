#pragma once
// The guns' scopes in a hunting scene, for both ladders: the HUD's scope buttons and the
// sight picture (placed by one builder), and the scope switch each gun of the player rig
// carries (wired by one function).
#include <array>

#include "content/prefabs/PlayerRig.h"

namespace ws::scenes::hunting {

// What the builder placed: a scope-on and a scope-off button per scoped gun, in roster order
// of those guns (0, 1, 2, 4, 6, 7).
struct ScopeHud {
  std::array<Handle<GameObject>, 6> on, off;
};

// The scope buttons under the HUD's controls, calling `hud`'s scope operations, and the sight
// picture on a canvas beneath the HUD.
ScopeHud buildScopeHud(World& w, GameObject* controls, Component* hud);

// The HUD fields of those buttons, in the same order; both ladders' HUDs name them alike.
template <class Hud>
struct ScopeButtonFields {
  static constexpr Handle<GameObject> Hud::*on[] = {&Hud::Pistol1ScopeOn_Btn, &Hud::Pistol2ScopeOn_Btn, &Hud::PDRScopeOn_Btn,
                                                    &Hud::QK_ScopeOn_Btn,     &Hud::CQ_ScopeOn_Btn,     &Hud::Carbine_ScopeOn_Btn};
  static constexpr Handle<GameObject> Hud::*off[] = {&Hud::Pistol1ScopeOff_Btn, &Hud::Pistol2ScopeOff_Btn,
                                                     &Hud::PDRScopeOff_Btn,     &Hud::QK_ScopeOff_Btn,
                                                     &Hud::CQ_ScopeOff_Btn,     &Hud::Carbine_ScopeOff_Btn};
};

// Gives a HUD its scope buttons.
template <class Hud>
void giveScopeButtons(Hud& hud, const ScopeHud& b) {
  for (size_t i = 0; i < b.on.size(); ++i) {
    hud.*ScopeButtonFields<Hud>::on[i] = b.on[i];
    hud.*ScopeButtonFields<Hud>::off[i] = b.off[i];
  }
}

enum class ScopeLadder { Main, Winter };

// The switch (or the no-scope behaviour) of gun `index` of the rig, with the scene's HUD
// buttons and sight picture.
void addScopeSwitch(GameObject& gun, int index, const content::PlayerRigParts& rig, ScopeLadder ladder);

}  // namespace ws::scenes::hunting
