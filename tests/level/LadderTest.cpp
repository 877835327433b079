/*
 * Checks the fixed data of the two ladders, how main-ladder levels map to looks, and what a win
 * writes to the store. Level numbers overlap: the main ladder holds 0 to 19 and winter 0 to 24, so
 * a number means little without its ladder. Progress for both sits in one store, kept apart by key
 * names, which is why the last test also reads the keys of the ladder that was not played.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/HuntingGround.h"
#include "level/Ladder.h"
#include "platform/store/Store.h"
#include "scenery/CameraNearFar.h"

using namespace ws;

TEST(Ladder, TheTwoLaddersHaveTheirSizesScenesAndKeys) {
  EXPECT_EQ(ladder::kMain.levelCount(), 20);
  EXPECT_EQ(ladder::kWinter.levelCount(), 25);
  EXPECT_STREQ(ladder::kMain.keys.levelNumber, "Level_Number");
  EXPECT_STREQ(ladder::kMain.keys.levelUnlock, "Level_Unlock");
  EXPECT_STREQ(ladder::kMain.keys.currentLevel, "Current_Level");
  EXPECT_STREQ(ladder::kWinter.keys.levelNumber, "WinterLevel_Number");
  EXPECT_STREQ(ladder::kWinter.keys.levelUnlock, "WinterLevel_Unlock");
  EXPECT_STREQ(ladder::kWinter.keys.currentLevel, "WinterCurrent_Level");
  for (int l : {0, 12, 24}) {
    EXPECT_STREQ(ladder::kWinter.sceneOf(l), "Fowlfieldwinter") << l;
    EXPECT_EQ(ladder::kWinter.sceneryOf(l), ladder::Scenery::None) << l;
  }
  struct Case {
    int level;
    bool inMain, inWinter;
  };
  // Both sides of each end are tried: 19 and 20 for the main ladder, 24 and 25 for winter. Level
  // 20 is past the end of one and inside the other.
  for (const Case& c : {Case{-1, false, false}, Case{0, true, true}, Case{19, true, true}, Case{20, false, true},
                        Case{24, false, true}, Case{25, false, false}}) {
    EXPECT_EQ(ladder::kMain.contains(c.level), c.inMain) << c.level;
    EXPECT_EQ(ladder::kWinter.contains(c.level), c.inWinter) << c.level;
    EXPECT_EQ(ladder::kMain.level(c.level) != nullptr, c.inMain) << c.level;
  }
  // Levels count from 0, so the last is levelCount() - 1: 19 of 20, and 24 of 25.
  EXPECT_TRUE(ladder::kMain.endsLadder(19));
  EXPECT_FALSE(ladder::kMain.endsLadder(18));
  EXPECT_TRUE(ladder::kWinter.endsLadder(24));
  EXPECT_FALSE(ladder::kWinter.endsLadder(23));
  EXPECT_EQ(ladder::kWinter.entry(0), nullptr);  // no winter catalogue yet
  EXPECT_NE(ladder::kMain.entry(19), nullptr);
  EXPECT_EQ(ladder::kMain.entry(20), nullptr);
}

// The sky look, the far clip and the scenery scene all read the one per-level table.
TEST(Ladder, SceneryReadersAgreeLevelByLevel) {
  using content::Look;
  struct Case {
    int level;
    Look look;
    bool desert;
  };
  // The rows are the first and last level of each run of one scenery, such as 3 and 6 for a desert
  // run, so a boundary moved by one fails here. Outside the ladder the look falls back to the
  // jungle.
  const Case cases[] = {{0, Look::Jungle, false},  {2, Look::Jungle, false}, {3, Look::Desert, true},   {6, Look::Desert, true},
                        {7, Look::Snow, false},    {9, Look::Snow, false},   {10, Look::Jungle, false}, {12, Look::Jungle, false},
                        {13, Look::Snow, false},   {15, Look::Snow, false},  {16, Look::Desert, true},  {19, Look::Desert, true},
                        {-1, Look::Jungle, false}, {20, Look::Jungle, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(scenes::lookForLevel(c.level), c.look) << "level " << c.level;
    EXPECT_EQ(CameraNearFar::isDesertLevel(ladder::kMain, c.level), c.desert) << "level " << c.level;
  }
}

TEST(Ladder, WinsAndNextWriteOnlyTheirOwnLaddersKeys) {
  struct Case {
    const ladder::Ladder* ladder;
    int level, unlockBefore, unlockAfter;
  };
  // A win at the stored unlock raises it by one. Winning the last level therefore stores 20 or 25,
  // a number that is no longer a level of that ladder.
  const Case cases[] = {
      {&ladder::kMain, 3, 3, 4},    {&ladder::kMain, 2, 3, 3},  // a replay opens nothing
      {&ladder::kMain, 19, 19, 20}, {&ladder::kWinter, 24, 24, 25}, {&ladder::kWinter, 5, 9, 9},
  };
  for (const Case& c : cases) {
    // Each case needs a new store, or the zero checks on the other ladder's keys would see an
    // earlier case's writes.
    setStore(nullptr);
    const ladder::Ladder& other = c.ladder == &ladder::kMain ? ladder::kWinter : ladder::kMain;
    store().setInt(c.ladder->keys.levelUnlock, c.unlockBefore);
    c.ladder->recordWin(c.level);
    EXPECT_EQ(store().getInt(c.ladder->keys.levelUnlock), c.unlockAfter) << c.ladder->name << " " << c.level;
    c.ladder->keepUnlockAsCurrent();
    EXPECT_EQ(store().getInt(c.ladder->keys.currentLevel), c.unlockAfter) << c.ladder->name;
    EXPECT_EQ(store().getInt(other.keys.levelUnlock), 0) << c.ladder->name;
    EXPECT_EQ(store().getInt(other.keys.currentLevel), 0) << c.ladder->name;
  }
}
