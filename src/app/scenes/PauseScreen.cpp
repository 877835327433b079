// The pause menu: resume, restart or go home; or straight to the dedicated level, or quit.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

// Needs s.gm set beforehand, as it is both the target of the buttons and the holder of the
// finished menu. The caption is only text; the DedicatedLevel operation decides which level opens.
void buildPause(HuntingScene& s) { s.gm->Pause_Menu = pauseMenu(s.world, s.gm, "第20关 LEVEL 20", true); }

// `gm` can be any component that offers Resume, Restart, Pauseto_Home and DedicatedLevel, plus
// Quit when `quitButton` is set, since the buttons reach it by operation name. The canvas layer is
// returned, not the card.
GameObject* pauseMenu(World& w, Component* gm, const char* dedicated, bool quitButton) {
  GameObject* menu = canvasLayer(w, "Pause_Menu", 11, false);
  GameObject* card = nullptr;
  // modal fills in `card`, so it must run before the buttons are added to it.
  modal(menu, "PausePanel", Vec2(820, 880), "暂停  PAUSED", &card);
  action(
      card,
      {.name = "ResumeButton", .pos = {0, 180}, .size = {560, 140}, .text = "继续 RESUME", .target = gm, .operation = "Resume"});
  action(card, {.name = "RestartButton",
                .pos = {0, 15},
                .size = {560, 140},
                .text = "重新开始 RESTART",
                .sprite = "ButtonOrange",
                .target = gm,
                .operation = "Restart"});
  action(card, {.name = "HomeButton",
                .pos = {0, -150},
                .size = {560, 140},
                .text = "主页 HOME",
                .sprite = "ButtonBlue",
                .target = gm,
                .operation = "Pauseto_Home"});
  // With Quit beside it the button moves to -155 and covers -300 to -10, while Quit covers 10 to
  // 300, a gap of 20. Alone, it is centred.
  action(card, {.name = "DedicatedLevelButton",
                .pos = {quitButton ? -155.0f : 0.0f, -295},
                .size = {290, 110},
                .text = dedicated,
                .fontSize = 30,
                .sprite = "ButtonGrey",
                .target = gm,
                .operation = "DedicatedLevel"});
  if (quitButton)
    action(card, {.name = "QuitButton",
                  .pos = {155, -295},
                  .size = {290, 110},
                  .text = "退出 QUIT",
                  .fontSize = 30,
                  .sprite = "ButtonGrey",
                  .target = gm,
                  .operation = "Quit"});
  return menu;
}

}  // namespace ws::scenes::hunting
