// The one-time announcements of a new mode, over the menu.
#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "frontend/NewModePopUp.h"
#include "platform/core/World.h"
#include "winter/Winter_ModePopUp.h"

namespace ws::scenes::menuui {

namespace {

// A mode's announcement card over the menu, hidden by its OK; the component given decides
// whether it shows.
GameObject* modePopUp(GameObject* c, const std::string& panelName, const std::string& message) {
  GameObject* panel = uib::panel(c, panelName, kDim);
  GameObject* card = sliced(uib::image(panel, "Card", kCenter, Vec2(0), Vec2(1000, 600), "Panel"))->gameObject();
  header(card, "新模式！  NEW MODE!", 800);
  label(card, {.name = "Message", .pos = {0, 40}, .size = {900, 200}, .text = message, .fontSize = 42, .color = kInk});
  Handle<GameObject> h(panel);
  Button* ok = action(
      card,
      {.name = "OkButton", .anchor = kBottom, .pos = {0, 100}, .size = {380, 120}, .text = "好的 OK", .sprite = "ButtonGreen"});
  ok->addListener([h] {
    if (GameObject* g = h.get()) g->setActive(false);
  });
  return panel;
}

}  // namespace

GameObject* newModePopUp(World& w) {
  GameObject* c = uib::canvas(w, "PopUpCanvas", 20);
  c->addComponent<NewModePopUp>()->NewModePopUp_Panel =
      modePopUp(c, "NewModePopUp_Panel", "冬季猎鸭模式即将开放！\n玩到第10关即可进入。\nWinter duck hunting opens at level 10.");
  // The winter ladder's own announcement, once it is open.
  c->addComponent<Winter_ModePopUp>()->WINTERModePopUp_Panel =
      modePopUp(c, "WINTERModePopUp_Panel", "冬季猎鸭模式已开放！\n25关雪地猎鸭等你挑战。\nWinter duck hunting is open!");
  return c;
}

}  // namespace ws::scenes::menuui
