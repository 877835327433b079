// Panel 7: the cross-promotion cards.
#include <string>
#include <vector>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "app/scenes/PromoLinks.h"
#include "frontend/MenuManager.h"

namespace ws::scenes::menuui {

// Lays out one button per promotional link in a centred row on a card with a close button. Each
// link supplies the title, icon and the name of the manager operation its button calls, so adding
// a link needs no change here as long as the manager knows that operation.
GameObject* morePanel(GameObject* canvas, MenuManager* mm) {
  GameObject* p = uib::panel(canvas, "MoreGamesPanel", kDim);
  GameObject* card = sliced(uib::image(p, "Card", kCenter, Vec2(0), Vec2(1200, 560), "Panel"))->gameObject();
  header(card, "更多游戏  MORE GAMES", 900);
  closeButton(card, mm);
  // A card for each game whose store page is set; the menu shows no way here without one.
  const std::vector<PromoLink> links = promoLinks();
  // Half the row's width to the left: three links start at -360 and land on -360, 0 and 360, and a
  // single link sits at 0. The size is unsigned, so subtracting 1 from an empty list would wrap
  // round to a huge number.
  const float first = -180.0f * static_cast<float>(links.size() - (links.empty() ? 0 : 1));
  for (size_t i = 0; i < links.size(); ++i) {
    // Buttons 320 wide at steps of 360 leave gaps of 40. The object's name is derived from the
    // operation, so it is unique only if the operations are.
    Button* b = action(card, {.name = links[i].operation + "Button",
                              .pos = {first + 360.0f * static_cast<float>(i), -40},
                              .size = {320, 200},
                              .sprite = "ButtonBlue",
                              .target = mm,
                              .operation = links[i].operation});
    uib::image(b->gameObject(), "Icon", kTop, Vec2(0, -55), Vec2(70), links[i].icon)->raycastTarget = false;
    label(b->gameObject(),
          {.name = "Text", .pos = {0, -35}, .size = {290, 100}, .text = links[i].title, .fontSize = 32, .color = kWhite});
  }
  return p;
}

}  // namespace ws::scenes::menuui
