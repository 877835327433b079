/*
 * Checks the jungle and winter level grids for given stored progress, then what a level records
 * when won and how it announces its number. The grid tests write the store first, click through
 * the real menu to the grid, and read its buttons and images back as lists of indices, so that one
 * comparison covers every cell. The store outlives a reload of the menu within a test, so values
 * written for one case are still there for the next. The level tests play real levels, or a scene
 * built by hand, and look at the store, the caption and the voice.
 */
#include <string>
#include <vector>

#include "../level/LevelFixture.h"
#include "MenuFixture.h"
#include "content/Assets.h"
#include "frontend/LevelNumberAnim.h"
#include "frontend/LevelRecord.h"
#include "frontend/LevelSelection.h"
#include "frontend/Level_Number.h"
#include "frontend/SmoothCameraMovement.h"
#include "frontend/WinterLevelSelection.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wstest;

namespace {

class GridTest : public MenuTest {
 protected:
  // Loads the menu afresh on each call, so take the new reference rather than keep one from an
  // earlier call. The 0.6 s lets the modes' intro finish, because click fails on a button that is
  // not interactable yet.
  LevelSelection& jungle() {
    menu();
    click("ModeButton");
    seconds(0.6);
    click("LevelSlectButton");
    return *w().findObjectOfType<LevelSelection>();
  }
  WinterLevelSelection& winter() {
    // Stored level 9 is what makes the winter button clickable. This overwrites whatever level the
    // test stored before.
    store().setInt(keys::kLevelNumber, 9);
    menu();
    click("ModeButton");
    seconds(0.6);
    click("WinterMode");
    return *w().findObjectOfType<WinterLevelSelection>();
  }
  static std::vector<int> open(const std::vector<Handle<Button>>& buttons) {
    std::vector<int> r;
    for (size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i]->interactable) r.push_back(static_cast<int>(i));
    return r;
  }
  // Looks at each image's own active flag, so a hidden parent panel does not change the result.
  static std::vector<int> shown(const std::vector<Handle<Image>>& images) {
    std::vector<int> r;
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]->gameObject()->activeSelf()) r.push_back(static_cast<int>(i));
    return r;
  }
  static std::vector<int> upTo(int last) {
    std::vector<int> r;
    for (int i = 0; i <= last; ++i) r.push_back(i);
    return r;
  }
  // Both ends are included, and a start past the end gives an empty list: range(20, 19) is how a
  // grid without locks is expected.
  static std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
  }
};

}  // namespace

TEST_F(GridTest, JungleGridOpensUpToTheHighestUnlockedLevel) {
  struct Case {
    int unlock;  // -1: never written
    int lastOpen;
  };
  // The unwritten case has to come first, since the store keeps the value of the case before. With
  // 5, cells 0 to 5 are open and 6 to 19 show a lock; 20 and 1000 open no more than the twenty
  // cells there are.
  for (Case c : {Case{-1, 0}, Case{5, 5}, Case{19, 19}, Case{20, 19}, Case{1000, 19}}) {
    if (c.unlock >= 0) store().setInt(keys::kLevelUnlock, c.unlock);
    LevelSelection& g = jungle();
    ASSERT_EQ(g.level.size(), 20u);
    EXPECT_EQ(open(g.level), upTo(c.lastOpen)) << c.unlock;
    EXPECT_EQ(shown(g.lockimage), range(c.lastOpen + 1, 19)) << c.unlock;
  }
}

TEST_F(GridTest, AGridOpenedLevelOpensAtOnceAndNothingLocksAgain) {
  LevelSelection& g = jungle();
  // Written while the grid is showing: one frame is enough for it to pick up the new value,
  // without reloading the menu.
  store().setInt(keys::kLevelUnlock, 3);
  frames(1);
  EXPECT_EQ(open(g.level), upTo(3));
  store().setInt(keys::kLevelUnlock, 1);  // the grid only opens
  frames(1);
  EXPECT_EQ(open(g.level), upTo(3));
  // Shut, the grid no longer follows.
  click("LevelSelectionPanel/BackButton");
  store().setInt(keys::kLevelUnlock, 6);
  frames(2);
  EXPECT_EQ(open(g.level), upTo(3));
}

TEST_F(GridTest, WinterGridMarksClearedAndNewLevels) {
  struct Case {
    int unlock;
    std::vector<int> cleared;
    int fresh;
  };
  // With 3 unlocked, cells 0 to 2 are cleared, 3 is new and 4 to 24 are locked. At 24 the last
  // cell is still the new one; 40 is past the end, so all 25 count as cleared and none is new,
  // written as -1.
  for (const Case& c : {Case{0, {}, 0}, Case{3, {0, 1, 2}, 3}, Case{24, range(0, 23), 24}, Case{40, range(0, 24), -1}}) {
    store().setInt(keys::kWinterLevelUnlock, c.unlock);
    WinterLevelSelection& g = winter();
    ASSERT_EQ(g.level.size(), 25u);
    const int last = std::min(c.unlock, 24);
    EXPECT_EQ(open(g.level), upTo(last)) << c.unlock;
    EXPECT_EQ(shown(g.Winterlockimage), range(last + 1, 24)) << c.unlock;
    EXPECT_EQ(shown(g.WinterClearimage), c.cleared) << c.unlock;
    EXPECT_EQ(shown(g.WinterNewimage), c.fresh < 0 ? std::vector<int>{} : std::vector<int>{c.fresh}) << c.unlock;
  }
}

TEST_F(GridTest, WinterHighlightStartsOnTheStoredLevelAndFollowsClicks) {
  store().setInt(keys::kWinterLevelNumber, 4);
  store().setInt(keys::kWinterLevelUnlock, 6);
  WinterLevelSelection& g = winter();
  EXPECT_EQ(shown(g.WinterSelectorImage), std::vector<int>{4});
  // Called directly and with no frame run after it, so the highlight must move within the call
  // itself.
  g.onbtnclick(1);
  EXPECT_EQ(shown(g.WinterSelectorImage), std::vector<int>{1});
}

TEST_F(GridTest, CellsShowTheBestStarsAndPoints) {
  // Opens cell 3 but gives it no record, so an open level that was never won shows no stars and an
  // empty text rather than "0".
  store().setInt(keys::kLevelUnlock, 3);
  store().setInt(keys::levelStarsKey(0), 3);
  store().setInt(keys::levelBestPointsKey(0), 1250);
  store().setInt(keys::levelStarsKey(1), 1);
  store().setInt(keys::levelBestPointsKey(1), 300);
  store().setInt(keys::levelStarsKey(2), 9);  // damaged: three at most
  LevelSelection& g = jungle();
  auto stars = [&](int level) {
    int n = 0;
    // The comparison adds 1 for each filled star, so empty ones count for nothing.
    for (auto& s : g.recordStars[static_cast<size_t>(level)]) n += s->sprite == "StarFilled";
    return n;
  };
  EXPECT_EQ(stars(0), 3);
  EXPECT_EQ(stars(1), 1);
  EXPECT_EQ(stars(2), 3);
  EXPECT_EQ(stars(3), 0);
  EXPECT_EQ(g.recordPoints[0]->text, "1250");
  EXPECT_EQ(g.recordPoints[1]->text, "300");
  EXPECT_EQ(g.recordPoints[3]->text, "");  // not won yet
}

TEST_F(LevelTest, AWonLevelKeepsItsBestPoints) {
  loadLevel(2);
  winLevel(2);
  const int first = raycastfire::instance->totalhitPoints;
  // Without this, a score of 0 would match the value read for a level that has no record, and the
  // next check would prove nothing.
  ASSERT_GT(first, 0);
  EXPECT_EQ(LevelRecord::bestPoints(2), first);
  EXPECT_EQ(LevelRecord::bestPoints(1), 0);

  // Puts the stored best 500 above the first run, so that an ordinary second win falls short and
  // must leave it alone.
  store().setInt(keys::levelBestPointsKey(2), first + 500);  // a better run before
  loadLevel(2);
  winLevel(2);
  EXPECT_EQ(LevelRecord::bestPoints(2), first + 500);

  loadLevel(4);  // a level not won keeps nothing
  startPlay();
  kill("Duck", 1);
  seconds(3);
  EXPECT_EQ(LevelRecord::bestPoints(4), 0);
}

TEST_F(LevelTest, HandOverShowsTheLevelCaptionAndSpeaksItsNumber) {
  content::registerAssets();
  // Every gun owned, so each level's gun selection can start play.
  store().setInt(keys::kIsFirst, 1);
  store().setString(keys::kUnlockGuns, "012345678");
  for (int g = 0; g < 9; ++g) store().setInt(keys::gunOwnedKey(g), 1);
  // The caption and the clip name count from one while the stored level counts from zero, so 19 is
  // announced as 20. The two cases are the ends of the ladder.
  for (auto [level, caption] : {std::pair{0, "关 1"}, {19, "关 20"}}) {
    loadLevel(level);
    if (level != 0) startPlay();
    Level_Number* ln = w().findObjectOfType<Level_Number>();
    ASSERT_NE(ln, nullptr);
    EXPECT_FALSE(ln->enabled()) << "disabled until the hand-over";
    SmoothCameraMovement* intro = w().findObjectOfType<SmoothCameraMovement>();
    ASSERT_NE(intro, nullptr);
    // Stops after 900 frames, 15 s, so an intro that never hands over fails the next check instead
    // of hanging the test.
    for (int i = 0; i < 900 && !intro->handedOver(); ++i) frames(1);
    ASSERT_TRUE(intro->handedOver()) << level;
    // One more frame lets the newly enabled component set its caption and start the voice.
    frames(1);
    GameObject* text = w().find("LevelCaptionCanvas/LevelNumberText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<Text>()->text, caption);
    AudioSource* voice = w().find("Level_Number")->getComponent<AudioSource>();
    // The build makes the spoken numbers beside the binary.
    ASSERT_NE(voice->clip, nullptr);
    EXPECT_EQ(voice->clip->name, level == 0 ? "level_1" : "level_20");
    EXPECT_TRUE(voice->isPlaying());
    // In with a bounce over a second, then away over the next.
    float peak = 0;
    for (int i = 0; i < 66; ++i) {  // 1.1 s
      frames(1);
      peak = std::max(peak, text->transform().localScale.x);
    }
    // The peak is gathered over every frame because the scale is already shrinking by the end of
    // the loop. It also shows that the bounce does not overshoot full size by more than 0.01.
    EXPECT_NEAR(peak, 1.0f, 0.01f);
    EXPECT_LT(text->transform().localScale.x, peak);  // on its way out
    seconds(1.0);
    EXPECT_NEAR(text->transform().localScale.x, 0.0f, 1e-3f);
  }
}

TEST_F(LevelTest, ACaptionOutsideTheLadderIsLeftAsItIs) {
  // A bare scene with only the caption, its text and its voice, so nothing else can write the
  // text.
  w().registerScene("Caption", [](World& w, Scene&) {
    Level_Number* ln = w.createObject("Level_Number")->addComponent<Level_Number>();
    ln->Level_Number_Text = uib::text(uib::canvas(w, "C"), {.name = "Caption", .text = "scene text"});
    ln->LevelNum_AudioSource = ln->gameObject()->addComponent<AudioSource>();
    ln->LevelNum_Clip.assign(20, AudioClipRef());
  });
  // Twenty clips make 0 to 19 the valid levels, so -1 and 20 are the nearest values outside on
  // either side.
  for (int n : {-1, 20, 25}) {
    store().setInt(keys::kLevelNumber, n);
    w().loadScene("Caption");
    frames(2);
    EXPECT_EQ(w().find("Caption")->getComponent<Text>()->text, "scene text") << n;
    EXPECT_FALSE(w().find("Level_Number")->getComponent<AudioSource>()->isPlaying()) << n;
  }
}
