#pragma once
// Shot resolution of the main ladder: the crosshair probe, the shot ray with the per-level
// species rules, plain kills, points and coins, impact marks by surface tag, the board's
// count texts, and the level's final kill played as the bullet-camera shot. It also holds the
// level's kill tally (KillTally).
#include <array>
#include <optional>
#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "weapons/KillTally.h"
#include "weapons/ShotRay.h"

namespace ws {

class Text;
struct RaycastHit;

class raycastfire : public Component, public KillTally {
  WS_COMPONENT(raycastfire)
 public:
  static inline Handle<raycastfire> instance;
  // The scene object tagged "MainCamera"; its camera is off during a bullet-camera shot.
  static inline Handle<GameObject> PlayerCamera;
  // The HUD crosshairs "AIM" and "ScopeAIM".
  static inline Handle<GameObject> aimSprite;
  static inline Handle<GameObject> scopeSprite;

  // Points per hit are KillTally's; the bullet-camera shot's speeds and time scales:
  static constexpr float kBulletSpeed = 30.0f, kFirstLevelBulletSpeed = 20.0f, kBulletSpeedAfter = 40.0f;
  static constexpr float kKillCamTimeScale = 0.6f, kFirstLevelKillCamTimeScale = 0.5f;
  static constexpr float kProbeLength = shot::kProbeLength, kShotLength = shot::kShotLength;

  LayerMask Ignorelayer = Layers::defaultRaycastMask();
  float force = 500.0f;
  float damage = 50.0f;
  float range = 40.0f;        // copied from the gun; the shot ray does not use it
  Handle<GameObject> Cursor;  // hidden by the level controller when the level is won
  LayerMask mask = Layers::defaultRaycastMask();
  int projectilecount = 1;
  float inaccuracy = 0.1f;  // copied from the gun; the shot ray does not use it
  PrefabRef impactnormal, impactconcrete, impactwood, impactblood, impactwater, impactmetal, impactglass, impactmelee,
      impactnodecal;
  PrefabRef bullet;
  Handle<GameObject> bulletT;
  // The target board's count texts (rows 1 and 2) and the first level's duck count.
  Handle<Text> currentText1, currentText2, KillCounter_Text;
  int dogFetchedBirds = 0;

  raycastfire();
  void awake() override;
  void start() override;
  void update() override;

  // One shot ray from "FirePosition" along its forward.
  void firebullet();
  // projectilecount shot rays.
  void fire();
  void CurrentText1Updater();
  void CurrentText2Updater();
  // Refreshes the board row that counts species s on the stored level: row 1 holds the ducks
  // except where the catalogue's first row counts another species (level 11: the eagles).
  // Every kill, plain or filmed, goes through here, and so the HUD's hits against the goal.
  void refreshBoardRowOf(Species s);

  int lastCoins() const { return randomCoins_; }
  // Whether a hit on an animal now would be the level's final kill (the counters as they stand).
  static bool isFinalKill(int level);
  // A bullet-camera shot is under way: its bullet flies and the shot has not ended.
  static bool shotInFlight();
  // Which species a level counts besides the ducks, if any.
  static std::optional<Species> secondSpecies(int level);

 private:
  void probeCrosshair();
  void hitAnimal(Species s, const RaycastHit& hit, GameObject& hitObject, int level);
  void plainKill(Species s, const RaycastHit& hit, GameObject& hitObject, int level);
  void bulletCameraShot(Species s, const RaycastHit& hit, GameObject& hitObject, int level);
  void KillCamObjects();
  void impactMark(const RaycastHit& hit, GameObject& hitObject);
  static inline Handle<GameObject> flyingBullet_;
  bool isDuckHit_ = true;
  int randomCoins_ = 0;
};

}  // namespace ws
