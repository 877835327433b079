// The in-level gun selection that opens every level after the first; Select starts play.
#include <algorithm>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "content/Guns.h"
#include "frontend/GamePlayShopManager.h"
#include "level/Ladder.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws::scenes::hunting {

void buildGunSelection(HuntingScene& s) {
  GameObject* c = canvasLayer(s.world, "GunSelectionPanel", 8, s.level != 0);
  GamePlayShopManager* shop = c->addComponent<GamePlayShopManager>();
  shop->GunSelectionPanel = c;
  GameObject* card = nullptr;
  modal(c, "Panel", Vec2(1000, 640), "选择枪支  CHOOSE YOUR GUN", &card, 48);
  const auto& guns = content::gunCatalogue();
  size_t gun = static_cast<size_t>(std::clamp(store().getInt(keys::kPlayerGunIndex), 0, content::kGunCount - 1));
  label(card, "GunName", kCenter, Vec2(0, 80), Vec2(900, 100), guns[gun].name, 64, kInk);
  if (const catalogue::LevelEntry* e = ladder::kMain.entry(s.level))
    label(card, "Objective", kCenter, Vec2(0, -40), Vec2(900, 120), catalogue::objectiveText(*e), 34, kInk);
  action(card, "SelectButton", kBottom, Vec2(0, 110), Vec2(460, 140), "开始 SELECT", shop, "Select");
}

}  // namespace ws::scenes::hunting
