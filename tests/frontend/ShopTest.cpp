// The gun shops on their real screens: the first start of the economy, buying with coins,
// browsing, the preview's effect on the gun taken into a level, the in-level shop's opening
// gun, its celebration and the older selector.
#include <string>
#include <vector>

#include "../level/LevelFixture.h"
#include "../online/HandAds.h"
#include "frontend/BuyPanel.h"
#include "frontend/GamPlayShop.h"
#include "frontend/GunSelection.h"
#include "frontend/ModelSpecs.h"
#include "frontend/ShopManager.h"
#include "level/Ladder.h"
#include "online/AdAutoLoad.h"
#include "platform/ui/Ui.h"
#include "weapons/GameConstant.h"
#include "weapons/GunManager.h"
#include "weapons/genericShooter.h"

using namespace ws;
using namespace wstest;

namespace {

// Drives the main-menu shop and the in-level shop inside their loaded scenes, then compares what
// the widgets show with what the store holds. A test seeds the store first, because a shop reads
// it while its scene starts, and then takes a shop from menuShop or levelShop, calls its selection
// and purchase methods directly and reads the results back. The two shops share the stored coins,
// the ownership flags, the unlock list and GameConstant::playerGunIndex, so a choice made in one
// scene carries over to the next. Several loops call setStore(nullptr) before seeding, so that no
// case inherits the previous one's purchases.
class ShopTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // This index is static and not part of the store, so a fresh store does not clear it; without
    // the reset a gun picked by an earlier test would leak into this one.
    GameConstant::playerGunIndex = 0;
  }
  // An installation that has run the first start and owns the listed guns.
  void own(const std::string& digits, int32_t coins) {
    // Marking the first start as done comes before any scene load: otherwise the shop would run it
    // and set the seeded coins back to 0.
    store().setInt(keys::kIsFirst, 1);
    store().setInt(keys::kTotalCoins, coins);
    store().setString(keys::kUnlockGuns, digits);
    // One character is one gun index, so "02" sets the flags of guns 0 and 2. Flags of guns not
    // listed are left as they were; a caller that reuses a store has to zero those itself.
    for (char d : digits) store().setInt(keys::gunOwnedKey(d - '0'), 1);
  }
  // Loads the menu only when another scene is active, so repeated calls return the same running
  // shop with its current selection. Store values changed between two such calls are not picked up
  // by a new scene start.
  ShopManager& menuShop() {
    if (w().activeSceneName() != "MainMenu 1") {
      w().loadScene("MainMenu 1");
      frames(2);
    }
    return *ShopManager::instance;
  }
  // Goes through loadLevel on every call, so the shop starts again from the store's current
  // values. Take the reference anew after each load instead of keeping an older one.
  GamePlayShopManager& levelShop(int level) {
    loadLevel(level);
    return *GamePlayShopManager::instance;
  }
  // An empty handle counts as off, so EXPECT_FALSE(on(x)) also passes when the object does not
  // exist. The template below does the same for a component, asking the object it sits on.
  static bool on(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }
  template <class T>
  static bool on(const Handle<T>& h) {
    return h && h->gameObject()->activeInHierarchy();
  }
};

TEST_F(ShopTest, EitherShopRunsTheFirstStartOnceAndKeepsWhatUnlockGunsHeld) {
  struct Case {
    const char* scene;
    int level;
    const char* unlockBefore;
    const char* unlockAfter;
  } cases[] = {
      {"MainMenu 1", 0, "", "0"},
      {"FowlField", 0, "", "0"},  // level 0: only the level scene's own ShopManager runs
      {"FowlField", 3, "", "0"},
      {"MainMenu 1", 0, "3", "30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.level));
    // The fresh store has no first-start mark, so each case really runs the first start. The 500
    // coins seeded next must be gone afterwards, which shows that it sets the balance and does not
    // add to it.
    setStore(nullptr);
    store().setInt(keys::kTotalCoins, 500);
    store().setString(keys::kUnlockGuns, c.unlockBefore);
    store().setInt(keys::kLevelNumber, c.level);
    w().loadScene(c.scene);
    frames(3);
    EXPECT_EQ(store().getInt(keys::kIsFirst), 1);
    EXPECT_EQ(store().getInt(keys::kTotalCoins), 0);
    EXPECT_EQ(store().getInt("Gun00"), 1);
    // Gun 0 is appended to whatever the list held: "" becomes "0" and "3" becomes "30".
    EXPECT_EQ(store().getString(keys::kUnlockGuns), c.unlockAfter);
    // A second start of both shops changes nothing.
    store().setInt(keys::kTotalCoins, 40);
    w().loadScene(c.scene);
    frames(3);
    EXPECT_EQ(store().getInt(keys::kTotalCoins), 40);
    EXPECT_EQ(store().getString(keys::kUnlockGuns), c.unlockAfter);
  }
}

TEST_F(ShopTest, TheMainMenuShopOpensOnGunZeroOwnedOnAFreshInstall) {
  ShopManager& s = menuShop();
  EXPECT_EQ(s.gunIndex, 0);
  EXPECT_EQ(s.GunNameText->text, "Pistol");
  EXPECT_EQ(s.GunRequireText->text, "");
  EXPECT_TRUE(s.NextBtn->gameObject()->activeSelf());
  EXPECT_FALSE(s.Locked->activeSelf());
  EXPECT_FALSE(s.gunPriceImage->activeSelf());
  EXPECT_FALSE(s.GunVideoBuy->activeSelf());
  EXPECT_EQ(s.Coin[0]->text, "0");
  EXPECT_EQ(GameConstant::playerGunIndex, 0);
}

TEST_F(ShopTest, BuyingGunThreeWithExactlyItsPriceOwnsItInBothShops) {
  for (bool inLevel : {false, true}) {
    SCOPED_TRACE(inLevel ? "in-level shop" : "main-menu shop");
    setStore(nullptr);
    // Exactly the price is enough: 700 - 700 leaves 0 coins, and the list grows from "0" to "03".
    own("0", 700);
    if (inLevel) {
      GamePlayShopManager& s = levelShop(3);
      s.GunSelected(3);
      s.Buy();
      // In a level the purchase hands over to the celebration panel, which shows the model with
      // the bought gun's index, while the menu shop stays on its own screen and just unlocks the
      // gun.
      EXPECT_FALSE(on(s.GunSelectionPanel));
      EXPECT_TRUE(s.buyPanel_Script->enabled());
      EXPECT_FALSE(s.NextBtn->gameObject()->activeSelf());
      EXPECT_TRUE(s.buyPanel_Script->BuyPanel_GunModels[3]->activeSelf());
    } else {
      ShopManager& s = menuShop();
      s.GunSelected(3);
      s.Buy();
      EXPECT_TRUE(s.NextBtn->gameObject()->activeSelf());
      EXPECT_FALSE(s.Locked->activeSelf());
      EXPECT_EQ(s.Coin[0]->text, "0");
    }
    EXPECT_EQ(store().getInt(keys::kTotalCoins), 0);
    EXPECT_EQ(store().getInt("Gun03"), 1);
    EXPECT_EQ(store().getString(keys::kUnlockGuns), "03");
    EXPECT_EQ(GameConstant::playerGunIndex, 3);
  }
}

TEST_F(ShopTest, OneCoinShortShowsTheMessageAndBuysNothing) {
  own("0", 699);
  ShopManager& s = menuShop();
  s.GunSelected(3);
  s.Buy();
  EXPECT_TRUE(s.NotEnoughCoinsText->activeSelf());
  EXPECT_FALSE(s.GunModels->activeSelf());
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 699);
  EXPECT_EQ(store().getInt("Gun03"), 0);
  EXPECT_EQ(store().getString(keys::kUnlockGuns), "0");
  // The message stays up until this call, which hides it and brings the gun models back; the
  // refused purchase alone leaves the models hidden.
  s.NotEnoughCoins();
  EXPECT_FALSE(s.NotEnoughCoinsText->activeSelf());
  EXPECT_TRUE(s.GunModels->activeSelf());
}

TEST_F(ShopTest, TheMenuShopStopsAtBothEndsAndTheLevelShopWraps) {
  ShopManager& m = menuShop();
  m.GunSelected(8);
  m.NextGun();
  EXPECT_EQ(m.gunIndex, 8);
  EXPECT_FALSE(m.RightButton->interactable);
  EXPECT_TRUE(m.LeftButton->interactable);
  EXPECT_EQ(store().getInt(keys::kGun0), 8);
  m.GunSelected(1);
  // From gun 1 the first step reaches gun 0 and the second has to stay there, so the lower end is
  // tested by a step that would otherwise give -1.
  m.PrevGun();
  m.PrevGun();
  EXPECT_EQ(m.gunIndex, 0);
  EXPECT_FALSE(m.LeftButton->interactable);
  EXPECT_TRUE(m.RightButton->interactable);

  GamePlayShopManager& l = levelShop(3);
  l.GunSelected(8);
  l.NextGun();
  // Stepping on from gun 8, the last, gives gun 0, and stepping back from 0 gives 8 again. The
  // stored indexes follow the browsing, with no purchase needed.
  EXPECT_EQ(l.gunIndex, 0);
  l.PrevGun();
  EXPECT_EQ(l.gunIndex, 8);
  EXPECT_EQ(store().getInt(keys::kGun0), 8);
  EXPECT_EQ(store().getInt(keys::kPlayerGunIndex), 8);
}

TEST_F(ShopTest, PreviewingAGunNotOwnedKeepsTheLastOwnedOneForTheLevel) {
  own("02", 0);
  ShopManager& s = menuShop();
  s.GunSelected(2);
  s.GunSelected(5);
  // Two values part here: the gun taken into a level stays at 2, the last owned one previewed,
  // while the stored index follows the preview to 5.
  EXPECT_EQ(GameConstant::playerGunIndex, 2);
  EXPECT_EQ(store().getInt(keys::kPlayerGunIndex), 5);
  EXPECT_FALSE(s.NextBtn->gameObject()->activeSelf());
  EXPECT_TRUE(s.Locked->activeSelf());
  EXPECT_EQ(s.GunPrice->text, "900");
  EXPECT_EQ(s.GunRequireText->text, "第13关必备  REQUIRED FOR LEVEL 13");
  // The next start opens on the stored preview but takes the owned gun in.
  GameConstant::playerGunIndex = 0;
  // With the static index back at 0, as in a new process, the shop has just the store to go by. It
  // shows the stored gun 5, but since that gun is not owned the index stays at 0.
  GamePlayShopManager& l = levelShop(5);
  EXPECT_EQ(l.gunIndex, 5);
  EXPECT_EQ(GameConstant::playerGunIndex, 0);
}

TEST_F(ShopTest, TheLevelShopOpensOnTheGunTheLevelAsksFor) {
  struct Case {
    int level;
    int stored;  // "PlayerGunIndex" before
    int shown;
    const char* name;
  } cases[] = {{19, 0, 3, "Carbine"}, {2, 0, 1, "Magnum"}, {17, 5, 8, "Machine Gun"},
               {14, 0, 7, "Sniper"},  {5, 2, 2, "PDR"},    {1, 6, 6, "CQ Rifle"}};
  // Levels 19, 2, 17 and 14 override the stored gun, as when level 17 replaces 5 with 8; levels 5
  // and 1 keep it. The gun shown need not be owned, since gun 0 is the sole one here, and its
  // index is written back to the store.
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    setStore(nullptr);
    own("0", 0);
    store().setInt(keys::kPlayerGunIndex, c.stored);
    GamePlayShopManager& s = levelShop(c.level);
    EXPECT_EQ(s.gunIndex, c.shown);
    EXPECT_EQ(store().getInt(keys::kPlayerGunIndex), c.shown);
    EXPECT_TRUE(s.playerGunModel[static_cast<size_t>(c.shown)]->activeSelf());
    EXPECT_EQ(s.GunnNameTexT->text, c.name);
  }
}

// The tile of the previewed gun, and only that one, wears its ring, and the ring shows round
// the tile (not hidden inside it), in the menu's shop and in a level's gun selection alike.
// The level's gun selection keeps its cards apart on a 16:9 screen and on a wide phone,
// whose canvas is shorter: the stats card under the coin box, the objective between the
// stats and the select button.
TEST_F(ShopTest, TheLevelGunSelectionsCardsDoNotOverlap) {
  // The comparisons are strict, so cards that merely touch do not overlap: spans 0 to 10 and 10 to
  // 20 fail the test 10 < 10.
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    setStore(nullptr);
    own("0", 0);
    // The size is set before the level loads and a frame runs after it, so the rectangles are
    // measured on a layout made for this screen.
    w().screenWidth = width, w().screenHeight = height;
    levelShop(3);
    frames(1);
    const char* cards[] = {"CoinBox", "StatsCard", "ObjectiveCard", "SelectButton", "Header"};
    std::vector<Rect> rects;
    for (const char* name : cards) {
      GameObject* go = w().find(std::string("GunSelectionPanel/") + name);
      ASSERT_NE(go, nullptr) << name;
      rects.push_back(go->getComponent<RectTransform>()->screenRect());
    }
    // Starting j after i compares each pair once and no card with itself: five cards give ten
    // pairs.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(overlap(rects[i], rects[j])) << cards[i] << " and " << cards[j];
  }
}

TEST_F(ShopTest, ThePreviewedGunsTileIsRingedInBothShops) {
  for (bool inLevel : {false, true}) {
    SCOPED_TRACE(inLevel ? "level gun selection" : "main-menu shop");
    setStore(nullptr);
    own("0", 0);
    const std::string panel = inLevel ? "GunSelectionPanel" : "ShopPanel";
    // The menu shop keeps running between picks, so there the ring has to leave the old tile as
    // well as appear on the new one. The picks cover a middle tile and both ends.
    for (int picked : {4, 0, 8}) {
      SCOPED_TRACE("gun " + std::to_string(picked));
      if (inLevel) {
        levelShop(3).GunSelected(picked);
      } else {
        ShopManager& m = menuShop();
        // The tiles must be active in the hierarchy for the checks below, so the shop panel is
        // opened through its button first; the lookup tolerates a button that is not found.
        if (GameObject* open = w().find("ShopButton")) open->getComponent<Button>()->click();
        m.GunSelected(picked);
      }
      frames(1);
      for (int i = 0; i < 9; ++i) {
        GameObject* tile = w().find(panel + "/GunTile" + std::to_string(i));
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->activeInHierarchy());
        Transform* ring = tile->transform().find("Selector");
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->gameObject()->activeInHierarchy(), i == picked) << "tile " << i;
        if (i != picked) continue;
        const Rect t = tile->getComponent<RectTransform>()->screenRect();
        const Rect r = ring->gameObject()->getComponent<RectTransform>()->screenRect();
        // The ring must stick out by more than 2 on all four sides: for a tile whose left edge is
        // at 100, the ring's has to lie below 98.
        EXPECT_LT(r.min.x, t.min.x - 2);
        EXPECT_LT(r.min.y, t.min.y - 2);
        EXPECT_GT(r.max.x, t.max.x + 2);
        EXPECT_GT(r.max.y, t.max.y + 2);
      }
    }
  }
}

TEST_F(ShopTest, WhatTheBuyControlsShowForEachKindOfGun) {
  struct Case {
    int gun;
    bool owned, price, video;
    const char* levelText;  // the in-level shop's localised requirement
  } cases[] = {
      {0, true, false, false, ""},
      {4, false, true, false, "第9关必备  REQUIRED FOR LEVEL 9"},
      {6, false, true, false, "第13关必备  REQUIRED FOR LEVEL 13"},
      {7, false, false, true, "第15关必备  REQUIRED FOR LEVEL 15"},
      {8, false, false, true, "第18关必备  REQUIRED FOR LEVEL 18"},
  };
  // One shop serves all the cases, so each selection must also undo the controls of the one
  // before: going from gun 6 to gun 7 hides the price and shows the video button.
  own("0", 0);
  GamePlayShopManager& s = levelShop(3);
  for (const Case& c : cases) {
    SCOPED_TRACE("gun " + std::to_string(c.gun));
    s.GunSelected(c.gun);
    EXPECT_EQ(s.NextBtn->gameObject()->activeSelf(), c.owned);
    EXPECT_EQ(s.Locked->activeSelf(), !c.owned);
    EXPECT_EQ(s.gunPriceImage->activeSelf(), c.price);
    EXPECT_EQ(s.gunVideoButton->activeSelf(), c.video);
    EXPECT_EQ(s.GunRequireText->gameObject()->activeSelf(), !c.owned);
    // The text is compared just for guns not owned, because for an owned gun the label is hidden
    // and its old content does not matter.
    if (!c.owned) EXPECT_EQ(s.GunRequireText->text, c.levelText);
  }
}

TEST_F(ShopTest, StatBarsGlideOnGameTimeTowardsTheGunsStats) {
  ShopManager& s = menuShop();
  s.GunSelected(7);  // scope 95, damage 90
  // Read after the selection and before any frame, so it is the bar's starting point; selecting
  // sets the goal and the frames do the moving.
  const float before = s.scope->fillAmount();
  frames(1);
  // One sixtieth of a second closes 3/60 of the remaining distance.
  EXPECT_NEAR(s.scope->fillAmount(), before + (0.95f - before) * 0.05f, 1e-4f);
  // Four seconds are about 240 frames, and 0.95 to the power 240 leaves well under a thousandth of
  // the distance, far inside the 0.01 tolerance.
  seconds(4);
  EXPECT_NEAR(s.scope->fillAmount(), 0.95f, 0.01f);
  EXPECT_NEAR(s.damage->fillAmount(), 0.90f, 0.01f);
  w().setTimeScale(0);
  // The goal is now 0.15, but with the time scale at 0 no game time passes, so the bar must stay
  // near 0.95 however many frames run.
  s.GunSelected(5);  // scope 15
  frames(30);
  EXPECT_NEAR(s.scope->fillAmount(), 0.95f, 0.01f);
}

TEST_F(ShopTest, TheCelebrationSlidesInThenGrowsTheGun) {
  own("0", 5000);
  GamePlayShopManager& s = levelShop(3);
  s.GunSelected(2);
  s.Buy();
  BuyPanel& b = *s.buyPanel_Script;
  GamPlayShop& g = *b.GamePlayShop_Script;
  frames(2);
  EXPECT_FALSE(on(b.MainGunsModels));
  EXPECT_FALSE(g.enabled());
  // The order matters: the panel slides to its target first, and the script that grows the gun is
  // enabled only then. It was still off after two frames, and 1.1 seconds later the gun and its
  // sparkle are at full size.
  seconds(0.55);
  EXPECT_NEAR(b.Panel->transform().position().y, b.TargetPos->transform().position().y, 0.5f);
  EXPECT_TRUE(g.enabled());
  seconds(1.1);
  EXPECT_FLOAT_EQ(g.Gun->transform().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(g.Sparkle->transform().localScale.x, 1.0f);
  // The celebration's own Select starts play.
  w().find("GunSelection/BuyPanel/Panel/SelectButton")->getComponent<Button>()->click();
  EXPECT_TRUE(hud().isStart);
  EXPECT_EQ(GameConstant::playerGunIndex, 2);
}

TEST_F(ShopTest, TheVideoRewardOwnsTheGunWithoutCoins) {
  own("0", 250);
  GamePlayShopManager& s = levelShop(15);
  s.GunSelected(8);
  // With no advert to show, the call must not leave a subscriber waiting, or a later advert's
  // reward could pay for this request.
  s.BuyGun();  // no advert is ready here: nothing happens
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
  HandAdsScope sdk(w());
  ReportCounter reports;
  s.BuyGun();
  sdk->finish(true);
  EXPECT_EQ(store().getInt("Gun08"), 1);
  EXPECT_EQ(store().getString(keys::kUnlockGuns), "08");
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 250);
  EXPECT_EQ(GameConstant::playerGunIndex, 8);
  // Unlike a purchase with coins, the reward opens no celebration: the gun selection stays up with
  // the gun ready to take.
  EXPECT_FALSE(s.buyPanel_Script->enabled());
  EXPECT_TRUE(on(s.GunSelectionPanel));
  EXPECT_TRUE(s.NextBtn->gameObject()->activeSelf());
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
  EXPECT_EQ(reports.reports(), 1);
}

// Each advert pays the gun it was shown for, once: adverts closed or failed before their
// reward (for this gun or another) leave nothing behind for the one watched.
TEST_F(ShopTest, AnAdvertPaysOnlyTheGunItWasShownFor) {
  struct Case {
    const char* what;
    int skippedGun;
    HandAds::End skipped;
  };
  const Case cases[] = {{"same gun, closed five times", 8, HandAds::End::Closed},
                        {"another gun, closed", 7, HandAds::End::Closed},
                        {"another gun, failed to play", 7, HandAds::End::Failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own("0", 250);
    // The cases share one store and own("0") clears no flags, so without these resets gun 8 would
    // still be owned from the case before.
    store().setInt("Gun07", 0);
    store().setInt("Gun08", 0);
    GamePlayShopManager& s = levelShop(15);
    HandAdsScope sdk(w());
    ReportCounter reports;
    for (int i = 0; i < 5; ++i) {
      s.GunSelected(c.skippedGun);
      s.BuyGun();
      sdk->finish(c.skipped);
    }
    s.GunSelected(8);
    s.BuyGun();
    sdk->finish(true);
    // Were the five unrewarded requests still pending, this reward would pay them too and the list
    // would hold further digits, such as a 7 or repeated 8s. The single report shows the same for
    // the reporting.
    EXPECT_EQ(store().getString(keys::kUnlockGuns), "08");
    EXPECT_EQ(store().getInt("Gun07"), 0);
    EXPECT_EQ(reports.reports(), 1);
  }
}

// The older selector: coins equal to the worth are not enough, a purchase lists the index.
TEST_F(ShopTest, TheOlderSelectorNeedsMoreThanTheWorth) {
  w().loadScene("MainMenu 1");
  frames(1);
  GameObject* holder = w().createObject("GunSelection");
  GunSelection* sel = holder->addComponent<GunSelection>();
  // The selector takes its guns from its child objects in order, so they are created before the
  // frame that starts it. Index i is worth 100 * (i + 1), which makes gun 1 worth 200.
  for (int i = 0; i < 3; ++i) {
    GameObject* m = w().createObject("Model" + std::to_string(i), &holder->transform());
    m->addComponent<ModelSpecs>()->Worth = 100 * (i + 1);
  }
  frames(1);
  EXPECT_EQ(store().getString(keys::kLockedGuns), "0");
  store().setInt(keys::kTotalCoins, 200);
  sel->Buydog(1);  // worth 200
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 200);
  EXPECT_FALSE(holder->transform().child(0)->gameObject()->activeSelf());
  store().setInt(keys::kTotalCoins, 201);
  sel->Buydog(1);
  // 201 is the smallest balance that buys a gun worth 200, and 1 coin remains. Despite its key's
  // name, the list checked next gains the index just bought, going from "0" to "0,1".
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 1);
  EXPECT_EQ(store().getString(keys::kLockedGuns), "0,1");
  EXPECT_EQ(store().getInt(keys::kGunSelected2), 1);
  sel->NameSelection("Magnum");
  EXPECT_EQ(store().getString(keys::kGunName), "Magnum");
}

}  // namespace

// The one gun table against what a player meets: the shop's name and price labels, the
// rounds each gun holds in a level, how it is obtained, and the new-gun pop-up's name.
TEST_F(ShopTest, EveryScreenAndLevelShowsTheOneGunTable) {
  struct Row {
    const char* name;
    int32_t price;
    int magazine, reserve;
    guns::Obtained obtained;
  };
  // Written out by hand in gun order rather than read from the table, so an accidental change
  // there fails here; an intended one has to be made in both places.
  const Row rows[guns::kGunCount] = {
      {"Pistol", 0, 12, 72, guns::Obtained::FirstStart},     {"Magnum", 300, 6, 48, guns::Obtained::Coins},
      {"PDR", 500, 30, 180, guns::Obtained::Coins},          {"Carbine", 700, 20, 120, guns::Obtained::Coins},
      {"QK Rifle", 800, 10, 60, guns::Obtained::Coins},      {"Shotgun", 900, 8, 48, guns::Obtained::Coins},
      {"CQ Rifle", 1000, 30, 180, guns::Obtained::Coins},    {"Sniper", 1500, 5, 40, guns::Obtained::Video},
      {"Machine Gun", 2000, 50, 250, guns::Obtained::Video},
  };
  own("012345678", 0);
  for (int i = 0; i < guns::kGunCount; ++i) {
    const Row& r = rows[i];
    const guns::GunEntry& g = guns::kGuns[static_cast<size_t>(i)];
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(g.name, r.name);
    EXPECT_EQ(g.price, r.price);
    EXPECT_EQ(g.ammo.magazine, r.magazine);
    EXPECT_EQ(g.ammo.reserve, r.reserve);
    EXPECT_EQ(g.obtained, r.obtained);
    EXPECT_EQ(guns::byVideo(i), r.obtained == guns::Obtained::Video);

    GamePlayShopManager& s = levelShop(3);
    // Setting the index and redrawing shows the gun without a selection, so name and price are
    // checked even for guns 7 and 8, which are not sold for coins.
    s.gunIndex = i;
    s.GunPrewieu();
    EXPECT_EQ(s.GunnNameTexT->text, r.name);
    EXPECT_EQ(s.GunPrice->text, std::to_string(r.price));
    ShopManager& m = menuShop();
    m.gunIndex = i;
    m.GunPrewieu();
    EXPECT_EQ(m.GunNameText->text, r.name);
    EXPECT_EQ(m.GunPrice->text, std::to_string(r.price));

    GameConstant::playerGunIndex = i;
    loadLevel(3);
    startPlay();
    frames(2);
    // playerGuns is indexed by gun number, like the table. The rounds are read after play has
    // started and two frames have run, before any shot could lower them.
    const genericShooter* shooter = GunManager::_instance->playerGuns[static_cast<size_t>(i)]->getComponent<genericShooter>();
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(shooter->currentammo, r.magazine);
    EXPECT_EQ(shooter->ammo, r.reserve);
  }
  // Level 1's win offers gun 1 by the table's name.
  for (int i = 1; i < guns::kGunCount; ++i) store().setInt(keys::gunOwnedKey(i), 0);
  // own("0") does not clear flags, so the loop above first takes back guns 1 to 8; the win is then
  // checked with gun 1 not owned.
  own("0", 0);
  loadLevel(1);
  winLevel(1);
  ASSERT_TRUE(on(gm().NewGun_PopUp));
  bool named = false;
  // Searches all texts under the pop-up, so the check does not depend on which label carries the
  // name.
  for (const Text* t : gm().NewGun_PopUp->getComponentsInChildren<Text>()) named = named || t->text == rows[1].name;
  EXPECT_TRUE(named);
}

namespace {

// The prices against the ladder: a player who wins each level once with no stray shots, and
// buys each gun when the in-level shop first shows it, can afford it there. (Guns 7 and 8
// come by video.)
TEST(GunEconomy, EachGunIsAffordableWhereTheLadderFirstOffersIt) {
  setStore(nullptr);  // a fresh store: in one process, earlier tests may own guns
  auto points = [](Species s) {
    switch (s) {
      case Species::Duck:
        return 30;
      case Species::Eagle:
        return 50;
      case Species::Deer:
        return 70;
      case Species::Bear:
        return 80;
    }
    return 0;
  };
  int32_t coins = 0;
  for (int level = 0; level < 20; ++level) {
    // Levels count from 0 here and from 1 for the player, hence the level + 1 in the trace.
    const int gun = guns::levelGun(level);
    // The ownership test makes each gun a single purchase, even if several levels ask for it.
    if (gun >= 1 && gun <= 6 && !guns::owned(gun)) {
      SCOPED_TRACE("gun " + std::to_string(gun) + " at level " + std::to_string(level + 1));
      // The price is checked before this level's kills are added, so the coins must come from
      // earlier levels alone.
      EXPECT_GE(coins, guns::kGuns[static_cast<size_t>(gun)].price);
      coins -= guns::kGuns[static_cast<size_t>(gun)].price;
      store().setInt(keys::gunOwnedKey(gun), 1);
    }
    // A goal pays its count times the species' points, so four ducks bring 4 * 30 = 120 coins.
    for (const catalogue::KillGoal& g : ws::ladder::kMain.entry(level)->goals) coins += g.count * points(g.species);
  }
  // The six prices, 300 + 500 + 700 + 800 + 900 + 1000, make 4200, which leaves 5030. A gun the
  // ladder never offered would leave more, so this also proves that all six were bought.
  EXPECT_EQ(coins, 9230 - 4200);  // what the ladder banks, less guns 1 to 6
}

}  // namespace
