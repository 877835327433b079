#include "weapons/ScopeSwitch.h"

#include "level/GamePlayController.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "weapons/genericShooter.h"

namespace ws {

namespace scope {
void showObject(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}
void setImage(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get())
    if (Image* img = go->getComponent<Image>()) img->setEnabled(on);
}
}  // namespace scope

void ScopeSwitch::awake() {
  if (GameObject* a = world().find("AIM")) aimSprite = a;
  if (GameObject* s = world().find("ScopeAIM")) scopeSprite = s;
  if (genericShooter* g = getComponent<genericShooter>()) baseFov_ = g->weaponnormalFOV;
}

void ScopeSwitch::onEnable() {
  GamePlayController* hud = GamePlayController::instance.get();
  if (!hud) return;
  if (Button* b = hud->Single_Brust_Btn.get()) b->gameObject()->setActive(row_.burstShown);
  // A gun taken up always starts unscoped.
  scope::showObject(hud->*row_.onBtn, true);
  scope::showObject(hud->*row_.offBtn, false);
}

void ScopeSwitch::onDisable() {
  // Leaving the gun hides both buttons without leaving the scope.
  GamePlayController* hud = GamePlayController::instance.get();
  if (!hud) return;
  scope::showObject(hud->*row_.onBtn, false);
  scope::showObject(hud->*row_.offBtn, false);
}

bool ScopeSwitch::gunActive() const {
  const size_t i = static_cast<size_t>(row_.slot);
  GameObject* g = i < Guns.size() ? Guns[i].get() : nullptr;
  return g && g->activeInHierarchy();
}

void ScopeSwitch::setGunFov(float rowValue) {
  if (rowValue < 0) return;
  if (genericShooter* g = getComponent<genericShooter>()) g->weaponnormalFOV = gunFov(rowValue);
}

void ScopeSwitch::swapButtons(bool scoped) {
  GamePlayController* hud = GamePlayController::instance.get();
  if (!hud) return;
  scope::showObject(hud->*row_.offBtn, scoped);
  scope::showObject(hud->*row_.onBtn, !scoped);
}

bool ScopeSwitch::scopeOn() {
  if (!gunActive()) return false;
  setGunFov(row_.gunFovOn);
  if (Camera* s = ScopeCamera.get()) {
    if (row_.scopeFovOn >= 0) s->fieldOfView = row_.scopeFovOn;
    s->setEnabled(true);
  }
  if (Camera* m = mainCamera.get()) m->setEnabled(false);
  if (row_.aimOff) scope::setImage(aimSprite, false);
  if (row_.scopeAimOn) scope::setImage(scopeSprite, true);
  swapButtons(true);
  return true;
}

void ScopeSwitch::scopeOff() {
  setGunFov(row_.gunFovOff);
  if (Camera* s = ScopeCamera.get())
    if (row_.scopeFovOff >= 0) s->fieldOfView = row_.scopeFovOff;
  swapButtons(false);
  if (row_.aimOff) scope::setImage(aimSprite, true);
  if (row_.scopeAimOn) scope::setImage(scopeSprite, false);
  if (Camera* m = mainCamera.get()) m->setEnabled(true);
  if (Camera* s = ScopeCamera.get()) s->setEnabled(false);
}

}  // namespace ws
