#include "weapons/Pistal1_ScopeOnOff.h"

#include "level/GamePlayController.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/WeaponSwitching.h"

namespace ws {

Pistal1_ScopeOnOff::Pistal1_ScopeOnOff() : ScopeSwitch(kRow) {
  publish("Scope_ON", &Pistal1_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &Pistal1_ScopeOnOff::Scope_Off);
}

void Pistal1_ScopeOnOff::awake() {
  instance = this;
  ScopeSwitch::awake();
}

namespace {

void dragLook(bool on) {
  if (WeaponSwitching* w = WeaponSwitching::instance.get())
    if (RotateWithMouse* r = w->MouseRotation.get()) r->setEnabled(on);
}

}  // namespace

void Pistal1_ScopeOnOff::onEnable() {
  ScopeSwitch::onEnable();
  // The first level has no scope until its tutorial shows the button.
  GamePlayController* hud = GamePlayController::instance.get();
  if (hud && store().getInt(keys::kLevelNumber) <= 0) scope::showObject(hud->Pistol1ScopeOn_Btn, false);
}

void Pistal1_ScopeOnOff::Scope_ON() {
  if (!gunActive()) return;
  GamePlayController* hud = GamePlayController::instance.get();
  if (hud) hud->isScopeTut = false;
  dragLook(true);
  scopeOn();
  if (hud) {
    scope::showObject(hud->AimBtn, true);
    scope::showObject(hud->TutScopePanel, false);
  }
  store().setInt(keys::kIsFirstScope, 1);
  if (RotateWithMouse* r = RotateWithMouse::instance.get()) r->canRot = true;
}

void Pistal1_ScopeOnOff::Scope_Off() {
  scopeOff();
  dragLook(true);
}

}  // namespace ws
