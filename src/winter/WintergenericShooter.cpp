#include "winter/WintergenericShooter.h"

#include "platform/core/World.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterRaycastfire.h"

namespace ws {

void WintergenericShooter::awake() {
  genericShooter::awake();
  instance = this;
  if (GameObject* r = rayfirer.get()) weaponfirer_ = r->getComponent<WinterRaycastfire>();
}

void WintergenericShooter::start() {
  // Before anything else: the gun never runs dry.
  ammo = kReserve;
  genericShooter::start();
}

void WintergenericShooter::copyToShotResolution() {
  if (!weaponfirer_)
    if (GameObject* r = rayfirer.get()) weaponfirer_ = r->getComponent<WinterRaycastfire>();
  if (WinterRaycastfire* rf = weaponfirer_.get()) giveGunValues(*rf);
}

void WintergenericShooter::copyInaccuracy() {
  if (WinterRaycastfire* rf = weaponfirer_.get()) rf->inaccuracy = inaccuracy();
}

void WintergenericShooter::fireRays() {
  if (WinterRaycastfire* rf = weaponfirer_.get()) rf->fire();
}

// Winter has no bullet camera; a level that has ended takes no more shots.
bool WintergenericShooter::shotsHeld() const {
  const WinterGameManager* gm = WinterGameManager::instance.get();
  return gm && gm->levelOver();
}

}  // namespace ws
