// The in-level HUD: title and objective, the target board's names and totals, pause, the
// level's points, and the shooting and look controls.
#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "level/TotalCoins.h"
#include "level/gamplaymanager.h"
#include "platform/core/World.h"

namespace ws::scenes::hunting {

void buildHud(HuntingScene& s) {
  GameManager* gm = s.gm;
  GameObject* canvas = uib::canvas(s.world, "HUD_Canvas", 0);
  gm->HUD_Canvas = canvas;

  // Title and objective, top left.
  GameObject* info =
      sliced(uib::image(canvas, "LevelInfo", kTopLeft, Vec2(300, -150), Vec2(560, 260), "PanelDark"))->gameObject();
  s.hud->LevelNum_Text =
      label(info, {.name = "LevelNum_Text", .anchor = kTop, .pos = {0, -48}, .size = {520, 72}, .fontSize = 58, .color = kGold});
  s.hud->DuckObjectiveText = label(
      info, {.name = "DuckObjectiveText", .anchor = kTop, .pos = {0, -160}, .size = {520, 150}, .fontSize = 34, .color = kWhite});

  // The target board's names and totals, top centre (its counts and stars come with the board).
  GameObject* targetPanel =
      sliced(uib::image(canvas, "Target_Panel", kTop, Vec2(0, -110), Vec2(520, 190), "PanelDark"))->gameObject();
  gm->Target_Panel = targetPanel;
  label(targetPanel, {.name = "Heading",
                      .anchor = kTop,
                      .pos = {0, -30},
                      .size = {480, 50},
                      .text = "目标 TARGETS",
                      .fontSize = 34,
                      .color = kGold});
  if (const catalogue::LevelEntry* e = ladder::kMain.entry(s.level)) {
    const catalogue::BoardRow rows[3] = {e->row1, e->row2, {e->row3Name, ""}};
    for (int i = 0; i < 3; ++i) {
      float y = -78.0f - 38.0f * i;
      std::string n = std::to_string(i + 1);
      label(targetPanel, {.name = "Name" + n,
                          .anchor = kTop,
                          .pos = {-70, y},
                          .size = {300, 40},
                          .text = rows[i].name,
                          .fontSize = 30,
                          .color = kWhite,
                          .align = TextAnchor::MiddleLeft});
      label(targetPanel, {.name = "Total" + n,
                          .anchor = kTop,
                          .pos = {170, y},
                          .size = {140, 40},
                          .text = rows[i].total,
                          .fontSize = 30,
                          .color = kWhite,
                          .align = TextAnchor::MiddleRight});
      // The running count, written by the shot resolution as kills land.
      if (i < 2 && e->counts[static_cast<size_t>(i)].used)
        label(targetPanel, {.name = "Count" + n,
                            .anchor = kTop,
                            .pos = {60, y},
                            .size = {80, 40},
                            .text = "0",
                            .fontSize = 30,
                            .color = kGold,
                            .align = TextAnchor::MiddleRight});
    }
  }

  // Pause and the level's points, top right.
  roundAction(canvas, {.name = "PauseButton",
                       .anchor = kTopRight,
                       .pos = {-95, -95},
                       .size = 130,
                       .icon = "IconPause",
                       .target = gm,
                       .operation = "Pause"});
  GameObject* points =
      sliced(uib::image(canvas, "PointsBox", kTopRight, Vec2(-380, -95), Vec2(320, 110), "PanelDark"))->gameObject();
  uib::image(points, "CoinIcon", kCenter, Vec2(-105, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  label(points, {.name = "Points", .pos = {40, 0}, .size = {200, 80}, .text = "0", .fontSize = 50, .color = kWhite})
      ->gameObject()
      ->addComponent<TotalCoins>();

  // The shooting and look controls.
  GameObject* controls = uib::panel(canvas, "UIControls");
  gm->UIControls = controls;
  // The look pad covers the screen, so it sits behind every other HUD control.
  controls->transform().setAsFirstSibling();
  GameObject* pad = uib::panel(controls, "LookPad", Vec4(0, 0, 0, 0.001f));
  // The drag look reads the finger itself (RotateWithMouse); the pad feeding the look axes
  // as well would turn the view twice.
  pad->addComponent<OnScreenPad>()->sensitivity = 0.0f;
  holdButton(controls, "FireButton", Vec2(-200, 220), 250, "IconFire", "RoundButtonRed", "Fire1");
  s.hud->AimBtn = holdButton(controls, "AimBtn", Vec2(-420, 380), 160, "IconScopeOn", "RoundButtonDark", "Aim");
  GameObject* gunSwitch =
      roundAction(controls,
                  {.name = "GunSwitch_Btn", .anchor = kBottomRight, .pos = {-160, 470}, .size = 140, .icon = "IconSwitchGun"})
          ->gameObject();
  gunSwitch->setActive(false);
  gm->GunSwitch_Btn = gunSwitch;
  GameObject* scopes = uib::rect(controls, "ScopeButtons", kBottomRight, Vec2(-420, 560), Vec2(160));
  scopes->addComponent<gamplaymanager>()->ScopeBtn.push_back(Handle<GameObject>(scopes));

  gm->RadarPanel =
      sliced(uib::image(canvas, "RadarPanel", kBottomLeft, Vec2(170, 170), Vec2(260), "RoundButtonDark"))->gameObject();
  GameObject* tutAim =
      sliced(uib::image(canvas, "TutAimPanel", kCenter, Vec2(0, -260), Vec2(900, 120), "PanelDark"))->gameObject();
  label(tutAim, {.name = "Hint", .size = {860, 100}, .text = "拖动屏幕瞄准  DRAG TO AIM", .fontSize = 44, .color = kWhite});
  s.hud->TutAimPanel = tutAim;
}

}  // namespace ws::scenes::hunting
