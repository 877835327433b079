// The in-level HUD: title and objective, the target board (BoardScreen.cpp), pause, the
// level's points, and the shooting and look controls.
#include <string>
#include <vector>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "app/scenes/ScopeScreens.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "level/TotalBirdHits.h"
#include "level/TotalCoins.h"
#include "level/gamplaymanager.h"
#include "platform/app/Settings.h"
#include "platform/core/World.h"
#include "weapons/WeaponSwitching.h"

namespace ws::scenes::hunting {

void pauseAndPoints(GameObject* canvas, Component* controller) {
  // Pause and the level's points, top right.
  roundAction(canvas, {.name = "PauseButton",
                       .anchor = kTopRight,
                       .pos = {-95, -95},
                       .size = 130,
                       .icon = "IconPause",
                       .target = controller,
                       .operation = "Pause"});
  GameObject* points =
      sliced(uib::image(canvas, "PointsBox", kTopRight, Vec2(-380, -95), Vec2(320, 110), "PanelDark"))->gameObject();
  uib::image(points, "CoinIcon", kCenter, Vec2(-105, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  label(points, {.name = "Points", .pos = {40, 0}, .size = {200, 80}, .text = "0", .fontSize = 50, .color = kWhite})
      ->gameObject()
      ->addComponent<TotalCoins>();
}

void leftHandedLayout(GameObject* controls, GameObject* radar) {
  if (!settings().getBool("hud.left_handed", false)) return;
  auto mirror = [](GameObject* go) {
    auto* rt = go ? go->getComponent<RectTransform>() : nullptr;
    if (!rt) return;
    const Vec2 p = rt->anchoredPosition();
    const float minX = rt->anchorMin.x;
    rt->anchorMin.x = 1.0f - rt->anchorMax.x;
    rt->anchorMax.x = 1.0f - minX;
    rt->pivot.x = 1.0f - rt->pivot.x;
    rt->setAnchoredPosition(Vec2(-p.x, p.y));
  };
  for (Transform* child : std::vector(controls->transform().children()))
    if (child->gameObject()->name != "LookPad") mirror(child->gameObject());
  mirror(radar);
}

void buildHud(HuntingScene& s) {
  GameManager* gm = s.gm;
  GameObject* canvas = uib::canvas(s.world, "HUD_Canvas", 0);
  gm->HUD_Canvas = canvas;

  // Title and objective, top left. The objective's box is tall enough for three lines with
  // an empty line between each (five rows of its font), clear of the title.
  GameObject* info =
      sliced(uib::image(canvas, "LevelInfo", kTopLeft, Vec2(300, -175), Vec2(560, 310), "PanelDark"))->gameObject();
  s.hud->LevelNum_Text =
      label(info, {.name = "LevelNum_Text", .anchor = kTop, .pos = {0, -48}, .size = {520, 72}, .fontSize = 58, .color = kGold});
  s.hud->DuckObjectiveText = label(
      info, {.name = "DuckObjectiveText", .anchor = kTop, .pos = {0, -196}, .size = {520, 216}, .fontSize = 34, .color = kWhite});

  // The target board, top centre: names, running counts, totals, stars and the countdown.
  GameObject* targetPanel =
      sliced(uib::image(canvas, "Target_Panel", kTop, Vec2(0, -160), Vec2(600, 290), "PanelDark"))->gameObject();
  gm->Target_Panel = targetPanel;
  buildTargetBoard(s, targetPanel);

  pauseAndPoints(canvas, gm);

  // The shooting and look controls.
  GameObject* controls = uib::panel(canvas, "UIControls");
  gm->UIControls = controls;
  // The look pad covers the screen, so it sits behind every other HUD control.
  controls->transform().setAsFirstSibling();
  GameObject* pad = uib::panel(controls, "LookPad", Vec4(0, 0, 0, 0.001f));
  // The drag look reads the finger itself (RotateWithMouse); the pad feeding the look axes
  // as well would turn the view twice.
  OnScreenPad* look = pad->addComponent<OnScreenPad>();
  look->sensitivity = 0.0f;
  // A drag of the view holds the gun's fire until it ends.
  GamePlayController* gpc = s.hud;
  look->onBeginDrag.push_back([gpc] { gpc->StartRotateCam(); });
  look->onEndDrag.push_back([gpc] { gpc->StopRotateCam(); });
  GameObject* fire = holdButton(controls, "FireButton", Vec2(-200, 220), 250, "IconFire", "RoundButtonRed", "Fire1");
  // Holding the fire button runs the burst while the switch is on burst.
  OnScreenButton* fireControl = fire->getComponent<OnScreenButton>();
  // A press fires through the HUD (which may bring up the scope tutorial); holding keeps
  // "Fire1" down for the weapon cycle.
  fireControl->onPress.push_back([gpc] {
    gpc->Shoot();
    gpc->Start_Brust_Mode();
  });
  fireControl->onRelease.push_back([gpc] {
    gpc->Stop_Brust_Mode();
    gpc->NotShoot();
  });
  Button* fireSwitch = roundAction(controls, {.name = "Single_Brust_Btn",
                                              .anchor = kBottomRight,
                                              .pos = {-410, 150},
                                              .size = 120,
                                              .icon = "IconSingle",
                                              .target = gpc,
                                              .operation = "single_Brust_Mode"});
  gpc->Single_Brust_Btn = fireSwitch;
  GameObject* ammo = uib::rect(controls, "Ammo", kBottomRight, Vec2(-200, 55), Vec2(300, 60));
  gpc->Current_Ammo_Text = label(ammo, {.name = "Current_Ammo_Text",
                                        .pos = {-60, 0},
                                        .size = {100, 60},
                                        .text = "",
                                        .fontSize = 44,
                                        .color = kWhite,
                                        .align = TextAnchor::MiddleRight});
  label(ammo, {.name = "Slash", .pos = {2, 0}, .size = {24, 60}, .text = "/", .fontSize = 34, .color = kGold});
  gpc->Total_Ammo_Text = label(ammo, {.name = "Total_Ammo_Text",
                                      .pos = {75, 0},
                                      .size = {120, 60},
                                      .text = "",
                                      .fontSize = 34,
                                      .color = kGold,
                                      .align = TextAnchor::MiddleLeft});
  s.hud->AimBtn = holdButton(controls, "AimBtn", Vec2(-420, 380), 160, "IconAim", "RoundButtonDark", "Aim");
  GameObject* gunSwitch =
      roundAction(controls,
                  {.name = "GunSwitch_Btn", .anchor = kBottomRight, .pos = {-160, 470}, .size = 140, .icon = "IconSwitchGun"})
          ->gameObject();
  gunSwitch->setActive(false);
  // The roster comes with the player rig, placed once play begins.
  gunSwitch->getComponent<Button>()->addListener([] {
    if (WeaponSwitching* sw = WeaponSwitching::instance.get()) sw->GunSwitch();
  });
  gm->GunSwitch_Btn = gunSwitch;
  GameObject* scopes = uib::rect(controls, "ScopeButtons", kBottomRight, Vec2(-420, 560), Vec2(160));
  gamplaymanager* scopeList = scopes->addComponent<gamplaymanager>();
  const ScopeHud scopeHud = buildScopeHud(s.world, controls, s.hud);
  giveScopeButtons(*s.hud, scopeHud);
  scopeList->ScopeBtn.assign(scopeHud.on.begin(), scopeHud.on.end());
  scopeList->ScopeBtn.insert(scopeList->ScopeBtn.end(), scopeHud.off.begin(), scopeHud.off.end());

  gm->RadarPanel =
      sliced(uib::image(canvas, "RadarPanel", kBottomLeft, Vec2(170, 170), Vec2(260), "RoundButtonDark"))->gameObject();
  GameObject* tutAim =
      sliced(uib::image(canvas, "TutAimPanel", kCenter, Vec2(0, -260), Vec2(900, 120), "PanelDark"))->gameObject();
  label(tutAim, {.name = "Hint", .size = {860, 100}, .text = "拖动屏幕瞄准  DRAG TO AIM", .fontSize = 44, .color = kWhite});
  s.hud->TutAimPanel = tutAim;
  GameObject* tutFire =
      sliced(uib::image(canvas, "TutFirePanel", kCenter, Vec2(0, -260), Vec2(900, 120), "PanelDark"))->gameObject();
  label(tutFire, {.name = "Hint", .size = {860, 100}, .text = "按下开火  PRESS FIRE", .fontSize = 44, .color = kWhite});
  tutFire->setActive(false);
  s.hud->TutFirePanel = tutFire;
  // Shown once per installation after the first duck (first level) or eagle: the scope
  // button is the way on.
  GameObject* tutScope =
      sliced(uib::image(canvas, "TutScopePanel", kCenter, Vec2(0, -260), Vec2(900, 120), "PanelDark"))->gameObject();
  label(tutScope, {.name = "Hint", .size = {860, 100}, .text = "点击瞄准镜  TAP THE SCOPE", .fontSize = 44, .color = kWhite});
  tutScope->setActive(false);
  s.hud->TutScopePanel = tutScope;
  // The animals hunted so far, under the points.
  GameObject* kills =
      sliced(uib::image(canvas, "KillsBox", kTopRight, Vec2(-380, -205), Vec2(320, 90), "PanelDark"))->gameObject();
  label(kills, {.name = "Caption", .pos = {-60, 0}, .size = {180, 70}, .text = "猎物 KILLS", .fontSize = 30, .color = kWhite});
  s.hud->killCounterText =
      label(kills, {.name = "killCounterText", .pos = {90, 0}, .size = {100, 70}, .text = "0", .fontSize = 44, .color = kGold});
  // Under it, the kills that count towards the win against all it asks for ("3/4").
  if (const catalogue::LevelEntry* e = ladder::kMain.entry(s.level)) {
    GameObject* goal =
        sliced(uib::image(canvas, "GoalBox", kTopRight, Vec2(-380, -305), Vec2(320, 90), "PanelDark"))->gameObject();
    label(goal, {.name = "Caption", .pos = {-70, 0}, .size = {160, 70}, .text = "目标 GOAL", .fontSize = 30, .color = kWhite});
    TotalBirdHits* hits =
        label(goal, {.name = "TotalBirdHits", .pos = {80, 0}, .size = {140, 70}, .text = "0/0", .fontSize = 44, .color = kGold})
            ->gameObject()
            ->addComponent<TotalBirdHits>();
    hits->birdsCondition = catalogue::goalTotal(*e);
  }
  leftHandedLayout(controls, gm->RadarPanel.get());
}

}  // namespace ws::scenes::hunting
