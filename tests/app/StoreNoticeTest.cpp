// A save that cannot be written is played from a copy of what it holds, and the player is
// told so on screen; a save that works says nothing.
#include <gtest/gtest.h>

#include "../store/StoreTestSupport.h"
#include "app/Game.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"

namespace ws {
namespace {

TEST(StoreNotice, ACopiedSaveSaysProgressIsNotBeingSaved) {
  testing::ScratchDir dir;
  GameOptions o;
  o.headless = true;
  o.dataDir = dir.path();
  {
    Game first(o);
    store().setInt("TotalCoins", 4321);
    first.world().frame(0);
    EXPECT_FALSE(store().readOnlyCopy());
    EXPECT_EQ(first.world().find("StoreNotice"), nullptr);
    // A second game on the same data: it plays from the first one's progress, saving nothing.
    auto second = openSqliteStore(dir / "progress.db");
    EXPECT_TRUE(second->readOnlyCopy());
    EXPECT_EQ(second->getInt("TotalCoins"), 4321);
  }
  setStore(nullptr);  // the first game's store lets the data go
  // The same data directory held by another game when this one starts.
  auto holder = openSqliteStore(dir / "progress.db");
  ASSERT_FALSE(holder->readOnlyCopy());
  Game copy(o);
  copy.world().frame(0);
  EXPECT_TRUE(store().readOnlyCopy());
  EXPECT_EQ(store().getInt("TotalCoins"), 4321);
  GameObject* notice = copy.world().find("StoreNotice/Band/NoticeText");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(uiTextOf(notice), "进度未保存  PROGRESS IS NOT BEING SAVED");
  setStore(nullptr);
}

}  // namespace
}  // namespace ws
