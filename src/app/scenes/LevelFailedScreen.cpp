// The level-failed screen: what was hunted, the time and the points, then home or retry.
#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

// Puts together the card a failed level ends on and connects it to the controller. levelFailedMenu
// returns the canvas, which buildLevelFailed keeps in GameOver_Menu, and fills the caller's
// gameOverText array through the reference. It takes a plain Component and an array rather than a
// GameManager, so another controller can use the same card if it answers the "Home" and "Restart"
// operations.
void buildLevelFailed(HuntingScene& s) { s.gm->GameOver_Menu = levelFailedMenu(s.world, s.gm, s.gm->gameOverText); }

GameObject* levelFailedMenu(World& w, Component* gm, std::array<Handle<GameObject>, 3>& gameOverText) {
  GameObject* menu = canvasLayer(w, "GameOver_Menu", 12, false);
  GameObject* card = nullptr;
  modal(menu, "GameOverPanel", Vec2(1000, 720), "任务失败  LEVEL FAILED", &card);
  const char* captions[3] = {"猎物  HUNTED", "时间  TIME", "得分  POINTS"};
  for (int i = 0; i < 3; ++i) {
    // Row centres fall at 170, 80 and -10; with a height of 80 that leaves 10 units between rows.
    GameObject* holder = uib::rect(card, "GameOverText" + std::to_string(i), kCenter, Vec2(0, 170 - 90.0f * i), Vec2(860, 80));
    label(holder, {.name = "Caption",
                   .anchor = kLeft,
                   .pos = {230, 0},
                   .size = {460, 80},
                   .text = captions[i],
                   .fontSize = 44,
                   .align = TextAnchor::MiddleLeft});
    Text* value = label(holder, {.name = "Value",
                                 .anchor = kRight,
                                 .pos = {-150, 0},
                                 .size = {300, 80},
                                 .text = i == 1 ? "0:00" : "0",
                                 .fontSize = 50,
                                 .align = TextAnchor::MiddleRight});
    // The index fixes the meaning: 0 hunted, 1 time, 2 points. The handle is to the object holding
    // the Text, so a writer has to fetch the Text component from it.
    gameOverText[static_cast<size_t>(i)] = value->gameObject();
  }
  // The operation is given by name, so a misspelling here or a rename in the controller gets past
  // the compiler.
  action(card, {.name = "HomeButton",
                .anchor = kBottom,
                .pos = {-220, 110},
                .size = {360, 130},
                .text = "主页 HOME",
                .sprite = "ButtonBlue",
                .target = gm,
                .operation = "Home"});
  action(card, {.name = "RestartButton",
                .anchor = kBottom,
                .pos = {220, 110},
                .size = {360, 130},
                .text = "重试 RETRY",
                .sprite = "ButtonOrange",
                .target = gm,
                .operation = "Restart"});
  return menu;
}

}  // namespace ws::scenes::hunting
