// The target board inside the HUD (names, running counts, totals, stars and the level's
// countdown in its heading), the revive offer and the time-over screen.
#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/Clock.h"
#include "level/ClockGate.h"
#include "level/ClockTable.h"
#include "level/GameManager.h"
#include "level/SimpleTimer.h"
#include "level/TargetPanel_Enabler.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace ws::scenes::hunting {

namespace {

// Lays out the target board inside a panel it is handed and, on levels that have a time allowance,
// adds one of two countdowns to the board's heading. Control enters at buildTargetBoard, which
// creates the board component first and then stores each text, placeholder and star in it as it is
// made. If the level is timed, buildClock or buildSimpleTimer returns a disabled countdown
// component, and that goes to a ClockGate. The scene's level and GameManager must be set before
// the call, since the level picks the rows, stars and allowance and the time-over buttons act on
// the manager.
constexpr float kRowY[3] = {-96, -138, -180};
constexpr float kStarX[3] = {-110, 0, 110};
constexpr float kStarsY = -238;
constexpr float kPlaceholderSize = 66;
constexpr float kStarSize = 52;
// Where a star bounces before it flies up to its place: below the board, above the aim.
constexpr float kPopY = -400;

// The clip is looked up by name, so the sounds must be registered before a scene is built. The
// source hangs under its parent and goes with it.
AudioSource* sound(World& w, GameObject* parent, const std::string& name, const char* clip) {
  AudioSource* a = w.createObject(name, &parent->transform())->addComponent<AudioSource>();
  a->clip = AudioClips::get(clip);
  return a;
}

// The minutes clock: "时间 m:ss" in the board's heading, and its revive offer.
Clock* buildClock(HuntingScene& s, GameObject* heading, const countdown::Allowance& a) {
  // A root object of its own, not a child of the heading, so hiding the HUD does not deactivate
  // the clock along with its three texts.
  GameObject* obj = s.world.createObject("Clock");
  Clock* clock = obj->addComponent<Clock>();
  // Switched off before its fields are filled; it is still off when buildTargetBoard hands it to
  // the ClockGate.
  clock->setEnabled(false);
  clock->Totalmin = a.minutes;
  clock->totalsec = a.seconds;
  // Minutes, colon and seconds are three boxes that meet edge to edge when each position is taken
  // as the box's centre: the minutes end at -118 + 30 = -88, the colon spans -88 to -72, and the
  // seconds start at -40 - 32 = -72. The minutes align right and the seconds left, so the digits
  // stay close to the colon. Move or resize one and the others must follow.
  clock->timermin = label(heading, {.name = "timermin",
                                    .anchor = kRight,
                                    .pos = {-118, 0},
                                    .size = {60, 56},
                                    .text = std::to_string(a.minutes),
                                    .fontSize = 44,
                                    .color = kWhite,
                                    .align = TextAnchor::MiddleRight});
  clock->DOTS =
      label(heading,
            {.name = "DOTS", .anchor = kRight, .pos = {-80, 2}, .size = {16, 56}, .text = ":", .fontSize = 44, .color = kWhite});
  // The opening text goes through Clock's own formatter. The cast drops any fraction of a second
  // from the text only; totalsec keeps it.
  clock->timersec = label(heading, {.name = "timersec",
                                    .anchor = kRight,
                                    .pos = {-40, 0},
                                    .size = {64, 56},
                                    .text = Clock::secondsText(static_cast<int>(a.seconds)),
                                    .fontSize = 44,
                                    .color = kWhite,
                                    .align = TextAnchor::MiddleLeft});
  clock->GameOverSound = sound(s.world, obj, "GameOverSound", "game_over");

  // The revive offer, above the HUD and its crosshair, below the other screens.
  GameObject* popUp = canvasLayer(s.world, "RevivePopup", 9, false);
  // modal hands back the card through this pointer, and the message, number, bar and button below
  // are all parented to it.
  GameObject* card = nullptr;
  modal(popUp, "RevivePanel", Vec2(960, 660), "时间到！ TIME'S UP!", &card);
  label(card, {.name = "Message",
               .pos = {0, 130},
               .size = {880, 110},
               .text = "看视频，再猎两分钟\nWatch a video for two more minutes",
               .fontSize = 38});
  clock->ReviveTime =
      label(card, {.name = "ReviveTime", .pos = {0, 10}, .size = {300, 120}, .text = "10", .fontSize = 100, .color = kGold});
  sliced(uib::image(card, "ReviveBarBack", kCenter, Vec2(0, -80), Vec2(720, 44), "BarBack"));
  // The fill is 704 by 30 inside a back of 720 by 44, which leaves a rim of 8 at each end and 7
  // above and below. Being of the Filled type, it can shorten horizontally without its rectangle
  // changing.
  Image* bar = uib::image(card, "ReviveBar", kCenter, Vec2(0, -80), Vec2(704, 30), "BarFill", kGold);
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  clock->ReviveBar = bar;
  // The operation is given as a string, so the compiler will not notice if Clock's Revive is
  // renamed.
  Button* revive = action(card, {.name = "ReviveButton",
                                 .anchor = kBottom,
                                 .pos = {0, 100},
                                 .size = {560, 130},
                                 .sprite = "ButtonYellow",
                                 .target = clock,
                                 .operation = "Revive"});
  // The icon lies on top of the button, so it is kept from taking touches itself.
  uib::image(revive->gameObject(), "VideoIcon", kLeft, Vec2(75, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
  label(revive->gameObject(), {.name = "Text",
                               .anchor = kLeft,
                               .pos = {320, 0},
                               .size = {420, 100},
                               .text = "复活 REVIVE",
                               .fontSize = 44,
                               .color = kWhite});
  clock->RevivePopup = popUp;

  // The time-over screen, where the level ends when the offer runs out.
  GameObject* over = canvasLayer(s.world, "TimeOver", 12, false);
  // Unlike the revive button, the two buttons on this card act on the GameManager and not on the
  // clock. The layer's order of 12 is above the offer's 9.
  GameObject* overCard = nullptr;
  modal(over, "TimeOverPanel", Vec2(1000, 600), "时间到  TIME OVER", &overCard);
  label(overCard,
        {.name = "Message", .pos = {0, 60}, .size = {880, 120}, .text = "猎物跑掉了！\nThe game got away!", .fontSize = 44});
  action(overCard, {.name = "HomeButton",
                    .anchor = kBottom,
                    .pos = {-220, 110},
                    .text = "主页 HOME",
                    .sprite = "ButtonBlue",
                    .target = s.gm,
                    .operation = "Home"});
  action(overCard, {.name = "RestartButton",
                    .anchor = kBottom,
                    .pos = {220, 110},
                    .text = "重试 RETRY",
                    .sprite = "ButtonOrange",
                    .target = s.gm,
                    .operation = "Restart"});
  clock->TimeOver = over;
  return clock;
}

// The plain countdown: seconds only, in the text of its own object.
SimpleTimer* buildSimpleTimer(GameObject* heading, const countdown::Allowance& a) {
  // This timer lives on its text's object, inside the heading, so unlike the Clock it is
  // deactivated whenever the HUD is. The text shows whole seconds while targetTime keeps the exact
  // value: an allowance of 90.5 would open as "90".
  Text* t = label(heading, {.name = "SimpleTimer",
                            .anchor = kRight,
                            .pos = {-60, 0},
                            .size = {110, 56},
                            .text = std::to_string(static_cast<int>(a.seconds)),
                            .fontSize = 44,
                            .color = kWhite,
                            .align = TextAnchor::MiddleLeft});
  SimpleTimer* timer = t->gameObject()->addComponent<SimpleTimer>();
  timer->targetTime = a.seconds;
  timer->setEnabled(false);
  return timer;
}

}  // namespace

// Children of the panel are created in drawing order, so a new element's place in this function
// decides what it covers. Untimed levels leave early, before the countdown part.
void buildTargetBoard(HuntingScene& s, GameObject* targetPanel) {
  World& w = s.world;
  // The board's logic sits beside the HUD, not in it: it keeps testing the stars while the
  // bullet camera hides the HUD, so a final kill still earns its stars.
  GameObject* boardObj = w.createObject("TargetPanel_Enabler");
  TargetPanel_Enabler* board = boardObj->addComponent<TargetPanel_Enabler>();
  board->StarPoping = sound(w, boardObj, "StarPoping", "star_pop");

  GameObject* heading = uib::rect(targetPanel, "Heading", kTop, Vec2(0, -48), Vec2(600, 60));
  label(heading, {.name = "Caption",
                  .anchor = kLeft,
                  .pos = {170, 0},
                  .size = {260, 56},
                  .text = "目标 TARGETS",
                  .fontSize = 36,
                  .color = kGold,
                  .align = TextAnchor::MiddleLeft});

  // Pointers to the board's numbered fields let one loop fill all three rows: index 0 writes
  // TargetName1, currentText1 and TotalKill1.
  Handle<Text>* names[3] = {&board->TargetName1, &board->TargetName2, &board->TargetName3};
  Handle<Text>* counts[3] = {&board->currentText1, &board->currentText2, &board->currentText3};
  Handle<Text>* totals[3] = {&board->TotalKill1, &board->TotalKill2, &board->TotalKill3};
  // Names and totals are made without text. A count starts as "0" only in the first two rows, and
  // only where shownCount, asked with the row number from 1, gives no negative result; the third
  // row's count is blank on every level.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The rows are 42 apart (-96, -138, -180), the same as the height of their boxes, so they
    // touch without overlapping. A taller box needs a wider step.
    const float y = kRowY[i];
    *names[i] = label(targetPanel, {.name = "TargetName" + n,
                                    .anchor = kTop,
                                    .pos = {-95, y},
                                    .size = {350, 42},
                                    .fontSize = 32,
                                    .color = kWhite,
                                    .align = TextAnchor::MiddleLeft});
    // Rows that count start at 0; the shot resolution writes them as kills land.
    *counts[i] = label(targetPanel, {.name = "currentText" + n,
                                     .anchor = kTop,
                                     .pos = {140, y},
                                     .size = {80, 42},
                                     .text = i < 2 && catalogue::shownCount(s.level, i + 1, {}) >= 0 ? "0" : "",
                                     .fontSize = 32,
                                     .color = kGold,
                                     .align = TextAnchor::MiddleRight});
    *totals[i] = label(targetPanel, {.name = "TotalKill" + n,
                                     .anchor = kTop,
                                     .pos = {230, y},
                                     .size = {100, 42},
                                     .fontSize = 32,
                                     .color = kWhite,
                                     .align = TextAnchor::MiddleLeft});
  }
  // A two-star level hides its third placeholder, so its two stars sit in the middle.
  const stars::LevelStars* ls = stars::levelStars(s.level);
  // The shift is 110 / 2 = 55, which moves the places from -110, 0, 110 to -55, 55, 165; the first
  // two are then centred. A level with no star entry gets no shift.
  const float shift = ls && ls->twoStars ? kStarX[2] / 2 : 0;
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const Vec2 at{kStarX[i] + shift, kStarsY};
    board->emptyStars[i] = uib::image(targetPanel, "EmptyStar" + n, kTop, at, Vec2(kPlaceholderSize), "StarEmpty")->gameObject();
    // An invisible marker for where the star lands: the same point as the placeholder but at the
    // star's size, so the placeholder shows a rim of (66 - 52) / 2 = 7 around it.
    board->TargetPos[i] = uib::rect(targetPanel, "TargetPos" + n, kTop, at, Vec2(kStarSize));
  }
  // The stars that pop come last, so they draw over the board; hidden at scale 0 until then.
  for (size_t i = 0; i < 3; ++i) {
    // The popping places are spread wider than the final ones: 110 * 1.6 gives -176, 0 and 176.
    GameObject* star = uib::image(targetPanel, "TargetStar" + std::to_string(i + 1), kTop, Vec2(kStarX[i] * 1.6f, kPopY),
                                  Vec2(kStarSize), "StarFilled", kGold)
                           ->gameObject();
    // These stars hang outside the panel over the look pad's area, where they would otherwise
    // catch a drag of the view.
    star->getComponent<Image>()->raycastTarget = false;
    star->transform().localScale = Vec3(0);
    board->targetStars[i] = star;
  }

  const countdown::Allowance* a = countdown::allowance(s.level);
  // Without an allowance there is no time caption, countdown or ClockGate. Whatever every level
  // needs must be built above this return.
  if (!a) return;
  label(heading, {.name = "TimeCaption",
                  .anchor = kRight,
                  .pos = {-210, 0},
                  .size = {170, 56},
                  .text = "时间 TIME",
                  .fontSize = 32,
                  .color = kGold,
                  .align = TextAnchor::MiddleRight});
  // Clock and SimpleTimer pointers have no common type for the conditional, so one side is cast to
  // Component and the other converts by itself.
  Component* countdown =
      a->kind == countdown::Kind::Clock ? static_cast<Component*>(buildClock(s, heading, *a)) : buildSimpleTimer(heading, *a);
  // The gate holds the countdown as a plain Component, so it is set up the same way for either
  // kind.
  w.createObject("ClockGate")->addComponent<ClockGate>()->countdown = countdown;
}

}  // namespace ws::scenes::hunting
