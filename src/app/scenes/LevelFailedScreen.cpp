// The level-failed screen: what was hunted, the time and the points, then home or retry.
#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

void buildLevelFailed(HuntingScene& s) {
  GameManager* gm = s.gm;
  GameObject* menu = canvasLayer(s.world, "GameOver_Menu", 12, false);
  gm->GameOver_Menu = menu;
  GameObject* card = nullptr;
  modal(menu, "GameOverPanel", Vec2(1000, 720), "任务失败  LEVEL FAILED", &card);
  const char* captions[3] = {"猎物  HUNTED", "时间  TIME", "得分  POINTS"};
  for (int i = 0; i < 3; ++i) {
    GameObject* holder = uib::rect(card, "GameOverText" + std::to_string(i), kCenter, Vec2(0, 170 - 90.0f * i), Vec2(860, 80));
    label(holder, "Caption", kLeft, Vec2(230, 0), Vec2(460, 80), captions[i], 44, kInk, TextAnchor::MiddleLeft);
    Text* value =
        label(holder, "Value", kRight, Vec2(-150, 0), Vec2(300, 80), i == 1 ? "0:00" : "0", 50, kInk, TextAnchor::MiddleRight);
    gm->gameOverText[static_cast<size_t>(i)] = value->gameObject();
  }
  action(card, "HomeButton", kBottom, Vec2(-220, 110), Vec2(360, 130), "主页 HOME", gm, "Home", "ButtonBlue");
  action(card, "RestartButton", kBottom, Vec2(220, 110), Vec2(360, 130), "重试 RETRY", gm, "Restart", "ButtonOrange");
}

}  // namespace ws::scenes::hunting
