/*
 * Moves a gun between its plain view and its scoped one, and keeps what is needed to undo the
 * change. scopeOn picks one of two ways to zoom and records it in zoomsMain_; scopeOff reads that
 * flag, so it reverses the same way. The static current_ names the switch that is scoped, which
 * lets leaveAny reach it without knowing the gun. update eases only a separate scope camera,
 * because genericShooter eases the main one towards the field of view given by setViewFov.
 */
#include "weapons/ScopeSwitch.h"

#include "content/prefabs/LayerTable.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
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
// Aiming narrows the field to 87 percent: 20 degrees becomes 17.4.
float aimed(float fov, bool aiming) { return aiming ? fov * 0.87f : fov; }
}  // namespace scope

// An index outside the table gets a row with slot -1, which gunActive refuses, so such a gun can
// never scope on.
const ScopeSwitch::Row& ScopeSwitch::rowOf(int gun) {
  static constexpr Row kNone{-1, 0.0f, true, false};
  return gun >= 0 && gun < int(kScopes.size()) ? kScopes[size_t(gun)] : kNone;
}

ScopeSwitch::ScopeSwitch(int gun) : row_(rowOf(gun)) {}

void ScopeSwitch::awake() {
  publishInstance();
  if (GameObject* a = world().find("AIM")) aimSprite = a;
  if (GameObject* s = world().find("ScopeAIM")) scopeSprite = s;
}

void ScopeSwitch::onEnable() {
  // A gun taken up always starts unscoped.
  scope::showObject(burstButton, row_.burstShown);
  scope::showObject(onButton, true);
  scope::showObject(offButton, false);
}

void ScopeSwitch::onDisable() {
  // A gun put away while scoped leaves its scope first: the next gun has no button to.
  if (scoped_) scopeOff();
  // scopeOff shows the on button again, so both buttons have to be hidden after it.
  scope::showObject(onButton, false);
  scope::showObject(offButton, false);
}

void ScopeSwitch::update() {
  // Holding "Aim" zooms a little further; the main camera's weapon cycle does the same.
  if (!scoped_ || zoomsMain_) return;
  if (Camera* s = ScopeCamera.get()) {
    const float target = scope::aimed(row_.scopedFov, world().input().getButton("Aim"));
    // Covers about a thirtieth of the remaining gap per frame at 60 frames a second; the clamp
    // keeps a frame longer than half a second from overshooting.
    s->fieldOfView = math::lerp(s->fieldOfView, target, math::clamp(2.0f * world().time().deltaTime, 0.0f, 1.0f));
  }
}

genericShooter* ScopeSwitch::shooter() const { return getComponent<genericShooter>(); }

bool ScopeSwitch::gunActive() const {
  const size_t i = static_cast<size_t>(row_.slot);
  // The sign test comes first because slot -1 turns into a huge unsigned index.
  GameObject* g = row_.slot >= 0 && i < Guns.size() ? Guns[i].get() : nullptr;
  return g && g->activeInHierarchy();
}

bool ScopeSwitch::scopeOn() {
  if (!gunActive()) return false;
  // A second scope-on must not reach the saves below, or the scoped mask and field would be stored
  // as the ones to give back.
  if (scoped_) return true;
  genericShooter* g = shooter();
  Camera* m = mainCamera.get();
  // Without its zoom camera a gun zooms the main one rather than leave no camera drawing.
  zoomsMain_ = row_.narrowsMain || !ScopeCamera;
  if (zoomsMain_) {
    if (m) {
      unscopedMask_ = m->cullingMask;
      if (row_.narrowsMain) m->cullingMask = content::layers::carbineScopeMask();
      // Prefers the shooter's resting field: the camera's own value may be halfway through an
      // ease.
      unscopedFov_ = g ? g->normalFOV : m->fieldOfView;
      m->fieldOfView = row_.scopedFov;
    }
    // Changes the shooter's resting field too; otherwise its update would ease the main camera
    // back to the wide view.
    if (g) g->setViewFov(row_.scopedFov);
  } else {
    if (Camera* s = ScopeCamera.get()) {
      s->fieldOfView = row_.scopedFov;
      s->setEnabled(true);
    }
    if (m) m->setEnabled(false);
  }
  // Through a scope the gun is out of sight.
  if (g)
    if (Camera* gunCam = g->weaponcamera.get()) gunCam->setEnabled(false);
  scope::setImage(aimSprite, false);
  scope::setImage(scopeSprite, true);
  scope::showObject(scopeCameraUI, true);
  scope::showObject(offButton, true);
  scope::showObject(onButton, false);
  scoped_ = true;
  current_ = this;
  return true;
}

void ScopeSwitch::scopeOff() {
  genericShooter* g = shooter();
  Camera* m = mainCamera.get();
  scope::showObject(burstButton, row_.burstShown);
  scope::showObject(offButton, false);
  scope::showObject(onButton, true);
  if (zoomsMain_) {
    // zoomsMain_ keeps its value after the scope is left, so scoped_ guards against writing old
    // saved values over the camera on a repeated call.
    if (scoped_ && m) {
      m->cullingMask = unscopedMask_;
      m->fieldOfView = unscopedFov_;
    }
    if (scoped_ && g) g->setViewFov(unscopedFov_);
  } else {
    if (m) m->setEnabled(true);
    if (Camera* s = ScopeCamera.get()) s->setEnabled(false);
  }
  if (g)
    if (Camera* gunCam = g->weaponcamera.get()) gunCam->setEnabled(true);
  scope::setImage(aimSprite, true);
  scope::setImage(scopeSprite, false);
  scope::showObject(scopeCameraUI, false);
  scoped_ = false;
  // Clears the shared handle only if it still names this switch, so another switch's scope stays
  // reachable.
  if (current_.get() == this) current_ = Handle<ScopeSwitch>();
}

void ScopeSwitch::leaveAny() {
  if (ScopeSwitch* s = current_.get()) s->scopeOff();
}

}  // namespace ws
