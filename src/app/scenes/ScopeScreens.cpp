#include "app/scenes/ScopeScreens.h"

#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GamePlayController.h"
#include "level/gamplaymanager.h"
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

namespace ws::scenes::hunting {
namespace {

struct ScopeButtons {
  const char* on;
  const char* off;
  Handle<GameObject> GamePlayController::*onField;
  Handle<GameObject> GamePlayController::*offField;
  const char* onOp;
  const char* offOp;
};

// clang-format off
const ScopeButtons kButtons[] = {
    {"Pistol1ScopeOn_Btn", "Pistol1ScopeOff_Btn", &GamePlayController::Pistol1ScopeOn_Btn, &GamePlayController::Pistol1ScopeOff_Btn, "Pistol1_ScopeON", "Pistol1_ScopeOff"},
    {"Pistol2ScopeOn_Btn", "Pistol2ScopeOff_Btn", &GamePlayController::Pistol2ScopeOn_Btn, &GamePlayController::Pistol2ScopeOff_Btn, "Pistol2_ScopeON", "Pistol2_ScopeOff"},
    {"PDRScopeOn_Btn", "PDRScopeOff_Btn", &GamePlayController::PDRScopeOn_Btn, &GamePlayController::PDRScopeOff_Btn, "PDR_ScopeON", "PDR_ScopeOff"},
    {"QK_ScopeOn_Btn", "QK_ScopeOff_Btn", &GamePlayController::QK_ScopeOn_Btn, &GamePlayController::QK_ScopeOff_Btn, "QK_ScopeON", "QK_ScopeOff"},
    {"CQ_ScopeOn_Btn", "CQ_ScopeOff_Btn", &GamePlayController::CQ_ScopeOn_Btn, &GamePlayController::CQ_ScopeOff_Btn, "cq_scope_on", "cq_scope_off"},
    {"Carbine_ScopeOn_Btn", "Carbine_ScopeOff_Btn", &GamePlayController::Carbine_ScopeOn_Btn, &GamePlayController::Carbine_ScopeOff_Btn, "carbine_scope_on", "carbine_scope_off"},
};
// clang-format on

template <class T>
T* withCameras(GameObject& gun, const content::PlayerRigParts& rig, int index) {
  T* s = gun.addComponent<T>();
  s->mainCamera = rig.mainCamera;
  if (Camera* sc = rig.scopeCameras[static_cast<size_t>(index)]) {
    s->ScopeCamera = sc;
    // While it stands in for the main camera it is the main camera: the shot's probe, the
    // radar and the bot follow the view through it.
    sc->gameObject()->tag = "MainCamera";
  }
  for (const content::GunRigParts& g : rig.guns) s->Guns.push_back(Handle<GameObject>(g.gun));
  return s;
}

}  // namespace

void buildScopeHud(HuntingScene& s, GameObject* controls) {
  GamePlayController* hud = s.hud;
  GameObject* holder = controls->transform().find("ScopeButtons")
                           ? controls->transform().find("ScopeButtons")->gameObject()
                           : uib::rect(controls, "ScopeButtons", kBottomRight, Vec2(-420, 560), Vec2(160));
  gamplaymanager* list = holder->getComponent<gamplaymanager>();
  if (list) list->ScopeBtn.clear();
  for (const ScopeButtons& b : kButtons) {
    for (bool on : {true, false}) {
      Button* btn = roundAction(holder, {.name = on ? b.on : b.off,
                                         .pos = {0, 0},
                                         .size = 150,
                                         .icon = on ? "IconScopeOn" : "IconScopeOff",
                                         .target = hud,
                                         .operation = on ? b.onOp : b.offOp});
      btn->gameObject()->setActive(false);
      hud->*(on ? b.onField : b.offField) = btn->gameObject();
      if (list) list->ScopeBtn.push_back(btn->gameObject());
    }
  }

  // Beneath the HUD, so its buttons stay over the overlay.
  GameObject* canvas = uib::canvas(s.world, "ScopeCanvas", -1);
  Image* reticle = uib::image(canvas, "ScopeAIM", kCenter, Vec2(0), Vec2(900), "ScopeAIM", Vec4(1, 0, 0, 1));
  reticle->raycastTarget = false;
  reticle->setEnabled(false);
  GameObject* overlay = uib::panel(canvas, "ScopeOverlay");
  Image* shade = overlay->addComponent<Image>();
  shade->sprite = "ScopeOverlay";
  shade->raycastTarget = false;
  Image* dot = uib::image(overlay, "ScopeDot", kCenter, Vec2(0), Vec2(28), "ScopeDot", Vec4(1, 0, 0, 1));
  dot->raycastTarget = false;
  overlay->setActive(false);
}

void addScopeSwitch(GameObject& gun, int index, const content::PlayerRigParts& rig) {
  switch (index) {
    case 0:
      withCameras<Pistal1_ScopeOnOff>(gun, rig, index);
      gun.addComponent<Brust_buttonOff>();
      break;
    case 1:
      withCameras<Pistal2_ScopeOnOff>(gun, rig, index);
      gun.addComponent<Brust_buttonOff>();
      break;
    case 2:
      withCameras<PDR_ScopeOnOff>(gun, rig, index);
      break;
    case 4:
      withCameras<QK_ScopeOnOff>(gun, rig, index);
      break;
    case 6:
      withCameras<CQ_ScopeOnOff>(gun, rig, index);
      break;
    case 7: {
      Carbine_ScopeOnOff* c = withCameras<Carbine_ScopeOnOff>(gun, rig, index);
      if (GameObject* canvas = gun.world().find("ScopeCanvas"))
        if (Transform* o = canvas->transform().find("ScopeOverlay")) {
          c->scopeCameraUI = o->gameObject();
          if (Transform* d = o->find("ScopeDot")) c->DotImage = d->gameObject()->getComponent<Image>();
        }
      break;
    }
    default:
      gun.addComponent<ScopeOff>();
      break;
  }
}

}  // namespace ws::scenes::hunting
