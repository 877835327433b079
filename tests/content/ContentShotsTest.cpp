// What the content looks like, rendered offscreen: each scenery from the player's stand with
// animals in view, each creature's clips, and the HUD skin. The tests check that the animals
// stand out from what is behind them; with WS_CONTENT_SHOTS=DIR set they also write the
// pictures there at 1280x720 for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/Skin.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "platform/anim/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageIo.h"
#include "platform/render/Sprites.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/UiBuilder.h"
#include "PrefabFixture.h"

namespace ws::content::test {
namespace {

#define WS_CONTENT_REQUIRE_GL()                                                   \
  do {                                                                            \
    std::string why_;                                                             \
    if (!offscreenAvailable(&why_)) GTEST_SKIP() << "no GL context: " << why_;   \
  } while (0)

const char* shotsDir() { return std::getenv("WS_CONTENT_SHOTS"); }

void save(const ImageData& img, const std::string& name) {
  if (const char* dir = shotsDir()) {
    std::filesystem::create_directories(dir);
    writePng(img, std::string(dir) + "/" + name + ".png");
  }
}

class ContentShots : public ContentWorld {
 protected:
  int width() const { return shotsDir() ? 1280 : 320; }
  int height() const { return shotsDir() ? 720 : 180; }

  // Animals in front of the stand: a flock up in the sky and the ground game on the meadow.
  void populate(Transform& eye) {
    const Vec3 at = eye.position();
    const Vec3 fwd = eye.forward();
    const Vec3 right = eye.right();
    struct Bird {
      PrefabRef prefab;
      float ahead, side, up, yaw;
    };
    const Bird birds[] = {{duckPrefab(DuckVariant::Mallard), 40, -9, 10, 90},  {duckPrefab(DuckVariant::Brown), 55, 6, 15, -80},
                          {duckPrefab(DuckVariant::White), 34, 10, 7, 120},    {eaglePrefab(), 70, -20, 24, 60},
                          {duckPrefab(DuckVariant::Mallard), 80, 18, 20, -100}, {duckPrefab(DuckVariant::Brown), 48, -2, 19, 100}};
    int i = 0;
    for (const Bird& b : birds) {
      GameObject* g = w().instantiate(b.prefab, at + fwd * b.ahead + right * b.side + Vec3(0, b.up, 0), math::euler(0, b.yaw, 0));
      // Different wing phases, as a real flock has.
      if (auto* cp = g->getComponent<ClipPlayer>()) cp->play("fly");
      frames(7 + i++ * 3);
    }
    const auto ground = [&](PrefabRef p, float ahead, float side, float yaw, const char* clip) {
      Vec3 pos = at + fwd * ahead + right * side;
      pos.y = TerrainCollider::heightUnder(w(), pos).value_or(0.0f);
      GameObject* g = w().instantiate(p, pos, math::euler(0, yaw, 0));
      g->getComponent<ClipPlayer>()->play(clip);
      return g;
    };
    ground(deerPrefab(), 34, -7, 60, "eat");
    ground(bearPrefab(), 46, 9, -110, "walk");
    ground(groundDuckPrefab(), 22, 4, 200, "idle");
  }
};

TEST_F(ContentShots, EachSceneryFromTheStandShowsItsAnimalsAgainstTheSky) {
  WS_CONTENT_REQUIRE_GL();
  for (Look look : {Look::Jungle, Look::Desert, Look::Snow}) {
    loadHunting(look);
    GameObject* player = placePlayer();
    Transform* eye = player->transform().find("ViewRig/MainCamera");
    ASSERT_NE(eye, nullptr);
    eye->setLocalEulerAngles(Vec3(-8, 0, 0));  // a little up, where the birds fly
    frames(2);
    const ImageData empty = renderToImage(w(), width(), height());
    populate(*eye);
    frames(10);
    const ImageData full = renderToImage(w(), width(), height());
    save(full, std::string("scenery_") + lookName(look));
    ASSERT_GT(full.width, 0);
    const ImageDiff d = compareImages(empty, full, 24);
    // The animals cover a visible share of the frame and differ clearly from the background.
    EXPECT_GT(d.differing, full.width * full.height / 400) << lookName(look);
    loadEmpty();
  }
}

}  // namespace
}  // namespace ws::content::test
