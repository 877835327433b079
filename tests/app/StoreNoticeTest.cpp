// A save that cannot be written is played from a copy of what it holds, and the player is
// told so on screen; a save that works says nothing.
#include <gtest/gtest.h>

#include "../store/StoreTestSupport.h"
#include "app/Game.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/SceneNames.h"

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

// The notice is up while the menu first shows: it hides none of the menu's buttons, on a
// 16:9 screen and on a wide phone.
TEST(StoreNotice, TheNoticeCoversNoneOfTheMenu) {
  testing::ScratchDir dir;
  GameOptions o;
  o.headless = true;
  o.dataDir = dir.path();
  auto holder = openSqliteStore(dir / "progress.db");
  Game copy(o);
  World& w = copy.world();
  ASSERT_TRUE(store().readOnlyCopy());
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    w.screenWidth = width, w.screenHeight = height;
    w.loadScene(scenenames::kMainMenu);
    for (int i = 0; i < 3; ++i) w.frame(1.0 / 60.0);
    GameObject* band = w.find("StoreNotice/Band");
    ASSERT_NE(band, nullptr);
    const Rect b = band->getComponent<RectTransform>()->screenRect();
    int checked = 0;
    w.forEachObject([&](GameObject* go) {
      if (go->isDestroyed() || !go->activeInHierarchy() || go == band) return;
      RectTransform* r = go->getComponent<RectTransform>();
      if (!r || !go->getComponent<Selectable>()) return;
      ++checked;
      EXPECT_FALSE(overlap(b, r->screenRect())) << go->path();
    });
    EXPECT_GT(checked, 4);
  }
  setStore(nullptr);
}

}  // namespace
}  // namespace ws
