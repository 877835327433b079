// Panel 0: the title, play with the level it continues, modes, shop, settings and the links.
#include <algorithm>
#include <string>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "app/scenes/PromoLinks.h"
#include "frontend/MenuManager.h"
#include "frontend/PlayAnim.h"
#include "level/LevelCatalogue.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws::scenes::menuui {

namespace {

// Shows the stored level on the play button.
std::string levelCaption(int level) {
  // The stored level counts from 0 and the caption from 1. Clamping comes before the addition, so
  // a stored -1 shows level 1, and anything past the last index shows the last level.
  const int shown = std::clamp(level, 0, catalogue::kLevelCount - 1) + 1;
  return "第" + std::to_string(shown) + "关  LEVEL " + std::to_string(shown);
}

}  // namespace

// Builds the menu's front panel and spreads its buttons over two owners: the manager receives
// Play, RateUs and the coin display, while refs receives settings, modes and shop for wiring that
// spans panels. Most buttons name an operation on the manager; for "Uimanager" the single argument
// is the index of the panel to open, so these numbers must stay in step with the order of the
// panel list. Play and RateUs are given no operation here, only handed to the manager.
GameObject* mainPanel(GameObject* canvas, MenuManager* mm, MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "MainPanel");
  // The title over the sky, top left.
  GameObject* logo = uib::rect(p, "Logo", kTopLeft, Vec2(430, -120), Vec2(760, 200));
  label(logo, {.name = "Title",
               .anchor = kTop,
               .pos = {0, -55},
               .size = {760, 120},
               .text = "野境狩猎",
               .fontSize = 104,
               .color = kGold});
  label(logo, {.name = "Subtitle",
               .anchor = kTop,
               .pos = {0, -150},
               .size = {760, 60},
               .text = "WILDSCOPE  HUNTING",
               .fontSize = 44,
               .color = kWhite});

  coinBox(p, mm->CoinZshow);
  // Argument 1 is the settings panel.
  refs.settingsButton = roundAction(p, {.name = "SettingsButton",
                                        .anchor = kTopRight,
                                        .pos = {-90, -90},
                                        .size = 120,
                                        .icon = "IconSettings",
                                        .target = mm,
                                        .operation = "Uimanager",
                                        .args = {1.0}});

  // Play, the level it continues, then modes and shop: the right half of the screen.
  GameObject* right = uib::rect(p, "Buttons", kRight, Vec2(-470, -40), Vec2(760, 760));
  Button* play = face(right, "Play", kCenter, Vec2(0, 170), Vec2(600, 200), "ButtonGreen");
  // At 0.92 the 600 by 200 face rests at 552 by 184, and its icon and text shrink with it as
  // children.
  play->gameObject()->transform().localScale = Vec3(0.92f);
  Image* icon = uib::image(play->gameObject(), "PlayIcon", kLeft, Vec2(110, 0), Vec2(120), "AIM");
  // Keeps the icon out of hit testing, so a touch on it counts for the button beneath.
  icon->raycastTarget = false;
  label(play->gameObject(),
        {.name = "Text", .pos = {60, 0}, .size = {420, 150}, .text = "开始  PLAY", .fontSize = 76, .color = kWhite});
  mm->Play = play;
  // The animation component sits on the panel rather than on the button, and is told which two
  // objects to work on.
  PlayAnim* anim = p->addComponent<PlayAnim>();
  anim->play = play->gameObject();
  anim->PlayIcon = icon->gameObject();
  // The level is read from the store once, while the panel is being built. A store with no level
  // yet is expected to give a number too; the caption clamps whatever comes back.
  label(right, {.name = "LevelText",
                .pos = {0, 30},
                .size = {700, 60},
                .text = levelCaption(store().getInt(keys::kLevelNumber)),
                .fontSize = 44,
                .color = kWhite});

  // Modes and shop are 320 wide at x -165 and 165, so they span -325 to -5 and 5 to 325, with a
  // gap of 10 between them. Argument 8 opens the modes' intro, which comes before the mode cards.
  Button* modes = action(right, {.name = "ModeButton",
                                 .pos = {-165, -110},
                                 .size = {320, 140},
                                 .text = "模式 MODES",
                                 .fontSize = 44,
                                 .sprite = "ButtonBlue",
                                 .target = mm,
                                 .operation = "Uimanager",
                                 .args = {8.0}});
  refs.modeButton = modes;
  // Argument 5 is the shop's slot in the panel list.
  Button* shop = action(right, {.name = "ShopButton",
                                .pos = {165, -110},
                                .size = {320, 140},
                                .text = "枪店 SHOP",
                                .fontSize = 44,
                                .sprite = "ButtonOrange",
                                .target = mm,
                                .operation = "Uimanager",
                                .args = {5.0}});
  refs.shopButton = shop;

  // Small links along the bottom left.
  // Rate, other games (only when a store page of one is set), privacy and quit, left to right.
  GameObject* links = uib::rect(p, "Links", kBottomLeft, Vec2(560, 80), Vec2(1080, 110));
  float x = 130;
  // Hands out the current position and then moves on by 270, so the order of the calls is the
  // order on screen. With all four links the positions are 130, 400, 670 and 940. Call it once per
  // link, as each call uses up a place.
  auto next = [&x] {
    const float at = x;
    x += 270;
    return at;
  };
  Button* rate = action(links, {.name = "RateUs",
                                .anchor = kLeft,
                                .pos = {next(), 0},
                                .size = {250, 96},
                                .text = "评分 RATE",
                                .fontSize = 28,
                                .sprite = "ButtonYellow"});
  mm->RateUs = rate;
  // When the list is empty next() is not called either, so privacy moves up to 400 and quit to 670
  // and no hole is left in the row.
  if (!promoLinks().empty())
    action(links, {.name = "MoreGames",
                   .anchor = kLeft,
                   .pos = {next(), 0},
                   .size = {250, 96},
                   .text = "更多 MORE",
                   .fontSize = 28,
                   .sprite = "ButtonGrey",
                   .target = mm,
                   .operation = "Uimanager",
                   .args = {7.0}});
  // Calls the manager's own operation without arguments, as privacy has no panel index.
  action(links, {.name = "PrivacyButton",
                 .anchor = kLeft,
                 .pos = {next(), 0},
                 .size = {250, 96},
                 .text = "隐私 PRIVACY",
                 .fontSize = 28,
                 .sprite = "ButtonGrey",
                 .target = mm,
                 .operation = "Privacy"});
  // Argument 6 opens the panel that asks first; this button does not end the game by itself.
  action(links, {.name = "QuitButton",
                 .anchor = kLeft,
                 .pos = {next(), 0},
                 .size = {250, 96},
                 .text = "退出 QUIT",
                 .fontSize = 28,
                 .sprite = "ButtonRed",
                 .target = mm,
                 .operation = "Uimanager",
                 .args = {6.0}});
  return p;
}

}  // namespace ws::scenes::menuui
