/*
 * Runs the held gun: its ammunition, firing, reloading, pose, fields of view and ammo texts.
 * update reads the input, picks the pose and from it whether firing is allowed, then calls fire or
 * reload. Steps that take time are routines, which report back through flags such as isreloading_
 * and retract_ that update reads each frame. The rays themselves belong to a raycastfire, which is
 * handed the gun's values in onstart and its spread every frame. Reloading also leaves any scope,
 * while the scope switches change the resting view through setViewFov.
 */
#include "weapons/genericShooter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "frontend/TutorialLevel.h"
#include "level/Clock.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Ui.h"
#include "progress/SceneNames.h"
#include "weapons/Inventory.h"
#include "weapons/ScopeSwitch.h"
#include "weapons/camerarotate.h"
#include "weapons/playercontroller.h"
#include "weapons/raycastfire.h"

namespace ws {

namespace {

void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}

// A null clip leaves the source's present clip in place, and that one is played.
void playClip(AudioSource* src, const std::shared_ptr<const AudioClip>& clip) {
  if (!src) return;
  if (clip) src->clip = clip;
  src->loop = false;
  src->volume = 1.0f;
  src->play();
}

}  // namespace

genericShooter::genericShooter() {
  publish("fire", &genericShooter::fire);
  publish("reload", &genericShooter::reload);
  publish("pickAmmo", &genericShooter::pickAmmo);
  publish("doNormal", &genericShooter::doNormal);
  publish("doRetract", &genericShooter::doRetract);
  publish("BlockShooting", &genericShooter::BlockShooting);
  publish("AllowShooting", &genericShooter::AllowShooting);
}

void genericShooter::awake() {
  instance = this;
  canaim_ = true;
  if (GameObject* r = rayfirer.get()) weaponfirer_ = r->getComponent<raycastfire>();
  if (GameObject* p = player.get()) playercontrol_ = p->getComponent<playercontroller>();
  myanimation_ = getComponent<ClipPlayer>();
  if (GameObject* c = recoilCamera.get()) cameracontroller_ = c->getComponent<camerarotate>();
  // Kept so that ScopeObjects can restore the field of view the gun began with.
  sceneWeaponFov_ = weaponnormalFOV;
}

void genericShooter::start() {
  // The round count at start defines a full magazine, so currentammo must hold it before this
  // runs.
  clipSize = currentammo;
  writeAmmoTexts();
  nextField_ = normalFOV;
  weaponnextfield_ = weaponnormalFOV;
  if (ClipPlayer* a = myanimation_.get()) a->stop();
  onstart();
}

void genericShooter::onEnable() {
  // A gun taken up again (weapon switch) readies itself; the first time, start does it.
  if (hasStarted()) onstart();
}

void genericShooter::onstart() {
  if (AudioSource* a = myAudioSource.get()) a->stop();
  if (AudioSource* a = fireAudioSource.get()) a->stop();
  copyToShotResolution();
  // The reserve is handed over only when the inventory is first found; taking the gun up again
  // must not reset it.
  if (!inventory_) {
    if (GameObject* p = player.get()) inventory_ = p->getComponent<Inventory>();
    if (Inventory* inv = inventory_.get()) inv->setInitialReserve(ammo);
  }
  if (Inventory* inv = inventory_.get()) inv->showCrosshair(false);
  if (ClipPlayer* a = myanimation_.get()) a->stop();
  if (isreloading_) {
    reload();
    return;
  }
  show(clipShell, true);
  playClip(myAudioSource.get(), readySound);
  if (ClipPlayer* a = myanimation_.get()) a->play(readyAnim);
  canaim_ = true;
  canfire_ = true;
  if (Inventory* inv = inventory_.get()) inv->showCrosshair(true);
}

// Zero, negative, infinite and NaN speeds all fall back to 1, so the firing clip, whose end allows
// the next shot, keeps moving.
float genericShooter::fireClipSpeed() const {
  return std::isfinite(fireAnimSpeed) && fireAnimSpeed > 0.0f ? fireAnimSpeed : 1.0f;
}

void genericShooter::update() {
  World& w = world();
  const Input& in = w.input();
  const float dt = w.time().deltaTime;
  Inventory* inv = inventory_.get();
  ClipPlayer* anim = myanimation_.get();

  canaim_ = false;
  if (in.getButton("Reload")) {
    if (w.activeSceneName() == scenenames::kTutorial && !oneTime3_) {
      oneTime3_ = true;
      if (TutorialLevel* t = TutorialLevel::instance.get()) t->TimeScaleIncrease(3, true);
    }
    if (currentammo != clipSize && ammo > 0) reload();
  }
  // Copied before this frame's spread is chosen below, so a shot uses the spread set in the
  // previous frame.
  copyInaccuracy();

  // The clamp keeps a frame longer than half a second from carrying the ease past its target.
  const float fovStep = math::clamp(2.0f * dt, 0.0f, 1.0f);
  // The rig's own camera: while a scope camera stands in as the main camera it keeps its zoom.
  if (GameObject* rc = recoilCamera.get())
    if (Camera* main = rc->getComponent<Camera>()) main->fieldOfView = math::lerp(main->fieldOfView, nextField_, fovStep);
  if (Camera* gunCam = weaponcamera.get()) gunCam->fieldOfView = math::lerp(gunCam->fieldOfView, weaponnextfield_, fovStep);

  if (inv) inv->setMagazine(currentammo);

  const bool animPlaying = anim && anim->isPlaying();
  if (in.getButton("ThrowGrenade") && !animPlaying && inv && inv->grenades > 0 && canfire_ &&
      float(w.time().timeSinceLevelLoad) > inv->lastGrenadeTime + 1.0f) {
    inv->lastGrenadeTime = float(w.time().timeSinceLevelLoad);
    startRoutine(setThrowGrenade());
  }
  if (in.getButton("Melee") && !animPlaying && canfire_) startRoutine(setMelee());

  const float step = speed * dt;
  Transform& t = transform();
  const playercontroller* pc = playercontrol_.get();
  // Retracting outranks running, and both forbid firing. The last branch sets canfire_ again every
  // frame, so clearing that flag elsewhere does not last unless one of these states holds.
  if (retract_) {
    canaim_ = false;
    canfire_ = false;
    t.localPosition = math::moveTowards(t.localPosition, retractPos, step * 2.0f);
  } else if (pc && pc->running) {
    canfire_ = false;
    t.localPosition = math::moveTowards(t.localPosition, runposition, step);
    wantedrotation_ = Vec3(runXrotation, runYrotation, 0.0f);
  } else {
    canfire_ = true;
    wantedrotation_ = Vec3(0.0f);
    inaccuracy_ = spreadNormal;
    t.localPosition = math::moveTowards(t.localPosition, normalposition, step);
    recoil_ = 5.0f;
  }
  // Used by the ease above on the next frame. A resting field of 65 degrees becomes 56.55 while
  // aiming.
  nextField_ = scope::aimed(normalFOV, in.getButton("Aim"));
  weaponnextfield_ = weaponnormalFOV;
  t.localRotation = math::lerp(t.localRotation, math::euler(wantedrotation_), step * 3.0f);

  // Accepts either the button or an axis pressed past a tenth.
  const bool fireHeld = in.getButton("Fire1") || in.getAxis("Fire1") > 0.1f;
  if (currentammo <= 0) {
    if (ammo <= 0) {
      canfire_ = false;
      canreload_ = false;
      AudioSource* a = myAudioSource.get();
      // Waits for the source to fall quiet, so holding fire on an empty gun does not stack the
      // sound every frame.
      if (fireHeld && a && !a->isPlaying()) a->playOneShot(emptySound);
    } else {
      // Asked again on each frame the magazine is empty; the guards in reload turn away the
      // repeats.
      reload();
    }
  }

  if (!isreloading_ && canfire_) {
    if (inv) inv->showCrosshair(weaponnextfield_ != weaponaimFOV);
    if (fireHeld) fire();
  } else if (inv) {
    inv->showCrosshair(false);
  }

  // Tested after firing, so the last round is noticed in the frame it is spent.
  if (ammo <= 0 && currentammo <= 0) outOfAmmo();
  writeAmmoTexts();
}

void genericShooter::fire() {
  if (!canShoot || shotsHeld()) return;
  ClipPlayer* anim = myanimation_.get();
  // The playing clip sets the rate of fire: with fire held, the next shot waits until the
  // animation has ended. Ready and reload clips on the same player hold it back in the same way.
  if (anim && anim->isPlaying()) return;
  World& w = world();
  // Knocks the gun 0.01 to 0.05 along its local z; the moveTowards in update brings it back.
  transform().localPosition.z += w.random().range(-0.05f, -0.01f);
  if (camerarotate* cam = cameracontroller_.get()) cam->dorecoil(recoil_);
  startRoutine(flashthemuzzle());
  fireRays();
  if (AudioSource* a = fireAudioSource.get()) {
    if (fireSound) a->clip = fireSound;
    // A pitch between 0.9 and 1.0 keeps repeated shots from sounding identical.
    a->pitch = 0.9f + 0.1f * w.random().value();
    a->play();
  }
  if (anim) {
    anim->setSpeed(fireAnim, fireClipSpeed());
    anim->rewindAndPlay(fireAnim);
  }
  --currentammo;
  writeAmmoTexts();
  startRoutine(ejectshell(shellejectdelay));
}

// The length of the reload clip times everything. With a 2 second clip the rounds arrive and the
// shell reappears after 1 second, and isreloading_ clears after 2. Without a player the length is
// 0, so the waits are too.
void genericShooter::reload() {
  ClipPlayer* anim = myanimation_.get();
  if ((anim && anim->isPlaying()) || !canreload_ || isreloading_) return;
  const float L = anim ? std::max(0.0f, anim->length(reloadAnim)) : 0.0f;
  startRoutine(setreload(L));
  startRoutine(deactivateShell(L * 0.5f));
  playClip(myAudioSource.get(), reloadSound);
  if (anim) anim->play(reloadAnim);
  writeAmmoTexts();
  ScopeObjects();
}

void genericShooter::setViewFov(float fov) {
  // update works out nextField_ from normalFOV every frame, so setting the target alone would be
  // undone at once. The camera is also set directly, which makes the change immediate instead of
  // eased.
  normalFOV = fov;
  nextField_ = fov;
  if (GameObject* rc = recoilCamera.get())
    if (Camera* main = rc->getComponent<Camera>()) main->fieldOfView = fov;
}

void genericShooter::doRetract() {
  if (ClipPlayer* a = myanimation_.get()) a->play(hideAnim);
}

void genericShooter::ScopeObjects() {
  // Back to the gun's own view, in both ladders: the gun is framed for the field of view the
  // scene gave it, and whichever scope is on is left (a gun reloading in view, not hidden).
  weaponnormalFOV = sceneWeaponFov_;
  if (GameObject* aim = world().find("AIM"))
    if (Image* img = aim->getComponent<Image>()) img->setEnabled(true);
  if (Camera* c = weaponcamera.get()) c->setEnabled(true);
  // The scoped switch may belong to any gun, so it is reached through the shared handle.
  ScopeSwitch::leaveAny();
}

void genericShooter::copyToShotResolution() {
  // Looks again if awake found no raycastfire, since without one the gun fires no rays.
  if (!weaponfirer_)
    if (GameObject* r = rayfirer.get()) weaponfirer_ = r->getComponent<raycastfire>();
  if (raycastfire* rf = weaponfirer_.get()) giveGunValues(*rf);
}

void genericShooter::copyInaccuracy() {
  if (raycastfire* rf = weaponfirer_.get()) rf->inaccuracy = inaccuracy_;
}

void genericShooter::fireRays() {
  if (raycastfire* rf = weaponfirer_.get()) {
    // A hit may remove this gun, so the handle is tested before each further ray.
    Handle<genericShooter> self(this);
    for (int i = 0; i < rf->projectilecount && self; ++i) rf->firebullet();
  }
}

// Holds fire once the level is over and while an earlier bullet is still flying.
bool genericShooter::shotsHeld() const {
  const GameManager* gm = GameManager::instance.get();
  return (gm && gm->levelOver()) || raycastfire::shotInFlight();
}

void genericShooter::outOfAmmo() {
  if (failed_) return;
  // The last round's shot settles first: a bullet still flying may yet win the level, and
  // the kill it lands is tested before the empty gun counts.
  if (raycastfire::shotInFlight()) return;
  if (GamePlayController* gpc = GamePlayController::instance.get()) gpc->CheckLevels();
  // Once: the fail sequence schedules its own steps, and asking every frame would pile
  // them up while the game stands still.
  failed_ = true;
  if (Clock* clock = Clock::Instance.get())
    if (AudioSource* a = clock->GameOverSound.get()) a->play();
  if (GameManager* gm = GameManager::instance.get()) gm->LevelFailPanel();
}

void genericShooter::writeAmmoTexts() {
  GamePlayController* gpc = GamePlayController::instance.get();
  if (!gpc) return;
  if (Text* t = gpc->Current_Ammo_Text.get()) t->text = std::to_string(currentammo);
  if (Text* t = gpc->Total_Ammo_Text.get()) t->text = std::to_string(ammo);
}

Routine genericShooter::setreload(float waitTime) {
  if (Inventory* inv = inventory_.get()) inv->setCanSwitch(false);
  const int M = currentammo;
  isreloading_ = true;
  canaim_ = false;
  co_await WaitSeconds{waitTime * 0.5f};
  // Takes a full magazine or whatever the reserve still has, and this replaces the count in the
  // gun. With a clip of 10, 3 rounds loaded and 25 in reserve, the reserve drops to 15 and the gun
  // holds 10; with 4 in reserve it holds 4 and the reserve is empty.
  const int T = std::min(clipSize, ammo);
  ammo -= T;
  // A magazine below 0 cannot give back more than a full one.
  currentammo = clipSize - M > clipSize ? clipSize - M : T;
  // Resolved again after the wait, because the inventory may have gone in the meantime.
  if (Inventory* inv = inventory_.get()) inv->reportReserve(ammo);
  co_await WaitSeconds{waitTime * 0.5f};
  isreloading_ = false;
  canaim_ = true;
  if (Inventory* inv = inventory_.get()) inv->setCanSwitch(true);
}

Routine genericShooter::deactivateShell(float waitTime) {
  show(clipShell, false);
  co_await WaitSeconds{waitTime};
  show(clipShell, true);
}

Routine genericShooter::flashthemuzzle() {
  if (ParticleSystem* p = muzzlesmoke.get()) p->emit(1);
  if (GameObject* m = muzzle.get()) {
    // A random roll about the z axis makes each flash look different.
    m->transform().setLocalEulerAngles(Vec3(0, 0, world().random().range(0.0f, 360.0f)));
    m->setActive(true);
  }
  // About three frames at 60 frames a second.
  co_await WaitSeconds{0.05f};
  show(muzzle, false);
}

Routine genericShooter::ejectshell(float waitTime) {
  co_await WaitSeconds{waitTime};
  // Read after the delay, so the shell leaves from where the gun is by then.
  GameObject* at = shellPos.get();
  if (!shell || !at) co_return;
  GameObject* s = world().instantiate(shell, at->transform().position(), at->transform().rotation());
  if (Rigidbody* rb = s ? s->getComponent<Rigidbody>() : nullptr) {
    rb->addRelativeForce(Vec3(30, 80, 0));
    rb->addRelativeTorque(Vec3(500, 20, 800));
  }
}

// A missing object or player gives 0, so the caller's wait is empty and its flags are still
// restored. Callers ask after sending their message, which lets the receiver start its clip first.
float genericShooter::clipLengthOf(GameObject* go) const {
  ClipPlayer* p = go ? go->getComponent<ClipPlayer>() : nullptr;
  return p ? std::max(0.0f, p->length(p->currentClip())) : 0.0f;
}

Routine genericShooter::setThrowGrenade() {
  canfire_ = false;
  // This flag is what keeps the gun lowered: update goes on clearing canfire_ for as long as it is
  // set.
  retract_ = true;
  GameObject* g = grenadethrower.get();
  if (g) {
    g->setActive(true);
    g->sendMessage("throwstuff");
  }
  co_await WaitSeconds{clipLengthOf(g)};
  retract_ = false;
  canaim_ = true;
  canfire_ = true;
  show(grenadethrower, false);
}

Routine genericShooter::setMelee() {
  GameObject* m = meleeweapon.get();
  // Melee may be held over many frames, and an active weapon means a swing is still under way.
  // Without this test, a further routine could restart the swing and the earlier one would hide
  // the weapon partway through it.
  if (m && m->activeSelf()) co_return;
  retract_ = true;
  canfire_ = false;
  if (m) {
    m->setActive(true);
    m->sendMessage("melee");
  }
  co_await WaitSeconds{clipLengthOf(m)};
  retract_ = false;
  canaim_ = true;
  canfire_ = true;
  show(meleeweapon, false);
}

}  // namespace ws
