#pragma once
// A shorter walk to the gun list for a new gun, while "buynewGun" holds 1; it ends by
// storing 0. It must start after the first visit's tutorial, whose gun locks it overrides.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Button;
class ScrollView;

class BuyNewGunTutorial : public Component {
  WS_COMPONENT(BuyNewGunTutorial)
 public:
  std::vector<Handle<GameObject>> Panels;
  std::vector<Handle<Button>> Guns;
  Handle<ScrollView> GunscrollRect;

  BuyNewGunTutorial();
  void start() override;
  void MainButton();
  void GunButton();
  void GunSelectButton();

 private:
  bool pending() const;
  void show(int i, bool on);
  void gunsClickable(bool on);
};

}  // namespace ws
