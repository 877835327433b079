// Stored counters at the 32-bit limit stay there: a wrap would turn progress negative
// (and is undefined behaviour in the first place).
#include <gtest/gtest.h>

#include <cstdint>

#include "level/Ladder.h"
#include "platform/store/Store.h"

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

}  // namespace
}  // namespace ws
