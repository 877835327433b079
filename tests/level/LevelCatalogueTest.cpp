/*
 * Checks the level tables from the rules to what the player reads: the win test, the board's
 * titles, rows and counts, the objective text, and the scenery and hunting scene of a level. These
 * must agree with each other, so changing a goal means changing the win cases, the objective and
 * often the board counts together. Levels are numbered from 0, and numbers outside 0 to 19 are
 * tried to pin down the fallback: no win, no entry, a count of -1, no scenery row.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/LevelCatalogue.h"
#include "level/LevelScenery.h"

using namespace ws;
using namespace ws::catalogue;

TEST(LevelCatalogue, WinTestsFollowTheBoard) {
  struct Case {
    int level;
    Kills kills;
    bool won;
  };
  // Kills are listed as duck, eagle, deer, bear. A surplus of one species does not make up for
  // another: level 0 wants 2 ducks and 2 eagles, so 3 and 1 fail although the sum is the same.
  // Some goals are exact, so one kill too many also fails, as with 21 ducks on level 17. Levels -1
  // and 20 cannot be won with any of these tallies.
  const Case cases[] = {
      {0, {2, 2, 0, 0}, true},
      {0, {3, 1, 0, 0}, false},      {1, {4, 0, 0, 1}, true},       {3, {6, 0, 1, 0}, false},
      {3, {6, 0, 2, 0}, true},       {5, {8, 0, 2, 0}, true},
      {10, {13, 0, 0, 1}, true},     {10, {20, 0, 0, 2}, false},  // exactly one bear
      {11, {6, 6, 0, 0}, true},
      {11, {6, 5, 0, 0}, false},     {12, {15, 0, 1, 0}, true},     {15, {18, 0, 0, 0}, true},
      {15, {19, 0, 0, 0}, false},  // exactly 18
      {16, {19, 0, 0, 0}, true},     {17, {20, 0, 0, 0}, true},     {17, {21, 0, 0, 0}, false},
      {18, {10, 11, 0, 0}, true},    {19, {22, 0, 0, 0}, true},     {19, {21, 0, 0, 0}, false},
      {-1, {99, 99, 99, 99}, false}, {20, {99, 99, 99, 99}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWon(c.level, c.kills), c.won) << "level " << c.level << " ducks " << c.kills.duck;
}

TEST(LevelCatalogue, TitlesCountUpAndTheBoardKeepsItsTexts) {
  for (int l = 0; l < kLevelCount; ++l) {
    char want[16];
    // Titles count from 1 and pad to two digits: level 0 is 01 and level 19 is 20.
    std::snprintf(want, sizeof want, "水平 %02d", l + 1);
    EXPECT_EQ(std::string(entry(l)->title), want);
  }
  EXPECT_EQ(entry(20), nullptr);
  EXPECT_EQ(entry(-1), nullptr);
  EXPECT_STREQ(entry(19)->row3Name, "KILL IN 30 BULLETS");
  // Level 15 asks for ducks only, so its second row carries the time and has no total.
  EXPECT_STREQ(entry(15)->row2.name, "时间 1:00");
  EXPECT_STREQ(entry(15)->row2.total, "");
}

// The objective tells the player what the win test wants, in Chinese and English, a line a
// species with an empty line between. The board keeps its own texts.
TEST(LevelCatalogue, TheObjectiveAsksForWhatWinsTheLevel) {
  struct Case {
    int level;
    const char* objective;
  };
  const Case cases[] = {
      {0, "* 猎杀 2 只鸭子 KILL 2 DUCKS !\n\n* 猎杀 2 只鹰 KILL 2 EAGLES !"},
      {1, "* 猎杀 4 只鸭子 KILL 4 DUCKS !\n\n* 猎杀 1 只熊 KILL 1 BEAR !"},
      {2, "* 猎杀 2 只鸭子 KILL 2 DUCKS !\n\n* 猎杀 3 只鹰 KILL 3 EAGLES !"},
      {3, "* 猎杀 6 只鸭子 KILL 6 DUCKS !\n\n* 猎杀 2 只鹿 KILL 2 DEER !"},
      {4, "* 猎杀 3 只鸭子 KILL 3 DUCKS !\n\n* 猎杀 4 只鹰 KILL 4 EAGLES !"},
      {5, "* 猎杀 8 只鸭子 KILL 8 DUCKS !\n\n* 猎杀 2 只鹿 KILL 2 DEER !"},
      {6, "* 猎杀 5 只鸭子 KILL 5 DUCKS !\n\n* 猎杀 4 只鹰 KILL 4 EAGLES !"},
      {7, "* 猎杀 10 只鸭子 KILL 10 DUCKS !\n\n* 猎杀 2 只熊 KILL 2 BEARS !"},
      {8, "* 猎杀 5 只鸭子 KILL 5 DUCKS !\n\n* 猎杀 6 只鹰 KILL 6 EAGLES !"},
      {9, "* 猎杀 12 只鸭子 KILL 12 DUCKS !\n\n* 猎杀 2 只鹿 KILL 2 DEER !"},
      // Exactly one bear: a second one and the level can no longer be won.
      {10, "* 猎杀 13 只鸭子 KILL 13 DUCKS !\n\n* 只猎杀 1 只熊 KILL ONLY 1 BEAR !"},
      {11, "* 猎杀 6 只鹰 KILL 6 EAGLES !\n\n* 猎杀 6 只鸭子 KILL 6 DUCKS !"},
      {12, "* 猎杀 15 只鸭子 KILL 15 DUCKS !\n\n* 猎杀 1 只鹿 KILL 1 DEER !"},
      {13, "* 猎杀 16 只鸭子 KILL 16 DUCKS !\n\n* 猎杀 1 只鹿 KILL 1 DEER !"},
      {14, "* 猎杀 9 只鸭子 KILL 9 DUCKS !\n\n* 猎杀 8 只鹰 KILL 8 EAGLES !"},
      // Exactly 18, 19, 20, 22 ducks: the win comes the moment the count gets there.
      {15, "* 猎杀 18 只鸭子 KILL 18 DUCKS !"},
      {16, "* 猎杀 19 只鸭子 KILL 19 DUCKS !"},
      {17, "* 猎杀 20 只鸭子 KILL 20 DUCKS !"},
      {18, "* 猎杀 10 只鸭子 KILL 10 DUCKS !\n\n* 猎杀 11 只鹰 KILL 11 EAGLES !"},
      {19, "* 猎杀 22 只鸭子 KILL 22 DUCKS !"},
  };
  // The entry is dereferenced unchecked, so the cases must stay within levels 0 to 19.
  for (const Case& c : cases) EXPECT_EQ(objectiveText(*entry(c.level)), c.objective) << "level " << c.level;
  EXPECT_STREQ(entry(3)->row2.name, "DEER");
  // The total carries its own separator, ready to follow the count.
  EXPECT_STREQ(entry(3)->row2.total, " / 2");
  EXPECT_STREQ(entry(10)->row2.name, "BEER");
}

TEST(LevelCatalogue, BoardCountsNeverShowMoreThanTheirTotal) {
  EXPECT_EQ(shownCount(0, 1, {1, 0, 0, 0}), 1);
  // Row 1 of level 0 has a total of 2, so 5 ducks show as 2. The cap is for display only and the
  // tally keeps the real number.
  EXPECT_EQ(shownCount(0, 1, {5, 0, 0, 0}), 2);
  // Level 11 counts eagles in row 1 and ducks in row 2.
  EXPECT_EQ(shownCount(11, 1, {1, 4, 0, 0}), 4);
  EXPECT_EQ(shownCount(11, 2, {9, 4, 0, 0}), 6);
  // Three bears show as 1, the row's total, although level 10 allows exactly one: the board alone
  // does not tell that the level is lost.
  EXPECT_EQ(shownCount(10, 2, {0, 0, 0, 3}), 1);
  EXPECT_EQ(shownCount(15, 2, {18, 0, 0, 0}), -1);  // row 2 shows the time only
  // -1 means there is no count to show, here because level 20 has no catalogue entry.
  EXPECT_EQ(shownCount(20, 1, {1, 0, 0, 0}), -1);
}

TEST(LevelScenery, EachLevelHasOneSceneryAndItsHuntingScene) {
  struct Case {
    int level;
    const char* scenery;
    const char* hunting;
  };
  const Case cases[] = {
      {0, "Jungle_Mode", "FowlField"},
      {2, "Jungle_Mode", "FowlField"},
      {3, "Desert_Mode", "FowlField"},
      {6, "Desert_Mode", "FowlField"},
      {7, "Winter_Mode", "Winter_Mode_Scripts"},
      {9, "Winter_Mode", "Winter_Mode_Scripts"},
      {10, "Jungle_Mode", "FowlField"},
      {12, "Jungle_Mode", "FowlField"},
      {13, "Winter_Mode", "Winter_Mode_Scripts"},
      {15, "Winter_Mode", "Winter_Mode_Scripts"},
      {16, "Desert_Mode", "FowlField"},
      {19, "Desert_Mode", "FowlField"},
      {-1, nullptr, "FowlField"},
      {20, nullptr, "FowlField"},
  };
  // A null scenery in a case means that no row may exist. The hunting scene is checked regardless,
  // because a level without a row still gets FowlField. Jungle and desert levels share that scene
  // too, while winter levels have their own.
  for (const Case& c : cases) {
    const scenery::SceneryRow* row = scenery::rowFor(c.level);
    if (c.scenery)
      EXPECT_TRUE(row && std::string(row->scene) == c.scenery) << "level " << c.level;
    else
      EXPECT_EQ(row, nullptr) << "level " << c.level;
    EXPECT_STREQ(scenery::huntingSceneFor(c.level), c.hunting) << "level " << c.level;
  }
  // Every level 0..19 has a scenery.
  for (int l = 0; l < 20; ++l) EXPECT_NE(scenery::rowFor(l), nullptr) << "level " << l;
}
