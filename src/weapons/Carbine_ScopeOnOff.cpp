#include "weapons/Carbine_ScopeOnOff.h"

#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace ws {

Carbine_ScopeOnOff::Carbine_ScopeOnOff() : ScopeSwitch(kRow) {
  publish("Carbine_Scope_ON", &Carbine_ScopeOnOff::Carbine_Scope_ON);
  publish("Carbine_Scope_Off", &Carbine_ScopeOnOff::Carbine_Scope_Off);
}

LayerMask Carbine_ScopeOnOff::scopedMask() {
  return Layers::mask({"UI", "Other", "Default", "TransparentFX", "Ignore Raycast", "Water", "Characters", "Player", "Shells",
                       "Projectiles", "feet", "enemy", "Ladder", "Bird", "FlyBirds", "Scope"});
}

void Carbine_ScopeOnOff::awake() {
  instance = this;
  ScopeSwitch::awake();
  if (Camera* m = mainCamera.get()) unscopedMask_ = m->cullingMask;
}

void Carbine_ScopeOnOff::Carbine_Scope_ON() {
  if (!gunActive()) return;
  Camera* m = mainCamera.get();
  if (m && !scoped_) unscopedMask_ = m->cullingMask;
  if (m) m->cullingMask = scopedMask();
  swapButtons(true);
  scope::showObject(scopeCameraUI, true);
  setGunFov(row().gunFovOn);
  scope::setImage(aimSprite, false);
  if (GamePlayController* hud = GamePlayController::instance.get()) {
    hud->isBrustMode = false;
    hud->isSingleMode = true;
    if (Button* b = hud->Single_Brust_Btn.get()) b->gameObject()->setActive(false);
  }
  scoped_ = true;
}

void Carbine_ScopeOnOff::Carbine_Scope_Off() {
  GamePlayController* hud = GamePlayController::instance.get();
  if (hud)
    if (Button* b = hud->Single_Brust_Btn.get()) b->gameObject()->setActive(true);
  swapButtons(false);
  if (Camera* m = mainCamera.get()) m->cullingMask = scoped_ ? unscopedMask_ : m->cullingMask;
  scope::showObject(scopeCameraUI, false);
  setGunFov(row().gunFovOff);
  scope::setImage(aimSprite, true);
  scoped_ = false;
}

}  // namespace ws
