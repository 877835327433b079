#include <gtest/gtest.h>

#include <string>

#include "level/LevelCatalogue.h"
#include "level/LevelScenery.h"

using namespace ws;
using namespace ws::catalogue;

TEST(LevelCatalogue, WinTestsFollowTheBoardNotTheObjectiveText) {
  struct Case {
    int level;
    Kills kills;
    bool won;
  };
  const Case cases[] = {
      {0, {2, 2, 0, 0}, true},  // the text asks for 3 ducks, the test for 2
      {0, {3, 1, 0, 0}, false},      {1, {4, 0, 0, 1}, true},       {3, {6, 0, 1, 0}, false},  // text says 1 deer, the board 2
      {3, {6, 0, 2, 0}, true},       {5, {8, 0, 2, 0}, true},     // the bear of the text is not needed
      {10, {13, 0, 0, 1}, true},     {10, {20, 0, 0, 2}, false},  // exactly one bear
      {11, {6, 6, 0, 0}, true},                                   // the text asks for 14 eagles
      {11, {6, 5, 0, 0}, false},     {12, {15, 0, 1, 0}, true},     {15, {18, 0, 0, 0}, true},
      {15, {19, 0, 0, 0}, false},  // exactly 18
      {16, {19, 0, 0, 0}, true},     {17, {20, 0, 0, 0}, true},     {17, {21, 0, 0, 0}, false},
      {18, {10, 11, 0, 0}, true},    {19, {22, 0, 0, 0}, true},     {19, {21, 0, 0, 0}, false},
      {-1, {99, 99, 99, 99}, false}, {20, {99, 99, 99, 99}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWon(c.level, c.kills), c.won) << "level " << c.level << " ducks " << c.kills.duck;
}

TEST(LevelCatalogue, TitlesCountUpAndObjectiveLinesAreJoinedByAnEmptyLine) {
  for (int l = 0; l < kLevelCount; ++l) {
    char want[16];
    std::snprintf(want, sizeof want, "水平 %02d", l + 1);
    EXPECT_EQ(std::string(entry(l)->title), want);
  }
  EXPECT_EQ(objectiveText(*entry(0)), "* KILL 3 DUCKS !");
  EXPECT_EQ(objectiveText(*entry(5)), "* KILL 8 DUCKS !\n\n* KILL 1 BEAR !\n\n* KILL 1 DEER !");
  EXPECT_EQ(entry(20), nullptr);
  EXPECT_EQ(entry(-1), nullptr);
  EXPECT_STREQ(entry(19)->row3Name, "KILL IN 30 BULLETS");
  EXPECT_STREQ(entry(15)->row2.name, "时间 1:00");
  EXPECT_STREQ(entry(15)->row2.total, "");
}

TEST(LevelCatalogue, BoardCountsNeverShowMoreThanTheirTotal) {
  EXPECT_EQ(shownCount(0, 1, {1, 0, 0, 0}), 1);
  EXPECT_EQ(shownCount(0, 1, {5, 0, 0, 0}), 2);
  // Level 11 counts eagles in row 1 and ducks in row 2.
  EXPECT_EQ(shownCount(11, 1, {1, 4, 0, 0}), 4);
  EXPECT_EQ(shownCount(11, 2, {9, 4, 0, 0}), 6);
  EXPECT_EQ(shownCount(10, 2, {0, 0, 0, 3}), 1);
  EXPECT_EQ(shownCount(15, 2, {18, 0, 0, 0}), -1);  // row 2 shows the time only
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
