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
    label(card, std::string(rows[i].name) + "Caption", kCenter, Vec2(-200, rows[i].y), Vec2(460, 80), rows[i].caption, 46, kInk,
          TextAnchor::MiddleLeft);
    values[i] = label(card, std::string(rows[i].name) + "Value", kCenter, Vec2(250, rows[i].y), Vec2(300, 80), "0", 54, kInk,
                      TextAnchor::MiddleRight);
  }
  gm->BirdsHunted = values[0];
  gm->Scorepoints = values[1];
  gm->coinCounterAnim = values[2]->gameObject()->addComponent<CountUpText>();
  values[2]->gameObject()->addComponent<CoinCountStart>();
  uib::image(card, "CoinIcon", kCenter, Vec2(440, 45), Vec2(72), "IconCoin")->raycastTarget = false;
  label(card, "Rank", kCenter, Vec2(0, -30), Vec2(1000, 60), "", 36, kInk)->gameObject()->addComponent<RankLabel>();

  Button* reward = action(card, "RewardButton", kCenter, Vec2(0, -130), Vec2(640, 120), "", gm, "GetReward", "ButtonYellow");
  uib::image(reward->gameObject(), "VideoIcon", kLeft, Vec2(75, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
  label(reward->gameObject(), "Text", kLeft, Vec2(380, 0), Vec2(500, 100), "双倍金币  DOUBLE COINS", 40, kWhite);
  gm->reward = reward;
  action(card, "HomeButton", kBottom, Vec2(-350, 110), Vec2(300, 130), "主页 HOME", gm, "Home", "ButtonBlue");
  action(card, "RestartButton", kBottom, Vec2(0, 110), Vec2(300, 130), "重玩 REPLAY", gm, "Restart", "ButtonOrange");
  Button* next = action(card, "NextButton", kBottom, Vec2(350, 110), Vec2(300, 130), "下一关 NEXT", gm, "Next");
  gm->LevelCompNextBTN = next;

  // Other games, along the bottom of the screen.
  GameObject* promo = uib::rect(panel, "MoreGames", kBottom, Vec2(0, 62), Vec2(1400, 100));
  label(promo, "Caption", kLeft, Vec2(210, 0), Vec2(420, 90), "更多游戏 MORE GAMES", 34, kWhite);
  const char* promos[3][2] = {{"CrossPromoA", "游戏 A"}, {"CrossPromoB", "游戏 B"}, {"CrossPromoC", "游戏 C"}};
  for (int i = 0; i < 3; ++i)
    action(promo, std::string(promos[i][0]) + "Button", kLeft, Vec2(570 + 290.0f * i, 0), Vec2(260, 96), promos[i][1], gm,
           promos[i][0], "ButtonGrey", 36);

  // Rate us, shown in place of the card on some levels.
  GameObject* rateCard = nullptr;
  GameObject* rate = modal(menu, "RateUsPanel", Vec2(1000, 600), "喜欢吗？  ENJOYING IT?", &rateCard);
  label(rateCard, "Message", kCenter, Vec2(0, 60), Vec2(880, 170), "给我们五星好评吧！\nRate us five stars!", 46, kInk);
  action(rateCard, "LaterButton", kBottom, Vec2(-220, 110), Vec2(360, 130), "以后 LATER", gm, "Later", "ButtonGrey");
  action(rateCard, "RateUsButton", kBottom, Vec2(220, 110), Vec2(360, 130), "评分 RATE", gm, "RateUs");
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
    label(offerCard, "GunName", kCenter, Vec2(0, 90), Vec2(900, 90), gunName, 60, kInk);
    label(offerCard, "Message", kCenter, Vec2(0, -10), Vec2(900, 80), "免费领取这把枪  Take this gun for free", 38, kInk);
    action(offerCard, "ContinueButton" + suffix, kBottom, Vec2(-220, 110), Vec2(360, 130), "继续 CONTINUE", gm,
           "ContinueButton" + suffix, "ButtonGrey");
    action(offerCard, "BuyButton" + suffix, kBottom, Vec2(220, 110), Vec2(360, 130), "领取 TAKE IT", gm, "BuyButton" + suffix);
    GameObject* doneCard = nullptr;
    // Laid exactly over the offer's card, which stays open behind it.
    GameObject* done = modal(offer, unlockedNames[i], Vec2(1000, 640), "已解锁  UNLOCKED", &doneCard, 58, Vec4(0, 0, 0, 0.2f));
    label(doneCard, "GunName", kCenter, Vec2(0, 60), Vec2(820, 90), gunName, 60, kInk);
    label(doneCard, "Message", kCenter, Vec2(0, -30), Vec2(820, 70), "已装备  Now in your hands", 38, kInk);
    action(doneCard, "ContinueButton" + suffix, kBottom, Vec2(0, 110), Vec2(420, 130), "继续 CONTINUE", gm,
           "ContinueButton" + suffix);
    done->setActive(false);
    offer->setActive(false);
    *popUps[i] = offer;
    *unlocked[i] = done;
  }
}

}  // namespace ws::scenes::hunting
