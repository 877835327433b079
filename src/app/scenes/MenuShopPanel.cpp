// Panel 5: the gun shop, shown on its own canvas in place of the menu's.
#include <algorithm>
#include <string>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "app/scenes/ShopScreens.h"
#include "content/Guns.h"
#include "frontend/MenuManager.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws::scenes::menuui {

namespace {

// Panel 5 is the gun shop: an empty panel that shows the shop's own canvas over the menu (the
// shop films its guns through a window the menu must not cover). Closing the shop comes back
// through a return object that shows the main panel with the coins as the shop left them.
// Shows the menu's model of one gun (its index clamped to the catalogue) and hides the rest.
void showGun(GameObject& guns, int index) {
  const int shown = std::clamp(index, 0, content::kGunCount - 1);
  for (int i = 0; i < guns.transform().childCount(); ++i) guns.transform().child(i)->gameObject()->setActive(i == shown);
}

class ShopLink : public Component {
  WS_COMPONENT(ShopLink)
 public:
  Handle<GameObject> shop;
  void onEnable() override {
    if (GameObject* s = shop.get()) s->setActive(true);
  }
};

class ShopReturn : public Component {
  WS_COMPONENT(ShopReturn)
 public:
  void onEnable() override {
    if (MenuManager* mm = MenuManager::Instance.get()) {
      mm->BacktoMenu();
      const std::string coins = std::to_string(store().getInt(keys::kTotalCoins));
      for (auto& t : mm->CoinZshow)
        if (Text* l = t.get()) l->text = coins;
      // The gun behind the menu follows the one the shop left chosen.
      if (GameObject* guns = mm->Gun_Models.get()) showGun(*guns, store().getInt(keys::kPlayerGunIndex));
    }
    gameObject()->setActive(false);
  }
};

}  // namespace

GameObject* shopPanel(World& w, GameObject* canvas, MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "ShopPanel");
  GameObject* back = w.createObject("ShopReturn");
  back->addComponent<ShopReturn>();
  back->setActive(false);
  GameObject* shop = buildMainMenuShop(w, back);
  p->addComponent<ShopLink>()->shop = shop;
  refs.shopCanvas = shop;
  return p;
}

}  // namespace ws::scenes::menuui
