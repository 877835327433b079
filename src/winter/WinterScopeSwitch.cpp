/*
 * Moves one gun's view in and out of its scope, guided by its row. Enabling and disabling the
 * component shows or hides the gun's buttons; scopeOn and scopeOff then swap the buttons, the
 * view, the gun's field of view and the crosshair together. The two must mirror each other, so a
 * step added to one needs its reverse in the other.
 */
#include "winter/WinterScopeSwitch.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WintergenericShooter.h"

namespace ws {

namespace {
void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}
void enable(const Handle<Camera>& c, bool on) {
  if (Camera* cam = c.get()) cam->setEnabled(on);
}
// What the carbine's main camera still draws while scoped.
LayerMask overlayLayers() {
  return Layers::mask({"UI", "Other", "Default", "TransparentFX", "Ignore Raycast", "Water", "Characters", "Player", "Shells",
                       "Projectiles", "feet", "enemy", "Ladder", "Bird", "FlyBirds", "Scope"});
}
}  // namespace

void WinterScopeSwitch::awake() {
  if (GameObject* a = world().find("AIM")) aimSprite_ = a;
}

void WinterScopeSwitch::onEnable() {
  WinterGamePlayController* hud = WinterGamePlayController::instance.get();
  if (!hud) return;
  show(hud->*row_.onButton, true);
  show(hud->*row_.offButton, false);
}

void WinterScopeSwitch::onDisable() {
  WinterGamePlayController* hud = WinterGamePlayController::instance.get();
  if (!hud) return;
  show(hud->*row_.onButton, false);
  show(hud->*row_.offButton, false);
}

void WinterScopeSwitch::buttons(bool scoped) {
  if (WinterGamePlayController* hud = WinterGamePlayController::instance.get()) {
    show(hud->*row_.offButton, scoped);
    show(hud->*row_.onButton, !scoped);
  }
}

// A negative value means the row leaves the gun's field of view as it is.
void WinterScopeSwitch::gunFov(float fov) {
  WintergenericShooter* gun = WintergenericShooter::instance.get();
  if (!gun || fov < 0) return;
  gun->weaponnormalFOV = fov;
  if (row_.mainFovToo) gun->normalFOV = fov;
}

void WinterScopeSwitch::aim(bool on) {
  if (!row_.hidesAim) return;
  if (GameObject* a = aimSprite_.get())
    if (Image* img = a->getComponent<Image>()) img->setEnabled(on);
}

void WinterScopeSwitch::scopeOn() {
  const size_t slot = static_cast<size_t>(row_.slot);
  // A negative slot turns into a huge index and fails the first test, so Guns is never read out of
  // range.
  if (slot >= Guns.size() || !Guns[slot] || !Guns[slot]->activeInHierarchy()) return;
  buttons(true);
  if (row_.overlay) {
    if (Camera* c = mainCamera.get()) c->cullingMask = overlayLayers();
    show(scopeCameraUI, true);
  } else {
    // The scope camera comes on before the main one goes off, so one of the two is enabled
    // throughout; scopeOff keeps the same order.
    enable(ScopeCamera, true);
    enable(mainCamera, false);
  }
  gunFov(row_.onGunFov);
  aim(false);
}

// Unlike scopeOn this does not test the gun, so the normal view can be restored after the gun is
// put away.
void WinterScopeSwitch::scopeOff() {
  buttons(false);
  if (row_.overlay) {
    // Restores every layer rather than a remembered mask.
    if (Camera* c = mainCamera.get()) c->cullingMask = Layers::kEverything;
    show(scopeCameraUI, false);
  } else {
    if (Camera* sc = ScopeCamera.get(); sc && row_.offScopeFov >= 0) sc->fieldOfView = row_.offScopeFov;
    enable(mainCamera, true);
    enable(ScopeCamera, false);
  }
  gunFov(row_.offGunFov);
  aim(true);
}

}  // namespace ws
