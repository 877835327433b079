#pragma once
// The player kit's inventory, as far as the weapon cycle uses it: the reserve it reports,
// the magazine count copied into it, its crosshair, its grenades and whether the player may
// switch weapons. This game has no grenades, so the count stays 0 unless a scene gives some.
#include "platform/core/Object.h"

namespace ws {

class Inventory : public Component {
  WS_COMPONENT(Inventory)
 public:
  Handle<GameObject> crosshair;
  int grenades = 0;
  float lastGrenadeTime = -1000.0f;  // level time of the last throw

  void setInitialReserve(int ammo) { reserve_ = initialReserve_ = ammo; }
  void reportReserve(int ammo) { reserve_ = ammo; }
  void setMagazine(int count) { magazine_ = count; }
  void showCrosshair(bool on);
  void setCanSwitch(bool on) { canSwitch_ = on; }

  int reserve() const { return reserve_; }
  int initialReserve() const { return initialReserve_; }
  int magazine() const { return magazine_; }
  bool canSwitch() const { return canSwitch_; }

 private:
  int reserve_ = 0, initialReserve_ = 0, magazine_ = 0;
  bool canSwitch_ = true;
};

}  // namespace ws
