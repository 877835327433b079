#pragma once
// The winter weapon cycle: the main cycle with a reserve of a million cartridges, no master
// switch, no ammunition texts and no failed level for an empty gun; its rays go to the winter
// shot resolution. Leaving a scope is the main cycle's, so the gun keeps its framing.
#include "weapons/genericShooter.h"

namespace ws {

class WinterRaycastfire;

class WintergenericShooter : public genericShooter {
  WS_COMPONENT(WintergenericShooter)
 public:
  static inline Handle<WintergenericShooter> instance;
  static constexpr int kReserve = 1000000;

  void awake() override;
  void start() override;

 protected:
  void copyToShotResolution() override;
  void copyInaccuracy() override;
  void fireRays() override;
  void outOfAmmo() override {}
  void writeAmmoTexts() override {}
  bool shotsHeld() const override;

 private:
  Handle<WinterRaycastfire> weaponfirer_;
};

}  // namespace ws
