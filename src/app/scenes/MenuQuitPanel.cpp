// Panel 6: leave the game or stay.
#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "frontend/MenuManager.h"

namespace ws::scenes::menuui {

// Builds the question shown before leaving, with both answers sent to the manager as operations by
// name. The panel keeps no state and does not hide itself; what follows a press is up to the
// manager.
GameObject* quitPanel(GameObject* canvas, MenuManager* mm) {
  GameObject* p = uib::panel(canvas, "QuitPanel", kDim);
  GameObject* card = sliced(uib::image(p, "Card", kCenter, Vec2(0), Vec2(900, 520), "Panel"))->gameObject();
  header(card, "退出  QUIT", 700);
  label(card, {.name = "Message",
               .pos = {0, 30},
               .size = {800, 120},
               .text = "确定要离开吗？\nLeave the hunt?",
               .fontSize = 46,
               .color = kInk});
  // Mirrors YES about the centre: 330 wide at -200 and 200, the two stay 70 apart.
  action(card, {.name = "NoButton",
                .anchor = kBottom,
                .pos = {-200, 100},
                .size = {330, 120},
                .text = "不 NO",
                .sprite = "ButtonGrey",
                .target = mm,
                .operation = "BacktoMenu"});
  // The only button on this panel bound to QuitGame; the menu's own quit button just opens this
  // panel.
  action(card, {.name = "YesButton",
                .anchor = kBottom,
                .pos = {200, 100},
                .size = {330, 120},
                .text = "是 YES",
                .sprite = "ButtonRed",
                .target = mm,
                .operation = "QuitGame"});
  return p;
}

}  // namespace ws::scenes::menuui
