// The winter scene's own screens: the HUD, the objective pop-up and the level-complete screen
// with its new-gun pop-ups.
#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "app/scenes/ScopeScreens.h"
#include "app/scenes/WinterScene.h"
#include "frontend/GunCatalogue.h"
#include "frontend/HUDNavigation.h"
#include "platform/core/World.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WinterLevels.h"
#include "winter/WinterTimer.h"

namespace ws::scenes::hunting {

namespace {

// Pale blue tint that colours the shared RadarDuck sprite for the winter HUD.
const Vec4 kIce{0.78f, 0.9f, 1.0f, 1};

// A row of the level-complete card: caption on the left, value on the right.
Text* resultRow(GameObject* card, const std::string& name, float y, const char* caption) {
  // Taking each position as the centre of its box, the 760-wide row gives 0 to 400 to the caption
  // and 500 to 760 to the value, so the two cannot overlap.
  GameObject* row = uib::rect(card, name + "Row", kCenter, Vec2(0, y), Vec2(760, 90));
  label(row, {.name = "Caption",
              .anchor = kLeft,
              .pos = {200, 0},
              .size = {400, 90},
              .text = caption,
              .fontSize = 46,
              .align = TextAnchor::MiddleLeft});
  // Only the value text is returned, for the manager to fill in; it reads "0" until then.
  return label(row, {.name = name,
                     .anchor = kRight,
                     .pos = {-130, 0},
                     .size = {260, 90},
                     .text = "0",
                     .fontSize = 56,
                     .align = TextAnchor::MiddleRight});
}

// A new-gun pop-up over the level-complete card: the gun on offer, free, or carry on.
void gunPopUp(GameObject* menu, WinterGameManager* gm, int offer, Handle<GameObject>& popUp, Handle<GameObject>& unlocked) {
  // The first offer has no number and the rest count from 2: offer 0 gives "", offer 1 gives "2",
  // offer 3 gives "4". The suffix goes into the operation strings as well as the object names, so
  // offer 2 calls ContinueButton3 and BuyButton3 on the manager.
  const std::string n = offer == 0 ? "" : std::to_string(offer + 1);
  // Two lookups: the offer picks an entry of kGunOffers, and that entry's gun number picks the
  // name in kGuns. Neither is range-checked, so offer must be a valid index.
  const char* gun = guns::kGuns[size_t(winter::kGunOffers[size_t(offer)].gun)].name;
  GameObject* card = nullptr;
  // modal() returns the outer object and hands back the inner card through the last argument.
  // Content goes on the card; showing and hiding is done on the outer object.
  GameObject* pop = modal(menu, "NewGun" + n + "_PopUp", Vec2(1000, 640), "新枪！  NEW GUN!", &card);
  label(card, {.name = "Gun", .pos = {0, 90}, .size = {900, 90}, .text = gun, .fontSize = 64});
  label(card, {.name = "Offer", .pos = {0, 0}, .size = {900, 80}, .text = "免费领取  FREE FOR YOU", .fontSize = 44});
  action(card, {.name = "ContinueButton" + n,
                .anchor = kBottom,
                .pos = {-220, 110},
                .size = {380, 130},
                .text = "继续 CONTINUE",
                .sprite = "ButtonGrey",
                .target = gm,
                .operation = "ContinueButton" + n});
  action(card, {.name = "BuyButton" + n,
                .anchor = kBottom,
                .pos = {220, 110},
                .size = {380, 130},
                .text = "领取 TAKE",
                .target = gm,
                .operation = "BuyButton" + n});
  pop->setActive(false);
  // popUp refers to the manager's own field, so this assignment is what lets the manager open the
  // pop-up.
  popUp = pop;

  GameObject* got = nullptr;
  GameObject* panel =
      modal(menu, offer == 0 ? "UnlockedGunPanel" : "UnlockedGun" + n + "_Panel", Vec2(900, 520), "已解锁  UNLOCKED", &got);
  label(got, {.name = "Gun", .pos = {0, 40}, .size = {800, 90}, .text = gun, .fontSize = 64});
  // The listener runs long after this function has returned, so it captures handles by value and
  // checks each before use. One press closes both the unlocked panel and the pop-up beneath it.
  Handle<GameObject> hp(panel), hpop(pop);
  action(got, {.name = "OkButton", .anchor = kBottom, .pos = {0, 100}, .size = {380, 120}, .text = "好的 OK"})
      ->addListener([hp, hpop] {
        for (const Handle<GameObject>& h : {hp, hpop})
          if (GameObject* g = h.get()) g->setActive(false);
      });
  panel->setActive(false);
  unlocked = panel;
}

}  // namespace

// Widgets are shared out by who drives them: the manager gets the canvas, controls and radar, the
// play controller the count texts, gun switch and scope buttons. The canvas is created inactive,
// so its children appear together when it is switched on.
void buildWinterHud(WinterScene& s) {
  WinterGameManager* gm = s.gm;
  WinterGamePlayController* hud = s.hud;
  GameObject* canvas = canvasLayer(s.world, "HUD_Canvas", 0, false);
  gm->HUD_Canvas = canvas;

  // Caption and the kill count against the total, top left.
  GameObject* info =
      sliced(uib::image(canvas, "LevelInfo", kTopLeft, Vec2(260, -120), Vec2(480, 200), "PanelDark"))->gameObject();
  label(info, {.name = "Caption",
               .anchor = kTop,
               .pos = {0, -45},
               .size = {440, 70},
               .text = winter::caption(s.level),
               .fontSize = 52,
               .color = kGold});
  uib::image(info, "DuckIcon", kCenter, Vec2(-130, -30), Vec2(70), "RadarDuck", kIce)->raycastTarget = false;
  // Starts at "0", while the total beside it has no starting text and stays blank until it is set.
  hud->killCounterText = label(
      info, {.name = "killCounterText", .pos = {-45, -30}, .size = {100, 80}, .text = "0", .fontSize = 60, .color = kWhite});
  hud->TotalDucksText =
      label(info, {.name = "TotalDucksText", .pos = {75, -30}, .size = {140, 80}, .fontSize = 50, .color = kWhite});

  // The countdown, top centre.
  GameObject* clock = sliced(uib::image(canvas, "TimerBox", kTop, Vec2(0, -80), Vec2(300, 120), "PanelDark"))->gameObject();
  // The timer component sits on the same object as the text showing the countdown.
  label(clock, {.name = "Timer", .size = {260, 100}, .text = "0:00", .fontSize = 64, .color = kWhite})
      ->gameObject()
      ->addComponent<WinterTimer>();

  pauseAndPoints(canvas, gm);

  // The radar, bottom left, switched on with the HUD.
  GameObject* radar =
      sliced(uib::image(canvas, "RadarPanel", kBottomLeft, Vec2(170, 170), Vec2(260), "RoundButtonDark"))->gameObject();
  HUDNavigation* nav = radar->addComponent<HUDNavigation>();
  nav->RadarPanel = radar;
  // Disables the component only; the radar object itself stays active under the hidden canvas. The
  // manager reaches the component through hUD.
  nav->setEnabled(false);
  gm->hUD = nav;

  // The shooting and look controls; the look pad behind every other control.
  GameObject* controls = uib::panel(canvas, "UIControls");
  gm->UIControls = controls;
  // The panel is created after the info box, clock and radar, so as a later sibling it would lie
  // over them and its look pad would take their touches. Moving it to the front of the list puts
  // it behind them.
  controls->transform().setAsFirstSibling();
  uib::panel(controls, "LookPad", Vec4(0, 0, 0, 0.001f))->addComponent<OnScreenPad>()->sensitivity = 0.0f;
  holdButton(controls, "FireButton", Vec2(-200, 220), 250, "IconFire", "RoundButtonRed", "Fire1");
  // Has no target or operation of its own, unlike the pause button; the play controller is given
  // the button instead.
  hud->gunSwitchBtn = roundAction(
      controls, {.name = "GunSwitch_Btn", .anchor = kBottomRight, .pos = {-160, 470}, .size = 140, .icon = "IconSwitchGun"});
  giveScopeButtons(*hud, buildScopeHud(s.world, controls, hud));
  leftHandedLayout(controls, radar);
}

// The panel goes to the manager, but the two changing texts go to the play controller. Both texts
// are created blank; only the hint is fixed.
void buildWinterObjective(WinterScene& s) {
  GameObject* c = canvasLayer(s.world, "ObjectiveCanvas", 9, true);
  GameObject* card = nullptr;
  GameObject* pop = modal(c, "ObjectivePanel", Vec2(1000, 620), "任务目标  OBJECTIVE", &card);
  pop->setActive(false);
  s.gm->ObjectivePanel = pop;
  s.hud->LevelNum_Text =
      label(card, {.name = "LevelNum_Text", .pos = {0, 120}, .size = {800, 90}, .fontSize = 70, .color = kInk});
  s.hud->ObjectiveText = label(card, {.name = "ObjectiveText", .pos = {0, 10}, .size = {900, 90}, .fontSize = 52});
  label(card,
        {.name = "Hint", .pos = {0, -70}, .size = {900, 60}, .text = "在时间用完之前射下野鸭  BEAT THE CLOCK", .fontSize = 34});
  action(card, {.name = "OkButton",
                .anchor = kBottom,
                .pos = {0, 100},
                .size = {380, 130},
                .text = "开始 OK",
                .target = s.gm,
                .operation = "ObjectiveOkBtn"});
}

// Puts the result card and the gun pop-ups on one inactive canvas, so the manager shows the card
// by switching on the menu and opens a pop-up separately.
void buildWinterLevelComplete(WinterScene& s) {
  WinterGameManager* gm = s.gm;
  GameObject* menu = canvasLayer(s.world, "Levelclear_menu", 10, false);
  gm->Levelclear_menu = menu;
  GameObject* card = nullptr;
  // The returned object is not kept, because this panel is shown and hidden with the whole menu.
  modal(menu, "LevelCompletePanel", Vec2(1000, 720), "关卡完成  LEVEL COMPLETE", &card);
  label(card,
        {.name = "Level", .pos = {0, 170}, .size = {800, 80}, .text = winter::caption(s.level), .fontSize = 56, .color = kInk});
  gm->BirdsHunted = resultRow(card, "BirdsHunted", 60, "野鸭  DUCKS");
  gm->Scorepoints = resultRow(card, "Scorepoints", -40, "得分  POINTS");
  // Buttons 290 wide stand 310 apart, which leaves gaps of 20 and a row from -455 to 455, inside
  // the 1000-wide card.
  const struct {
    const char* name;
    float x;
    const char* text;
    const char* sprite;
    const char* operation;
  } buttons[] = {{"HomeButton", -310, "主页 HOME", "ButtonBlue", "Home"},
                 {"RestartButton", 0, "重玩 AGAIN", "ButtonOrange", "Restart"},
                 {"NextButton", 310, "下一关 NEXT", "ButtonGreen", "Next"}};
  for (const auto& b : buttons)
    action(card, {.name = b.name,
                  .anchor = kBottom,
                  .pos = {b.x, 110},
                  .size = {290, 130},
                  .text = b.text,
                  .fontSize = 38,
                  .sprite = b.sprite,
                  .target = gm,
                  .operation = b.operation});
  moreGamesRow(menu, gm);
  // Built last so the pop-ups lie over the card. All four are made whatever the level and stay
  // hidden. The offer index must match the fields passed with it: offer 1 belongs to NewGun2, and
  // a mismatch would show the wrong gun's name and call the wrong operation.
  gunPopUp(menu, gm, 0, gm->NewGun_PopUp, gm->UnlockedGunPanel);
  gunPopUp(menu, gm, 1, gm->NewGun2_PopUp, gm->UnlockedGun2_Panel);
  gunPopUp(menu, gm, 2, gm->NewGun3_PopUp, gm->UnlockedGun3_Panel);
  gunPopUp(menu, gm, 3, gm->NewGun4_PopUp, gm->UnlockedGun4_Panel);
}

}  // namespace ws::scenes::hunting
