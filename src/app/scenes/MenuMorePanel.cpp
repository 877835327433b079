// Panel 7: the cross-promotion cards.
#include <string>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "frontend/MenuManager.h"

namespace ws::scenes::menuui {

GameObject* morePanel(GameObject* canvas, MenuManager* mm) {
  GameObject* p = uib::panel(canvas, "MoreGamesPanel", kDim);
  GameObject* card = sliced(uib::image(p, "Card", kCenter, Vec2(0), Vec2(1200, 560), "Panel"))->gameObject();
  header(card, "更多游戏  MORE GAMES", 900);
  closeButton(card, mm);
  const char* promos[3][2] = {
      {"CrossPromoA", "游戏 A\nGAME A"}, {"CrossPromoB", "游戏 B\nGAME B"}, {"CrossPromoC", "游戏 C\nGAME C"}};
  for (int i = 0; i < 3; ++i)
    action(card, {.name = std::string(promos[i][0]) + "Button",
                  .pos = {-360.0f + 360.0f * i, -40},
                  .size = {320, 200},
                  .text = promos[i][1],
                  .fontSize = 40,
                  .sprite = "ButtonBlue",
                  .target = mm,
                  .operation = promos[i][0]});
  return p;
}

}  // namespace ws::scenes::menuui
