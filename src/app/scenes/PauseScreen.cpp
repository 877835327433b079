// The pause menu: resume, restart or go home.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

void buildPause(HuntingScene& s) {
  GameManager* gm = s.gm;
  GameObject* menu = canvasLayer(s.world, "Pause_Menu", 11, false);
  gm->Pause_Menu = menu;
  GameObject* card = nullptr;
  modal(menu, "PausePanel", Vec2(820, 760), "暂停  PAUSED", &card);
  action(card, "ResumeButton", kCenter, Vec2(0, 110), Vec2(560, 140), "继续 RESUME", gm, "Resume");
  action(card, "RestartButton", kCenter, Vec2(0, -60), Vec2(560, 140), "重新开始 RESTART", gm, "Restart", "ButtonOrange");
  action(card, "HomeButton", kCenter, Vec2(0, -230), Vec2(560, 140), "主页 HOME", gm, "Pauseto_Home", "ButtonBlue");
}

}  // namespace ws::scenes::hunting
