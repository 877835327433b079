/*
 * Wraps the shared scope switch with tutorial steps and control of the drag look. Scope_ON does
 * nothing unless gunActive() holds, so a refused call leaves the tutorial and the store as they
 * were. Without a GamePlayController the HUD and store steps are skipped, but scoping still runs.
 */
#include "weapons/Pistal1_ScopeOnOff.h"

#include "level/GamePlayController.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/WeaponSwitching.h"

namespace ws {

Pistal1_ScopeOnOff::Pistal1_ScopeOnOff() : ScopeMember(0) {
  publish("Scope_ON", &Pistal1_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &Pistal1_ScopeOnOff::Scope_Off);
}

namespace {

void dragLook(bool on) {
  if (WeaponSwitching* w = WeaponSwitching::instance.get())
    if (RotateWithMouse* r = w->MouseRotation.get()) r->setEnabled(on);
}

}  // namespace

// The tutorial's steps belong to the main ladder's HUD; a scene without it (winter) skips them.
void Pistal1_ScopeOnOff::onEnable() {
  ScopeSwitch::onEnable();
  // Runs after the base's onEnable so that the button ends up hidden whatever the base did with
  // it.
  if (GamePlayController::instance && store().getInt(keys::kLevelNumber) <= 0) scope::showObject(onButton, false);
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
    // Written on each accepted scope-on with a HUD; repeating it stores the same 1.
    store().setInt(keys::kIsFirstScope, 1);
  }
  if (RotateWithMouse* r = RotateWithMouse::instance.get()) r->canRot = true;
}

void Pistal1_ScopeOnOff::Scope_Off() {
  scopeOff();
  dragLook(true);
}

}  // namespace ws
