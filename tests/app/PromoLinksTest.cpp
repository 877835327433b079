// The cross-promotion buttons follow the link settings: only set pages get a button, each
// with its title and icon or the defaults, and an icon file that is no small PNG is left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/scenes/PromoLinks.h"
#include "platform/app/Settings.h"
#include "platform/render/ImageIo.h"
#include "platform/render/Sprites.h"

using namespace ws;
using ws::scenes::PromoLink;

namespace {

// Settings and sprites are shared by the whole process, so the fixture undoes both after each
// test. The process id in the directory name keeps test processes running at the same time out of
// each other's files.
class PromoLinksTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ws_promo_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override {
    for (const char* k :
         {"links.promo_a", "links.promo_b", "links.promo_c", "links.promo_a_title", "links.promo_a_icon", "links.promo_c_icon"})
      settings().set(k, "");
    Sprites::remove("PromoIconA");
    Sprites::remove("PromoIconC");
    std::filesystem::remove_all(dir);
  }
  // Writes a square PNG with the given side in pixels and returns its path, ready to be used as a
  // setting.
  std::string png(const char* name, int side) {
    const std::string path = (dir / name).string();
    ImageData img("x", side, side);
    writePng(img, path);
    return path;
  }
};

// Page b stays unset, so the list closes up and c comes at index 1, in the order a, c. Link a has
// a title but no icon and c has no title, so both defaults are covered.
TEST_F(PromoLinksTest, OnlySetPagesGetAButtonWithTheirTitleOrTheDefaults) {
  EXPECT_TRUE(scenes::promoLinks().empty());
  settings().set("links.promo_a", "https://store.example/a");
  settings().set("links.promo_a_title", "林间小鸟 Forest Birds");
  settings().set("links.promo_c", "https://store.example/c");
  const std::vector<PromoLink> links = scenes::promoLinks();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].operation, "CrossPromoA");
  EXPECT_EQ(links[0].title, "林间小鸟 Forest Birds");
  EXPECT_EQ(links[0].icon, "IconPlay");
  EXPECT_EQ(links[1].operation, "CrossPromoC");
  EXPECT_EQ(links[1].title, "推荐游戏\nTRY THIS GAME");
}

TEST_F(PromoLinksTest, AnIconFileBecomesTheButtonsPictureAndABadOneTheDefault) {
  struct Case {
    const char* what;
    std::string path;
    const char* icon;
  };
  std::ofstream(dir / "notes.png") << "not a picture";
  // The files are written while this table is being built, so they exist before the loop. The last
  // row names a file that is never created.
  const Case cases[] = {
      {"a small PNG", png("ok.png", 64), "PromoIconA"},
      {"too big a picture", png("big.png", 600), "IconPlay"},
      {"not a PNG", (dir / "notes.png").string(), "IconPlay"},
      {"no such file", (dir / "none.png").string(), "IconPlay"},
  };
  settings().set("links.promo_a", "https://store.example/a");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case registers this sprite. Without the removal it would still be there for the
    // bad files, and the check on Sprites::has below would fail for them.
    Sprites::remove("PromoIconA");
    settings().set("links.promo_a_icon", c.path);
    const std::vector<PromoLink> links = scenes::promoLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].icon, c.icon);
    // A refused file must leave no sprite behind, besides giving the default icon.
    EXPECT_EQ(Sprites::has("PromoIconA"), std::string(c.icon) == "PromoIconA");
  }
}

}  // namespace
