/*
 * Turns a shot into its results. firebullet casts the ray and sends an animal hit to hitAnimal and
 * other hits to impactMark; hitAnimal picks the outcome from the level's catalogue entry and the
 * kill tally. An ordinary kill is counted and shown at once, while the final one freezes the
 * animal and hands over to a flying bullet with its own camera. Separately, update colours the
 * crosshairs by what they rest on. The level number is read from the store at each use, so the
 * stored value must stay that of the level being played.
 */
#include "weapons/raycastfire.h"

#include <spdlog/spdlog.h>

#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/LevelCatalogue.h"
#include "level/TotalBirdHits.h"
#include "level/TotalCoins.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/CameraShake2.h"
#include "weapons/Carbine_ScopeOnOff.h"
#include "weapons/Destroy_Bullet.h"
#include "weapons/GunManager.h"
#include "weapons/PlayerBullet.h"
#include "weapons/ShotRay.h"
#include "wildlife/BearController.h"
#include "wildlife/BirdsMoving.h"
#include "wildlife/DeerController.h"
#include "wildlife/EaglesMoving.h"

namespace ws {

namespace {

const Vec4 kRed{1, 0, 0, 1};
const Vec4 kGreen{0, 1, 0, 1};

void setImageColor(const Handle<GameObject>& h, const Vec4& c) {
  if (GameObject* go = h.get())
    if (Image* img = go->getComponent<Image>()) img->color = c;
}
void setImageEnabled(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get())
    if (Image* img = go->getComponent<Image>()) img->setEnabled(on);
}
void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}

bool carbineActive() { return GunManager::carbineActive(); }

// What a hit on an animal of a species does in a level.
enum class Rule { FinalOrPlain, PointsOnly, DiesUncounted };

// Checked from general to special: a level outside the catalogue gives points only, ducks and the
// level's second species can be counted kills, and other species fall through to points. The bear
// exception must stay below the secondSpecies test, or a level 5 that counts bears would stop
// counting them.
Rule ruleFor(int level, Species s) {
  if (!catalogue::entry(level)) return Rule::PointsOnly;
  if (s == Species::Duck) return Rule::FinalOrPlain;
  if (raycastfire::secondSpecies(level) == s) return Rule::FinalOrPlain;
  // The desert level with deer also has a bear, which dies but is not asked for.
  if (level == 5 && s == Species::Bear) return Rule::DiesUncounted;
  return Rule::PointsOnly;
}

// The animal behaviour on the hit object (or above it), whichever species it is.
struct Animal {
  BirdsMoving* duck = nullptr;
  EaglesMoving* eagle = nullptr;
  DeerController* deer = nullptr;
  BearController* bear = nullptr;

  // Looks upward from the hit object because the collider may sit on a child of the animal. The
  // raw pointers are meant for the current call only and are not to be stored.
  static Animal on(GameObject& go) {
    Animal a;
    a.duck = go.getComponentInParent<BirdsMoving>();
    a.eagle = go.getComponentInParent<EaglesMoving>();
    a.deer = go.getComponentInParent<DeerController>();
    a.bear = go.getComponentInParent<BearController>();
    return a;
  }
  // Gives the behaviour as a plain Component, so callers can switch it off without knowing the
  // species; null when the tag names a species whose behaviour is not on the object.
  Component* mover(Species s) const {
    switch (s) {
      case Species::Duck:
        return duck;
      case Species::Eagle:
        return eagle;
      case Species::Deer:
        return deer;
      case Species::Bear:
        return bear;
    }
    return nullptr;
  }
  void die(Species s) const {
    if (s == Species::Duck && duck) duck->DieBird();
    if (s == Species::Eagle && eagle) eagle->DieBird();
    if (s == Species::Deer && deer) deer->DeerDie();
    if (s == Species::Bear && bear) bear->BearDie();
  }
  // Stops the animal without killing it, so that the bullet has a still target. Birds also have
  // their Rigidbody frozen, since clearing isCheck does not hold a body that physics moves.
  void freeze(Species s) const {
    Component* m = mover(s);
    if (s == Species::Duck && duck) duck->isCheck = false;
    if (s == Species::Eagle && eagle) eagle->isCheck = false;
    if (s == Species::Deer && deer) deer->isMove = false;
    if (s == Species::Bear && bear) bear->isMove = false;
    if ((s == Species::Duck || s == Species::Eagle) && m)
      if (Rigidbody* rb = m->gameObject()->getComponent<Rigidbody>()) rb->freezeAll();
  }
  // Null when the animal or its target is not set; bulletCameraShot then aims at the point the ray
  // hit.
  Transform* target(Species s) const {
    switch (s) {
      case Species::Duck:
        return duck ? duck->BulletTargetPos.get() : nullptr;
      case Species::Eagle:
        return eagle ? eagle->BulletTargetPos.get() : nullptr;
      case Species::Deer:
        return deer ? deer->BulletTargetPos.get() : nullptr;
      case Species::Bear:
        return bear ? bear->BulletTargetPos.get() : nullptr;
    }
    return nullptr;
  }
};

}  // namespace

raycastfire::raycastfire() {
  publish("fire", &raycastfire::fire);
  publish("firebullet", &raycastfire::firebullet);
  publish("CurrentText1Updater", &raycastfire::CurrentText1Updater);
  publish("CurrentText2Updater", &raycastfire::CurrentText2Updater);
}

void raycastfire::awake() { instance = this; }

void raycastfire::start() {
  World& w = world();
  if (GameObject* cam = w.findWithTag("MainCamera")) PlayerCamera = cam;
  instance = this;
  // The tally is static and outlives this component, so each level has to clear it before its
  // first shot.
  KillTally::reset();
  if (GameObject* a = w.find("AIM")) aimSprite = a;
  if (GameObject* s = w.find("ScopeAIM")) scopeSprite = s;
  setImageColor(aimSprite, kRed);
  setImageColor(scopeSprite, kRed);
  invoke(
      [this] {
        CurrentText1Updater();
        CurrentText2Updater();
      },
      0.01f);
}

// Expects at most one counted species besides the ducks: this takes the first such row, while
// isFinalKill keeps the last.
std::optional<Species> raycastfire::secondSpecies(int level) {
  const catalogue::LevelEntry* e = catalogue::entry(level);
  if (!e) return std::nullopt;
  for (const catalogue::CountCap& c : e->counts)
    if (c.used && c.species != Species::Duck) return c.species;
  return std::nullopt;
}

bool raycastfire::shotInFlight() {
  const GameObject* b = flyingBullet_.get();
  // The handle may still reach a bullet already marked as destroyed, which no longer counts as
  // flying.
  return b && !b->isDestroyed();
}

// Must be asked before the hit is counted. With caps of 5 ducks and 3 deer it is true at 4 ducks
// with 3 or more deer, or at 5 or more ducks with 2 deer. With ducks alone and a cap of 5 it is
// true at exactly 4.
bool raycastfire::isFinalKill(int level) {
  const catalogue::LevelEntry* e = catalogue::entry(level);
  if (!e) return false;
  int TD = 0, TS = 0;
  std::optional<Species> second;
  for (const catalogue::CountCap& c : e->counts) {
    if (!c.used) continue;
    if (c.species == Species::Duck)
      TD = c.cap;
    else
      second = c.species, TS = c.cap;
  }
  const int D = DuckkillCounter;
  if (!second) return D == TD - 1;
  const int S = kills(*second);
  return (D == TD - 1 && S >= TS) || (D >= TD && S == TS - 1);
}

void raycastfire::update() { probeCrosshair(); }

void raycastfire::probeCrosshair() {
  GameObject* go = shot::probe(world(), transform().position(), Ignorelayer);
  // A probe that meets nothing leaves the crosshairs in their last colour.
  if (!go) return;
  const bool animal = speciesFromTag(go->tag).has_value();
  // isDuckHit_ starts true and means the aim hint is still open. It is cleared here or by the
  // first shot, so the fire hint is raised at most once.
  if (store().getInt(keys::kLevelNumber) == 0 && (go->tag == "Duck" || go->tag == "Eagle") && isDuckHit_) {
    // One hint at a time: the crosshair on a bird is the aim hint done.
    if (GamePlayController* gpc = GamePlayController::instance.get()) {
      show(gpc->TutAimPanel, false);
      show(gpc->TutFirePanel, true);
    }
    isDuckHit_ = false;
  }
  setImageColor(aimSprite, animal ? kGreen : kRed);
  setImageColor(scopeSprite, animal ? kGreen : kRed);
  if (carbineActive())
    if (Carbine_ScopeOnOff* c = Carbine_ScopeOnOff::instance.get())
      if (Image* dot = c->DotImage.get()) dot->color = animal ? kGreen : kRed;
}

void raycastfire::fire() { shot::fireAll(*this); }

void raycastfire::firebullet() {
  const int level = store().getInt(keys::kLevelNumber);
  // A shot is the first level's lesson learnt: neither hint stays, and the fire hint never comes.
  if (level == 0) {
    if (GamePlayController* gpc = GamePlayController::instance.get()) {
      show(gpc->TutAimPanel, false);
      show(gpc->TutFirePanel, false);
    }
    isDuckHit_ = false;
  }
  shot::Hit hit;
  // A ray without a hit ends here: no points, no mark. The hints above are already gone by then,
  // so a missed shot closes them too.
  if (!shot::cast(world(), force, damage, mask, hit)) return;
  if (std::optional<Species> s = speciesFromTag(hit.object->tag)) {
    hitAnimal(*s, hit.ray, *hit.object, level);
    return;
  }
  impactMark(hit.ray, *hit.object);
}

void raycastfire::hitAnimal(Species s, const RaycastHit& hit, GameObject& hitObject, int level) {
  switch (ruleFor(level, s)) {
    case Rule::FinalOrPlain:
      // Decided while the tally still lacks this hit; plainKill raises it, so asking afterwards
      // would be one kill late.
      if (isFinalKill(level))
        bulletCameraShot(s, hit, hitObject, level);
      else
        plainKill(s, hit, hitObject, level);
      break;
    case Rule::DiesUncounted: {
      CameraShake2::Shake(0.15f, 0.3f);
      // The three seconds leave the death clip time to play before the body goes. This branch
      // kills like plainKill but leaves the tally and the texts alone.
      if (GameObject* c = hit.gameObject()) world().destroy(c, 3.0f);
      const Animal a = Animal::on(hitObject);
      a.die(s);
      if (Component* m = a.mover(s)) m->setEnabled(false);
      break;
    }
    case Rule::PointsOnly:
      break;
  }
  // Runs for each rule, so a species the level does not count still earns points, and a filmed
  // kill earns them at the hit, before the bullet arrives.
  randomCoins_ = award(s);
  if (TotalCoins* tc = TotalCoins::instance.get()) tc->UpdateCoins(totalhitPoints);
}

void raycastfire::plainKill(Species s, const RaycastHit& hit, GameObject& hitObject, int level) {
  CameraShake2::Shake(0.15f, 0.3f);
  if (GameObject* c = hit.gameObject()) world().destroy(c, 3.0f);
  // Has to precede the text updates below, which read the tally.
  countKill(s);
  refreshBoardRowOf(s);
  // The HUD's kill box counts every kill of the level, not only the bullet camera's.
  if (GamePlayController* gpc = GamePlayController::instance.get())
    if (Text* t = gpc->killCounterText.get()) t->text = std::to_string(KillTally::totalKills());
  if (level == 0 && s == Species::Duck)
    if (Text* t = KillCounter_Text.get()) t->text = std::to_string(DuckkillCounter);
  const Animal a = Animal::on(hitObject);
  a.die(s);
  // Comes after die: the death call starts the clip, then the behaviour is switched off so that
  // its update does not go on moving the body.
  if (Component* m = a.mover(s)) m->setEnabled(false);
}

// Clears the screen for the bullet camera and puts the gun in single-shot mode. Nothing in this
// class switches the hidden parts back on.
void raycastfire::KillCamObjects() {
  // The bullet camera is watched without a sight picture over it: any scope is left.
  ScopeSwitch::leaveAny();
  setImageEnabled(aimSprite, false);
  setImageEnabled(scopeSprite, false);
  if (GameManager* gm = GameManager::instance.get()) {
    show(gm->UIControls, false);
    show(gm->HUD_Canvas, false);
  }
  if (GamePlayController* gpc = GamePlayController::instance.get()) {
    gpc->isBrustMode = false;
    gpc->isSingleMode = true;
  }
}

// Films the final kill. The animal is frozen before its target point is read, so the point still
// fits when the bullet gets there. The kill is not counted here, and the animal does not die here
// either.
void raycastfire::bulletCameraShot(Species s, const RaycastHit& hit, GameObject& hitObject, int level) {
  World& w = world();
  KillCamObjects();
  const Animal a = Animal::on(hitObject);
  a.freeze(s);
  if (GameObject* pc = PlayerCamera.get())
    if (Camera* c = pc->getComponent<Camera>()) c->setEnabled(false);
  const bool firstLevelDuck = level == 0 && s == Species::Duck;
  const Transform* target = a.target(s);
  const Vec3 point = target ? target->position() : hit.point;
  GameObject* spawnAt = bulletT.get();
  GameObject* b = spawnAt ? w.instantiate(bullet, spawnAt->transform().position(), spawnAt->transform().rotation()) : nullptr;
  PlayerBullet* pb = b ? b->getComponent<PlayerBullet>() : nullptr;
  // Recorded only when the bullet has a PlayerBullet; otherwise shotInFlight would hold the gun
  // for a bullet that never flies.
  flyingBullet_ = pb ? b : nullptr;
  if (pb) pb->Launch(firstLevelDuck ? kFirstLevelBulletSpeed : kBulletSpeed, &hitObject.transform(), point);
  w.setTimeScale(firstLevelDuck ? kFirstLevelKillCamTimeScale : kKillCamTimeScale);
  // Started on the bullet, so the routine belongs to the bullet and not to this component.
  if (pb) pb->startRoutine(pb->ResetTime(kBulletSpeedAfter, &hitObject.transform(), point));
  if (!pb) {
    // No bullet to follow: end the shot at once rather than leave the view dark.
    spdlog::warn("raycastfire: the level has no bullet-camera bullet; the final kill is not filmed");
    Destroy_Bullet::EndShot(nullptr);
  }
}

void raycastfire::impactMark(const RaycastHit& hit, GameObject& hitObject) {
  // The prefabs go in by position, in another order than the class declares them, and impactmelee
  // is not among them. Swapping two would put the wrong mark on a surface without a compile error.
  shot::impactMark(world(), hit, hitObject,
                   {impactnormal, impactconcrete, impactnodecal, impactmetal, impactwood, impactwater, impactglass, impactblood});
}

void raycastfire::CurrentText1Updater() {
  const int n = catalogue::shownCount(store().getInt(keys::kLevelNumber), 1, catalogue::Kills::current());
  // A negative count means there is nothing to show in this row, and the text keeps what it had.
  if (Text* t = currentText1.get(); t && n >= 0) t->text = std::to_string(n);
}

void raycastfire::refreshBoardRowOf(Species s) {
  const catalogue::LevelEntry* e = catalogue::entry(store().getInt(keys::kLevelNumber));
  // Only the first catalogue row is compared. If it counts ducks, a deer kill refreshes row 2; a
  // level without an entry also goes to row 2 and leaves the hits total untouched.
  if (e && e->counts[0].used && e->counts[0].species == s)
    CurrentText1Updater();
  else
    CurrentText2Updater();
  if (TotalBirdHits* h = TotalBirdHits::instance.get(); h && e)
    h->UpdateBirdHitCount(catalogue::hitsTowardGoal(*e, catalogue::Kills::current()));
}

void raycastfire::CurrentText2Updater() {
  const int n = catalogue::shownCount(store().getInt(keys::kLevelNumber), 2, catalogue::Kills::current());
  if (Text* t = currentText2.get(); t && n >= 0) t->text = std::to_string(n);
}

}  // namespace ws
