// The pause menu: resume, restart or go home.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

void buildPause(HuntingScene& s) { s.gm->Pause_Menu = pauseMenu(s.world, s.gm); }

GameObject* pauseMenu(World& w, Component* gm) {
  GameObject* menu = canvasLayer(w, "Pause_Menu", 11, false);
  GameObject* card = nullptr;
  modal(menu, "PausePanel", Vec2(820, 760), "暂停  PAUSED", &card);
  action(
      card,
      {.name = "ResumeButton", .pos = {0, 110}, .size = {560, 140}, .text = "继续 RESUME", .target = gm, .operation = "Resume"});
  action(card, {.name = "RestartButton",
                .pos = {0, -60},
                .size = {560, 140},
                .text = "重新开始 RESTART",
                .sprite = "ButtonOrange",
                .target = gm,
                .operation = "Restart"});
  action(card, {.name = "HomeButton",
                .pos = {0, -230},
                .size = {560, 140},
                .text = "主页 HOME",
                .sprite = "ButtonBlue",
                .target = gm,
                .operation = "Pauseto_Home"});
  return menu;
}

}  // namespace ws::scenes::hunting
