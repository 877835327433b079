#pragma once
// A shorter walk to the gun list for a new gun, while "buynewGun" holds 1; it ends by
// storing 0. It leads to a gun the player owns: while that gun is locked (a save from an
// older game, which asked for the walk when the gun was offered rather than taken) it
// waits. It must start after the first visit's tutorial, whose gun locks it overrides.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Button;
class ScrollView;

class BuyNewGunTutorial : public Component {
  WS_COMPONENT(BuyNewGunTutorial)
 public:
  // The gun the walk leads to: the one the first level-complete screen hands out.
  static constexpr int kGun = 1;

  std::vector<Handle<GameObject>> Panels;
  std::vector<Handle<Button>> Guns;
  Handle<ScrollView> GunscrollRect;

  BuyNewGunTutorial();
  void start() override;
  void MainButton();
  void GunButton();
  void GunSelectButton();

 private:
  bool running_ = false;  // the walk began with this menu visit
  bool pending() const;
  void show(int i, bool on);
  void gunsClickable(bool on);
};

}  // namespace ws
