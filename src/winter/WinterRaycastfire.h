#pragma once
// The winter shot resolution: every hit on a duck tagged "Bird" kills it at once, counts one
// kill, pays 10 points and 10 coins and pops the HUD's kill count; anything else only takes
// its surface's impact mark. The crosshair turns green on a "Bird", red on anything else.
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "weapons/ShotRay.h"

namespace ws {

struct RaycastHit;

class WinterRaycastfire : public Component {
  WS_COMPONENT(WinterRaycastfire)
 public:
  static inline Handle<WinterRaycastfire> instance;
  static constexpr int kCoinsPerKill = 10;
  static constexpr const char* kBirdTag = "Bird";

  int killCounter = 0;
  float force = 500.0f;
  float damage = 50.0f;
  float range = 100.0f;  // copied from the gun; the shot ray does not use it
  LayerMask mask = Layers::defaultRaycastMask();
  int projectilecount = 1;
  float inaccuracy = 0.1f;  // copied from the gun; the shot ray does not use it
  PrefabRef impactnormal, impactconcrete, impactwood, impactblood, impactwater, impactmetal, impactglass, impactmelee,
      impactnodecal;
  int totalhitPoints = 0;

  WinterRaycastfire();
  void awake() override { instance = this; }
  void start() override;
  void update() override;

  // projectilecount shot rays.
  void fire();
  int lastCoins() const { return randomCoins_; }
  GameObject* aimSprite() const { return aimSprite_.get(); }

 private:
  template <class ShotResolution>
  friend void shot::fireAll(ShotResolution&);
  void firebullet();
  void killBird(const RaycastHit& hit, GameObject& bird);
  Routine resetKillText();
  Handle<GameObject> aimSprite_;
  Handle<GameObject> scopeSprite_;  // "ScopeAIM", the sight's centre mark
  int randomCoins_ = 0;
};

}  // namespace ws
