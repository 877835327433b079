// The level-complete screen: what was hunted and earned, the rank, the reward doubling, Home /
// Replay / Next, other games, the rate-us card and the four new-gun offers.
#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "content/Guns.h"
#include "frontend/CoinCountStart.h"
#include "frontend/CountUpText.h"
#include "level/GameManager.h"
#include "level/RankLabel.h"
#include "platform/core/World.h"

namespace ws::scenes::hunting {

void buildLevelComplete(HuntingScene& s) {
  GameManager* gm = s.gm;
  GameObject* menu = canvasLayer(s.world, "Levelclear_menu", 10, false);
  gm->Levelclear_menu = menu;
  GameObject* card = nullptr;
  GameObject* panel = modal(menu, "LevelComp_Panel", Vec2(1120, 780), "关卡完成  LEVEL COMPLETE", &card);
  gm->LevelComp_Panel = panel;

  struct Row {
    const char* name;
    const char* caption;
    float y;
  };
  const Row rows[] = {{"Hunted", "猎物  HUNTED", 205}, {"Score", "得分  POINTS", 125}, {"Coins", "金币  COINS", 45}};
  Text* values[3];
  for (int i = 0; i < 3; ++i) {
    label(card, {.name = std::string(rows[i].name) + "Caption",
                 .pos = {-200, rows[i].y},
                 .size = {460, 80},
                 .text = rows[i].caption,
                 .fontSize = 46,
                 .align = TextAnchor::MiddleLeft});
    values[i] = label(card, {.name = std::string(rows[i].name) + "Value",
                             .pos = {250, rows[i].y},
                             .size = {300, 80},
                             .text = "0",
                             .fontSize = 54,
                             .align = TextAnchor::MiddleRight});
  }
  gm->BirdsHunted = values[0];
  gm->Scorepoints = values[1];
  gm->coinCounterAnim = values[2]->gameObject()->addComponent<CountUpText>();
  values[2]->gameObject()->addComponent<CoinCountStart>();
  uib::image(card, "CoinIcon", kCenter, Vec2(440, 45), Vec2(72), "IconCoin")->raycastTarget = false;
  label(card, {.name = "Rank", .pos = {0, -30}, .size = {1000, 60}, .fontSize = 36})->gameObject()->addComponent<RankLabel>();

  Button* reward = action(card, {.name = "RewardButton",
                                 .pos = {0, -130},
                                 .size = {640, 120},
                                 .sprite = "ButtonYellow",
                                 .target = gm,
                                 .operation = "GetReward"});
  uib::image(reward->gameObject(), "VideoIcon", kLeft, Vec2(75, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
  label(reward->gameObject(), {.name = "Text",
                               .anchor = kLeft,
                               .pos = {380, 0},
                               .size = {500, 100},
                               .text = "双倍金币  DOUBLE COINS",
                               .fontSize = 40,
                               .color = kWhite});
  gm->reward = reward;
  action(card, {.name = "HomeButton",
                .anchor = kBottom,
                .pos = {-350, 110},
                .size = {300, 130},
                .text = "主页 HOME",
                .sprite = "ButtonBlue",
                .target = gm,
                .operation = "Home"});
  action(card, {.name = "RestartButton",
                .anchor = kBottom,
                .pos = {0, 110},
                .size = {300, 130},
                .text = "重玩 REPLAY",
                .sprite = "ButtonOrange",
                .target = gm,
                .operation = "Restart"});
  Button* next = action(card, {.name = "NextButton",
                               .anchor = kBottom,
                               .pos = {350, 110},
                               .size = {300, 130},
                               .text = "下一关 NEXT",
                               .target = gm,
                               .operation = "Next"});
  gm->LevelCompNextBTN = next;

  // Other games, along the bottom of the screen.
  GameObject* promo = uib::rect(panel, "MoreGames", kBottom, Vec2(0, 62), Vec2(1400, 100));
  label(promo, {.name = "Caption",
                .anchor = kLeft,
                .pos = {210, 0},
                .size = {420, 90},
                .text = "更多游戏 MORE GAMES",
                .fontSize = 34,
                .color = kWhite});
  const char* promos[3][2] = {{"CrossPromoA", "游戏 A"}, {"CrossPromoB", "游戏 B"}, {"CrossPromoC", "游戏 C"}};
  for (int i = 0; i < 3; ++i)
    action(promo, {.name = std::string(promos[i][0]) + "Button",
                   .anchor = kLeft,
                   .pos = {570 + 290.0f * i, 0},
                   .size = {260, 96},
                   .text = promos[i][1],
                   .fontSize = 36,
                   .sprite = "ButtonGrey",
                   .target = gm,
                   .operation = promos[i][0]});

  // Rate us, shown in place of the card on some levels.
  GameObject* rateCard = nullptr;
  GameObject* rate = modal(menu, "RateUsPanel", Vec2(1000, 600), "喜欢吗？  ENJOYING IT?", &rateCard);
  label(
      rateCard,
      {.name = "Message", .pos = {0, 60}, .size = {880, 170}, .text = "给我们五星好评吧！\nRate us five stars!", .fontSize = 46});
  action(rateCard, {.name = "LaterButton",
                    .anchor = kBottom,
                    .pos = {-220, 110},
                    .size = {360, 130},
                    .text = "以后 LATER",
                    .sprite = "ButtonGrey",
                    .target = gm,
                    .operation = "Later"});
  action(rateCard, {.name = "RateUsButton",
                    .anchor = kBottom,
                    .pos = {220, 110},
                    .size = {360, 130},
                    .text = "评分 RATE",
                    .target = gm,
                    .operation = "RateUs"});
  rate->setActive(false);
  gm->RateUsPanel = rate;

  // The four new-gun offers, each with the panel that announces the gun once taken.
  Handle<GameObject>* popUps[4] = {&gm->NewGun_PopUp, &gm->NewGun2_PopUp, &gm->NewGun3_PopUp, &gm->NewGun4_PopUp};
  Handle<GameObject>* unlocked[4] = {&gm->UnlockedGunPanel, &gm->UnlockedGun2_Panel, &gm->UnlockedGun3_Panel,
                                     &gm->UnlockedGun4_Panel};
  const char* popUpNames[4] = {"NewGun_PopUp", "NewGun2_PopUp", "NewGun3_PopUp", "NewGun4_PopUp"};
  const char* unlockedNames[4] = {"UnlockedGunPanel", "UnlockedGun2_Panel", "UnlockedGun3_Panel", "UnlockedGun4_Panel"};
  const auto& guns = content::gunCatalogue();
  for (int i = 0; i < 4; ++i) {
    const std::string suffix = i == 0 ? "" : std::to_string(i + 1);
    const std::string gunName = guns[static_cast<size_t>(i + 1)].name;
    GameObject* offerCard = nullptr;
    GameObject* offer = modal(menu, popUpNames[i], Vec2(1000, 640), "新枪！  NEW GUN!", &offerCard);
    label(offerCard, {.name = "GunName", .pos = {0, 90}, .size = {900, 90}, .text = gunName, .fontSize = 60});
    label(offerCard, {.name = "Message",
                      .pos = {0, -10},
                      .size = {900, 80},
                      .text = "免费领取这把枪  Take this gun for free",
                      .fontSize = 38});
    action(offerCard, {.name = "ContinueButton" + suffix,
                       .anchor = kBottom,
                       .pos = {-220, 110},
                       .size = {360, 130},
                       .text = "继续 CONTINUE",
                       .sprite = "ButtonGrey",
                       .target = gm,
                       .operation = "ContinueButton" + suffix});
    action(offerCard, {.name = "BuyButton" + suffix,
                       .anchor = kBottom,
                       .pos = {220, 110},
                       .size = {360, 130},
                       .text = "领取 TAKE IT",
                       .target = gm,
                       .operation = "BuyButton" + suffix});
    GameObject* doneCard = nullptr;
    // Laid exactly over the offer's card, which stays open behind it.
    GameObject* done = modal(offer, unlockedNames[i], Vec2(1000, 640), "已解锁  UNLOCKED", &doneCard, 58, Vec4(0, 0, 0, 0.2f));
    label(doneCard, {.name = "GunName", .pos = {0, 60}, .size = {820, 90}, .text = gunName, .fontSize = 60});
    label(doneCard, {.name = "Message", .pos = {0, -30}, .size = {820, 70}, .text = "已装备  Now in your hands", .fontSize = 38});
    action(doneCard, {.name = "ContinueButton" + suffix,
                      .anchor = kBottom,
                      .pos = {0, 110},
                      .size = {420, 130},
                      .text = "继续 CONTINUE",
                      .target = gm,
                      .operation = "ContinueButton" + suffix});
    done->setActive(false);
    offer->setActive(false);
    *popUps[i] = offer;
    *unlocked[i] = done;
  }
}

}  // namespace ws::scenes::hunting
