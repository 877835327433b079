/*
 * Places a hunting scene's scope buttons and sight picture, and later gives each gun the component
 * that works them. The two halves meet in the HUD controller and in object names: buildScopeHud
 * returns the buttons, which are stored in the HUD's fields, and addScopeSwitch reads them back
 * through the controller's instance and finds the sight picture by name. So the HUD must exist and
 * hold its buttons before the guns are wired. The button table, the field lists and the arrays
 * share one order, while guns are known by their rig index.
 */
#include "app/scenes/ScopeScreens.h"

#include "app/scenes/HuntingUi.h"
#include "level/GamePlayController.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "weapons/Brust_buttonOff.h"
#include "weapons/CQ_ScopeOnOff.h"
#include "weapons/Carbine_ScopeOnOff.h"
#include "weapons/PDR_ScopeOnOff.h"
#include "weapons/Pistal1_ScopeOnOff.h"
#include "weapons/Pistal2_ScopeOnOff.h"
#include "weapons/QK_ScopeOnOff.h"
#include "weapons/ScopeOff.h"
#include "winter/WinterCQ_ScopeOnOff.h"
#include "winter/WinterCarbine_ScopeOnOff.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WinterPDR_ScopeOnOff.h"
#include "winter/WinterPistal1_ScopeOnOff.h"
#include "winter/WinterPistal2_ScopeOnOff.h"
#include "winter/WinterQK_ScopeOnOff.h"
#include "winter/WinterScopeOff.h"

namespace ws::scenes::hunting {
namespace {

// The row's place in kButtons is the slot in the six-long button arrays; gun is the index in the
// rig. The two part ways after 2: gun 4 sits in slot 3.
struct ScopeButtons {
  int gun;
  const char* on;
  const char* off;
  const char* onOp;  // the HUD's operations, the same in both ladders
  const char* offOp;
};

// clang-format off
constexpr ScopeButtons kButtons[] = {
    {0, "Pistol1ScopeOn_Btn", "Pistol1ScopeOff_Btn", "Pistol1_ScopeON", "Pistol1_ScopeOff"},
    {1, "Pistol2ScopeOn_Btn", "Pistol2ScopeOff_Btn", "Pistol2_ScopeON", "Pistol2_ScopeOff"},
    {2, "PDRScopeOn_Btn", "PDRScopeOff_Btn", "PDR_ScopeON", "PDR_ScopeOff"},
    {4, "QK_ScopeOn_Btn", "QK_ScopeOff_Btn", "QK_ScopeON", "QK_ScopeOff"},
    {6, "CQ_ScopeOn_Btn", "CQ_ScopeOff_Btn", "cq_scope_on", "cq_scope_off"},
    {7, "Carbine_ScopeOn_Btn", "Carbine_ScopeOff_Btn", "carbine_scope_on", "carbine_scope_off"},
};
// clang-format on

// The sight picture: a round view (the ring sprite, square so it stays round on any screen)
// with black beyond it on every side, and the centre mark above.
constexpr float kRing = 1100.0f;

// Builds the view hidden. The names given here are the ones addScopeSwitch searches for, so they
// must change together.
void sightPicture(World& w) {
  GameObject* canvas = uib::canvas(w, "ScopeCanvas", -1);  // beneath the HUD
  GameObject* sight = uib::panel(canvas, "ScopeOverlay");
  auto shade = [sight](const char* name, Vec2 pos, Vec2 size, const char* sprite) {
    // An empty sprite name means a plain black area; a named sprite is tinted white, which keeps
    // its own colours.
    Image* img = uib::image(sight, name, kCenter, pos, size, sprite, sprite[0] ? Vec4(1) : Vec4(0, 0, 0, 1));
    // The picture covers the screen, so it must not take touches.
    img->raycastTarget = false;
  };
  shade("Ring", Vec2(0), Vec2(kRing), "ScopeOverlay");
  // Puts each shade's inner edge on the ring's edge: 550 + 1500 = 2050 is the centre of a 3000
  // wide shade, which then runs from 550 to 3550. The shades overlap at the corners, leaving no
  // gap there.
  const float far = kRing * 0.5f + 1500.0f;
  shade("Left", Vec2(-far, 0), Vec2(3000, 4000), "");
  shade("Right", Vec2(far, 0), Vec2(3000, 4000), "");
  shade("Top", Vec2(0, far), Vec2(4000, 3000), "");
  shade("Bottom", Vec2(0, -far), Vec2(4000, 3000), "");
  sight->setActive(false);
  // Found by name by the probes that colour it, so it stays on an active object.
  Image* mark = uib::image(canvas, "ScopeAIM", kCenter, Vec2(0), Vec2(96), "ScopeAIM", Vec4(1, 0, 0, 1));
  mark->raycastTarget = false;
  mark->setEnabled(false);
}

struct HudButtons {
  std::array<Handle<GameObject>, 6> on, off;
  Handle<GameObject> burst;
};

// Reads the fields through the member pointers of ScopeButtonFields, so one body serves both HUD
// types as long as they have fields of those names.
template <class Hud>
HudButtons buttonsOf(const Hud& hud) {
  HudButtons b;
  for (size_t i = 0; i < b.on.size(); ++i) {
    b.on[i] = hud.*ScopeButtonFields<Hud>::on[i];
    b.off[i] = hud.*ScopeButtonFields<Hud>::off[i];
  }
  return b;
}

// Without a HUD controller in the scene the handles come back empty. In the winter ladder burst
// stays empty too, as it is filled from the main HUD only.
HudButtons sceneButtons(ScopeLadder ladder) {
  if (ladder == ScopeLadder::Winter) {
    const WinterGamePlayController* hud = WinterGamePlayController::instance.get();
    return hud ? buttonsOf(*hud) : HudButtons{};
  }
  const GamePlayController* hud = GamePlayController::instance.get();
  if (!hud) return {};
  HudButtons b = buttonsOf(*hud);
  if (Button* burst = hud->Single_Brust_Btn.get()) b.burst = burst->gameObject();
  return b;
}

template <class Main, class Winter>
ScopeSwitch* member(GameObject& gun, ScopeLadder ladder) {
  if (ladder == ScopeLadder::Winter) return gun.addComponent<Winter>();
  return gun.addComponent<Main>();
}

// An index without a case, such as 3 or 5, gives nullptr, which addScopeSwitch takes to mean a gun
// without a scope.
ScopeSwitch* addMember(GameObject& gun, int index, ScopeLadder ladder) {
  switch (index) {
    case 0:
      return member<Pistal1_ScopeOnOff, WinterPistal1_ScopeOnOff>(gun, ladder);
    case 1:
      return member<Pistal2_ScopeOnOff, WinterPistal2_ScopeOnOff>(gun, ladder);
    case 2:
      return member<PDR_ScopeOnOff, WinterPDR_ScopeOnOff>(gun, ladder);
    case 4:
      return member<QK_ScopeOnOff, WinterQK_ScopeOnOff>(gun, ladder);
    case 6:
      return member<CQ_ScopeOnOff, WinterCQ_ScopeOnOff>(gun, ladder);
    case 7:
      return member<Carbine_ScopeOnOff, WinterCarbine_ScopeOnOff>(gun, ladder);
    default:
      return nullptr;
  }
}

}  // namespace

ScopeHud buildScopeHud(World& w, GameObject* controls, Component* hud) {
  // A holder already under the controls is reused, so a layout can place the buttons itself;
  // otherwise one is made at the bottom right.
  Transform* found = controls->transform().find("ScopeButtons");
  GameObject* holder =
      found ? found->gameObject() : uib::rect(controls, "ScopeButtons", kBottomRight, Vec2(-420, 560), Vec2(160));
  ScopeHud parts;
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    const ScopeButtons& b = kButtons[i];
    for (bool on : {true, false}) {
      // Both buttons of all six guns lie on the same spot, so they start hidden and no more than
      // one should be shown at a time.
      Button* btn = roundAction(holder, {.name = on ? b.on : b.off,
                                         .pos = {0, 0},
                                         .size = 150,
                                         .icon = on ? "IconScopeOn" : "IconScopeOff",
                                         .target = hud,
                                         .operation = on ? b.onOp : b.offOp});
      btn->gameObject()->setActive(false);
      (on ? parts.on : parts.off)[i] = btn->gameObject();
    }
  }
  sightPicture(w);
  return parts;
}

void addScopeSwitch(GameObject& gun, int index, const content::PlayerRigParts& rig, ScopeLadder ladder) {
  const HudButtons hud = sceneButtons(ladder);
  ScopeSwitch* s = addMember(gun, index, ladder);
  // A gun without a scope gets the list of all twelve buttons instead, the six scope-on ones first
  // and then the six scope-off ones.
  if (!s) {
    ScopeOff* off = ladder == ScopeLadder::Winter ? gun.addComponent<WinterScopeOff>() : gun.addComponent<ScopeOff>();
    off->burstButton = hud.burst;
    off->ScopeBtn.assign(hud.on.begin(), hud.on.end());
    off->ScopeBtn.insert(off->ScopeBtn.end(), hud.off.begin(), hud.off.end());
    return;
  }
  if (ladder == ScopeLadder::Main && (index == 0 || index == 1)) gun.addComponent<Brust_buttonOff>();
  s->mainCamera = rig.mainCamera;
  // The rig's camera list is indexed by gun, not by slot. A gun with no camera there leaves
  // ScopeCamera unset.
  if (Camera* sc = rig.scopeCameras[static_cast<size_t>(index)]) {
    s->ScopeCamera = sc;
    // While it stands in for the main camera it is the main camera: the shot's probe, the
    // radar and the bot follow the view through it.
    sc->gameObject()->tag = "MainCamera";
  }
  for (const content::GunRigParts& g : rig.guns) s->Guns.push_back(Handle<GameObject>(g.gun));
  for (size_t i = 0; i < std::size(kButtons); ++i)
    if (kButtons[i].gun == index) {
      s->onButton = hud.on[i];
      s->offButton = hud.off[i];
    }
  s->burstButton = hud.burst;
  if (GameObject* canvas = gun.world().find("ScopeCanvas")) {
    if (Transform* o = canvas->transform().find("ScopeOverlay")) s->scopeCameraUI = o->gameObject();
    // Only a switch that is a Carbine_ScopeOnOff has a place for the centre mark; for others the
    // cast gives null and the mark is left alone.
    if (auto* c = dynamic_cast<Carbine_ScopeOnOff*>(s))
      if (Transform* m = canvas->transform().find("ScopeAIM")) c->DotImage = m->gameObject()->getComponent<Image>();
  }
}

}  // namespace ws::scenes::hunting
