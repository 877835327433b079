/*
 * Resolves the player's winter shots. The fire operation goes through shot::fireAll, a friend so
 * that it can reach the private firebullet, and each ray that hits ends either in killBird or in
 * an impact mark. The kill counter raised here is what WinterGamePlayController polls for the win,
 * so it restarts at 0 with the component. Apart from shooting, update probes ahead to colour the
 * sights.
 */
#include "winter/WinterRaycastfire.h"

#include "level/TotalCoins.h"
#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/CameraShake2.h"
#include "weapons/ShotRay.h"
#include "wildlife/BirdsMoving.h"
#include "winter/WinterGamePlayController.h"

namespace ws {

namespace {

void setAnimatorBool(World& w, const char* tag, const char* param, bool on) {
  if (GameObject* go = w.findWithTag(tag))
    if (Animator* a = go->getComponent<Animator>()) a->setBool(param, on);
}

void writeKillCount(int n) {
  if (WinterGamePlayController* gpc = WinterGamePlayController::instance.get())
    if (Text* t = gpc->killCounterText.get()) t->text = std::to_string(n);
}

}  // namespace

WinterRaycastfire::WinterRaycastfire() { publish("fire", &WinterRaycastfire::fire); }

void WinterRaycastfire::start() {
  instance = this;
  killCounter = 0;
  writeKillCount(0);
  if (GameObject* a = world().find("AIM")) aimSprite_ = a;
  if (GameObject* s = world().find("ScopeAIM")) scopeSprite_ = s;
}

void WinterRaycastfire::update() {
  GameObject* go = shot::probe(world(), transform().position(), Layers::defaultRaycastMask());
  // With nothing ahead the sights keep their last colour.
  if (!go) return;
  // The crosshair, and the scope's centre mark the two ladders share.
  const Vec4 colour = go->compareTag(kBirdTag) ? Vec4(0, 1, 0, 1) : Vec4(1, 0, 0, 1);
  for (const Handle<GameObject>* h : {&aimSprite_, &scopeSprite_})
    if (GameObject* mark = h->get())
      if (Image* img = mark->getComponent<Image>()) img->color = colour;
}

void WinterRaycastfire::fire() { shot::fireAll(*this); }

void WinterRaycastfire::firebullet() {
  shot::Hit hit;
  if (!shot::cast(world(), force, damage, mask, hit)) return;
  if (hit.object->compareTag(kBirdTag)) {
    killBird(hit.ray, *hit.object);
    return;
  }
  shot::impactMark(world(), hit.ray, *hit.object,
                   {impactnormal, impactconcrete, impactnodecal, impactmetal, impactwood, impactwater, impactglass, impactblood});
}

void WinterRaycastfire::killBird(const RaycastHit& hit, GameObject& bird) {
  World& w = world();
  // The hit object stays for 3 seconds after the kill, while its movement stops at once below.
  if (GameObject* c = hit.gameObject()) w.destroy(c, 3.0f);
  CameraShake2::Shake(0.15f, 0.3f);
  ++killCounter;
  // The mover may sit on a parent of the hit object. DieBird runs first, then disabling the
  // component ends its updates.
  if (BirdsMoving* m = bird.getComponentInParent<BirdsMoving>()) {
    m->DieBird();
    m->setEnabled(false);
  }
  randomCoins_ = kCoinsPerKill;
  // Two totals grow by the same 10: this one counts since the component was created, the stored
  // one is the lasting balance. After three kills this holds 30, and a stored 200 has become 230.
  // Both stop at the limit instead of wrapping.
  totalhitPoints = math::saturatingAdd(totalhitPoints, kCoinsPerKill);
  store().setInt(keys::kTotalCoins, math::saturatingAdd(store().getInt(keys::kTotalCoins), kCoinsPerKill));
  if (TotalCoins* tc = TotalCoins::instance.get()) tc->UpdateCoins(totalhitPoints);
  writeKillCount(killCounter);
  setAnimatorBool(w, "DuckKillText", "AnimateKillText", true);
  setAnimatorBool(w, "TextAnimate", "Animate", true);
  startRoutine(resetKillText());
}

Routine WinterRaycastfire::resetKillText() {
  // Real time, so the animation flags are still cleared while the game's time scale is 0.
  co_await WaitRealtime{0.5f};
  World& w = world();
  setAnimatorBool(w, "DuckKillText", "AnimateKillText", false);
  setAnimatorBool(w, "TotalCoins", "TotalCoins", false);
  setAnimatorBool(w, "TextAnimate", "Animate", false);
}

}  // namespace ws
