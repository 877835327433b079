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
  s.gunSelection = shop;
  shop->GunSelectionPanel = c;
  GameObject* card = nullptr;
  modal(c, "Panel", Vec2(1000, 640), "选择枪支  CHOOSE YOUR GUN", &card, 48);
  const auto& guns = content::gunCatalogue();
  size_t gun = static_cast<size_t>(std::clamp(store().getInt(keys::kPlayerGunIndex), 0, content::kGunCount - 1));
  label(card, {.name = "GunName", .pos = {0, 80}, .size = {900, 100}, .text = guns[gun].name, .fontSize = 64});
  if (const catalogue::LevelEntry* e = ladder::kMain.entry(s.level))
    label(card, {.name = "Objective", .pos = {0, -40}, .size = {900, 120}, .text = catalogue::objectiveText(*e), .fontSize = 34});
  action(card, {.name = "SelectButton",
                .anchor = kBottom,
                .pos = {0, 110},
                .size = {460, 140},
                .text = "开始 SELECT",
                .target = shop,
                .operation = "Select"});
}

}  // namespace ws::scenes::hunting
