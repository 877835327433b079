// Stored counters at the 32-bit limit stay there: a wrap would turn progress negative
// (and is undefined behaviour in the first place).
#include <gtest/gtest.h>

#include <cstdint>

#include "LevelFixture.h"
#include "level/Ladder.h"
#include "platform/store/Store.h"
#include "winter/WinterLevels.h"

namespace ws {
namespace {

TEST(StoredLimits, AWinAtTheLimitKeepsTheUnlockThere) {
  for (const ladder::Ladder* lad : {&ladder::kMain, &ladder::kWinter}) {
    setStore(nullptr);
    store().setInt(lad->keys.levelUnlock, INT32_MAX);
    lad->recordWin(INT32_MAX);
    EXPECT_EQ(store().getInt(lad->keys.levelUnlock), INT32_MAX) << lad->name;
  }
  setStore(nullptr);
}

TEST(StoredLimits, AWinFromTheCurrentLevelAtTheLimitKeepsTheUnlockThere) {
  setStore(nullptr);
  store().setInt(ladder::kWinter.keys.levelUnlock, INT32_MAX);
  store().setInt(ladder::kWinter.keys.currentLevel, INT32_MAX);
  ladder::kWinter.recordWinFromCurrent(INT32_MAX);
  EXPECT_EQ(store().getInt(ladder::kWinter.keys.levelUnlock), INT32_MAX);
  setStore(nullptr);
}

// A stored winter level outside the ladder is treated as the main ladder treats one: it
// matches no row, so the level shows no caption, no total and no objective.
class StoredWinterLevel : public wstest::LevelTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(StoredWinterLevel, OutsideTheLadderMatchesNothing) {
  const int32_t level = GetParam();
  EXPECT_EQ(winter::caption(level), "");
  EXPECT_EQ(winter::totalText(level), "");
  EXPECT_EQ(winter::objectiveText(level), "");
  store().setInt(keys::kWinterLevelNumber, level);
  w().loadScene("Fowlfieldwinter");
  seconds(2);
  EXPECT_EQ(w().activeSceneName(), "Fowlfieldwinter");
}

INSTANTIATE_TEST_SUITE_P(Values, StoredWinterLevel, ::testing::Values(INT32_MAX, INT32_MIN, -1, 25));

TEST(StoredLimits, WinterCaptionsOfTheLadderCountFromOne) {
  EXPECT_EQ(winter::caption(0), "LEVEL 01");
  EXPECT_EQ(winter::caption(24), "LEVEL 25");
}

}  // namespace
}  // namespace ws
