#pragma once
// The held gun's fire and reload cycle: magazine and reserve, the rate of fire (one shot per
// fire-clip length / fireAnimSpeed), gun and view kick, muzzle flash, sound, spent cases,
// the hip and run poses, the two camera fields of view, the HUD ammunition texts, and the
// failed level once magazine and reserve are both empty. Each gun carries one; only the
// active gun's runs.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ws {

class AudioSource;
struct AudioClip;
class Camera;
class ClipPlayer;
class ParticleSystem;
class raycastfire;
class playercontroller;
class camerarotate;
class Inventory;

class genericShooter : public Component {
  WS_COMPONENT(genericShooter)
 public:
  static inline Handle<genericShooter> instance;

  bool canShoot = true;
  Vec3 normalposition{0};
  Vec3 aimposition{0};
  Vec3 retractPos{0};
  float aimFOV = 45.0f;
  float normalFOV = 65.0f;
  float weaponnormalFOV = 32.0f;
  float weaponaimFOV = 20.0f;
  float speed = 1.0f;
  Handle<AudioSource> myAudioSource;
  Handle<AudioSource> fireAudioSource;
  std::shared_ptr<const AudioClip> emptySound, fireSound, readySound, reloadSound;
  int projectilecount = 1;
  float spreadNormal = 0.08f;
  float spreadAim = 0.02f;
  float force = 500.0f;
  float damage = 50.0f;
  float range = 100.0f;
  std::string fireAnim = "fire", reloadAnim = "reload", readyAnim = "ready", hideAnim = "hide";
  float fireAnimSpeed = 1.1f;
  PrefabRef shell;
  Handle<GameObject> shellPos;
  float shellejectdelay = 0.0f;
  int ammo = 200;
  int currentammo = 20;
  int clipSize = 20;
  Handle<GameObject> muzzle;
  Handle<ParticleSystem> muzzlesmoke;
  Handle<GameObject> clipShell;
  Handle<Camera> weaponcamera;
  Handle<GameObject> recoilCamera;
  float runXrotation = 20.0f;
  float runYrotation = 0.0f;
  Vec3 runposition{0};
  Handle<GameObject> grenadethrower;
  Handle<GameObject> meleeweapon;
  Handle<GameObject> rayfirer;
  Handle<GameObject> player;

  genericShooter();
  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;

  void fire();
  void reload();
  void pickAmmo(int inventoryAmmo) { ammo = inventoryAmmo; }
  void doNormal() { onstart(); }
  void doRetract();
  // canShoot off and on, for HUD controls bound by name (a drag of the view blocks firing).
  void BlockShooting() { canShoot = false; }
  void AllowShooting() { canShoot = true; }

  // The main camera's field of view and its target, at once (a scope zooming the main view).
  void setViewFov(float fov);

  bool isReloading() const { return isreloading_; }
  bool canFireNow() const { return canfire_; }
  float inaccuracy() const { return inaccuracy_; }
  float recoil() const { return recoil_; }
  // The speed the fire clip really plays at: fireAnimSpeed, or 1 when that is not above 0
  // (a stopped clip would block the gun for good).
  float fireClipSpeed() const;

 protected:
  // What the winter twin does its own way: which shot resolution takes the rays and the
  // gun's values, leaving the scope, the empty gun and the HUD's ammunition texts.
  virtual void copyToShotResolution();
  virtual void copyInaccuracy();
  virtual void fireRays();
  virtual void ScopeObjects();
  virtual void outOfAmmo();
  virtual void writeAmmoTexts();
  // No shot starts once the level has ended, nor while a bullet-camera shot is under way.
  virtual bool shotsHeld() const;
  float sceneWeaponFov() const { return sceneWeaponFov_; }
  // The gun's values its shot resolution works with.
  template <class ShotResolution>
  void giveGunValues(ShotResolution& rf) const {
    rf.range = range;
    rf.force = force;
    rf.damage = damage;
    rf.projectilecount = projectilecount;
    rf.inaccuracy = inaccuracy_;
  }

 private:
  void onstart();
  Routine setreload(float waitTime);
  Routine deactivateShell(float waitTime);
  Routine flashthemuzzle();
  Routine ejectshell(float waitTime);
  Routine setThrowGrenade();
  Routine setMelee();
  float clipLengthOf(GameObject* go) const;

  float inaccuracy_ = 0.02f;
  float recoil_ = 0.0f;
  float nextField_ = 65.0f;
  float weaponnextfield_ = 32.0f;
  Vec3 wantedrotation_{0};
  bool canaim_ = true;
  bool canfire_ = true;
  bool canreload_ = true;
  bool retract_ = false;
  bool isreloading_ = false;
  bool failed_ = false;
  float sceneWeaponFov_ = 32.0f;  // the level has been failed for want of ammunition
  Handle<raycastfire> weaponfirer_;
  Handle<playercontroller> playercontrol_;
  Handle<Inventory> inventory_;
  Handle<camerarotate> cameracontroller_;
  Handle<ClipPlayer> myanimation_;
  bool oneTime3_ = false;
};

}  // namespace ws
