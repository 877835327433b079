// What the content looks like, rendered offscreen: each scenery from the player's stand with
// animals in view, each creature's clips, and the HUD skin. The tests check that the animals
// stand out from what is behind them; with WS_CONTENT_SHOTS=DIR set they also write the
// pictures there at 1280x720 for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "PrefabFixture.h"
#include "app/Game.h"
#include "content/Skin.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "platform/anim/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageIo.h"
#include "platform/render/Sprites.h"
#include "platform/sdl/Offscreen.h"
#include "platform/store/Store.h"
#include "platform/ui/UiBuilder.h"
#include "progress/StoredKeys.h"

namespace ws::content::test {
namespace {

#define WS_CONTENT_REQUIRE_GL()                                                \
  do {                                                                         \
    std::string why_;                                                          \
    if (!offscreenAvailable(&why_)) GTEST_SKIP() << "no GL context: " << why_; \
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
    const Bird birds[] = {
        {duckPrefab(DuckVariant::Mallard), 40, -9, 10, 90},   {duckPrefab(DuckVariant::Brown), 55, 6, 15, -80},
        {duckPrefab(DuckVariant::White), 34, 10, 7, 120},     {eaglePrefab(), 70, -20, 24, 60},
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

TEST_F(ContentShots, AHuntingLevelWithItsHudOverTheJungle) {
  WS_CONTENT_REQUIRE_GL();
  setStore(nullptr);
  store().setInt(keys::kLevelNumber, 0);
  registerScenes(w());
  w().loadScene("FowlField");
  frames(3);
  ASSERT_EQ(w().loadedScenes().back()->name(), "Jungle_Mode");
  // Skip the intro flight: the hand-over shows the rig, the HUD and the radar.
  w().invokeOperation("SmoothCameraMovement.EnablePlayer", {});
  frames(1);
  // The level's own player camera, lifted onto the stand's boards.
  Camera* cam = Camera::main(w());
  ASSERT_NE(cam, nullptr);
  cam->transform().root()->setPosition(scenes::playerStandPosition());
  cam->transform().setLocalEulerAngles(Vec3(-6, 0, 0));
  frames(1);
  populate(cam->transform());
  frames(5);
  const ImageData img = renderToImage(w(), width(), height());
  ASSERT_GT(img.width, 0);
  save(img, "hud_jungle");
  setStore(nullptr);
}

// Copies a tile into a sheet at (x, y) pixels from the top left.
void blit(ImageData& sheet, const ImageData& tile, int x, int y) {
  for (int r = 0; r < tile.height && y + r < sheet.height; ++r)
    for (int c = 0; c < tile.width && x + c < sheet.width; ++c) std::memcpy(sheet.at(x + c, y + r), tile.at(c, r), 4);
}

TEST_F(ContentShots, EveryCreatureClipVisiblyMovesTheAnimal) {
  WS_CONTENT_REQUIRE_GL();
  loadHunting(Look::Jungle);
  const int tw = 320, th = 240, perClip = 4;
  struct Subject {
    const char* name;
    PrefabRef prefab;
    bool flying;
  };
  const Subject subjects[] = {{"Duck_Mallard", duckPrefab(DuckVariant::Mallard), true},
                              {"Duck_Brown", duckPrefab(DuckVariant::Brown), true},
                              {"Duck_White", duckPrefab(DuckVariant::White), true},
                              {"Eagle", eaglePrefab(), true},
                              {"GroundDuck", groundDuckPrefab(), false},
                              {"Deer", deerPrefab(), false},
                              {"Bear", bearPrefab(), false}};
  // A camera of its own, off to the side of the meadow.
  GameObject* camObj = w().createObject("ShowcaseCamera");
  camObj->tag = "MainCamera";
  Camera* cam = camObj->addComponent<Camera>();
  cam->fieldOfView = 40;
  const Vec3 spot(300, 0, 360);
  const float ground = TerrainCollider::heightUnder(w(), spot).value_or(0.0f);
  for (const Subject& subj : subjects) {
    const auto& clips = [&] {
      for (const CreatureClips& c : creatureClipTable())
        if (std::string(c.creature) == subj.name) return c.clips;
      return std::vector<std::string>{};
    }();
    ImageData sheet("sheet", tw * perClip, th * int(clips.size()));
    for (size_t ci = 0; ci < clips.size(); ++ci) {
      const Vec3 at = spot + Vec3(0, ground + (subj.flying ? 6.0f : 0.0f), 0);
      GameObject* g = w().instantiate(subj.prefab, at, math::euler(0, 120, 0));
      if (Rigidbody* rb = g->getComponent<Rigidbody>()) rb->setIsKinematic(true);
      const float size = subj.name == std::string("Eagle")        ? 9.0f
                         : subj.flying                            ? 6.5f
                         : subj.name == std::string("GroundDuck") ? 3.5f
                                                                  : 6.0f;
      const Vec3 look = g->transform().find("BulletTargetPos")->position();
      camObj->transform().setPosition(look + Vec3(-0.55f, 0.35f, -0.75f) * size);
      camObj->transform().lookAt(look);
      ClipPlayer* player = g->getComponent<ClipPlayer>();
      ASSERT_TRUE(player->play(clips[ci]));
      const float len = player->length(clips[ci]);
      ImageData first;
      int changed = 0;
      for (int k = 0; k < perClip; ++k) {
        // Frames spread over the clip (a looping clip's last frame would equal its first).
        player->state(clips[ci])->time = len * float(k) / float(perClip);
        frames(1, 0.0);
        const ImageData img = renderToImage(w(), tw, th);
        ASSERT_GT(img.width, 0);
        if (k == 0)
          first = img;
        else
          changed = std::max(changed, compareImages(first, img, 20).differing);
        blit(sheet, img, k * tw, int(ci) * th);
      }
      EXPECT_GT(changed, 150) << subj.name << " " << clips[ci] << " hardly moves";
      w().destroy(g);
      frames(1);
    }
    save(sheet, std::string("clips_") + subj.name);
  }
}

TEST_F(ContentShots, TheSkinSpritesAllDraw) {
  WS_CONTENT_REQUIRE_GL();
  loadEmpty();
  GameObject* canvas = uib::canvas(w(), "SkinSheet", 0);
  uib::panel(canvas, "Backdrop", Vec4(0.22f, 0.42f, 0.30f, 1));
  const auto& names = skinSpriteNames();
  const int cols = 9;
  const float rowPitch = 175;  // six rows of sprites and their labels fit the 1080 lines
  for (size_t i = 0; i < names.size(); ++i) {
    const float x = 110 + float(i % cols) * 212, y = -80 - float(i / cols) * rowPitch;
    Image* img = uib::image(canvas, names[i], uib::kTopLeft, Vec2(x, y), Vec2(180, 140), names[i]);
    if (skinSliceBorder(names[i]) > 0) img->type = ImageType::Sliced;
    uib::text(canvas, {.name = names[i] + "_Label",
                       .anchor = uib::kTopLeft,
                       .pos = {x, y - 88},
                       .size = {205, 30},
                       .text = names[i],
                       .fontSize = 20});
  }
  frames(1);
  const ImageData img = renderToImage(w(), 1920, 1080);
  ASSERT_GT(img.width, 0);
  save(img, "skin_sheet");
  // Each sprite puts something on the backdrop at its place; the samples must stay on the image.
  ASSERT_LT(int(80 + float((names.size() - 1) / cols) * rowPitch) + 50, img.height)
      << names.size() << " sprites overflow the sheet";
  int blank = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    const int cx = int(110 + float(i % cols) * 212), cy = int(80 + float(i / cols) * rowPitch);
    int differ = 0;
    for (int dy = -50; dy <= 50; dy += 5)
      for (int dx = -70; dx <= 70; dx += 5) {
        const uint8_t* p = img.at(cx + dx, cy + dy);
        differ += std::abs(p[0] - 56) + std::abs(p[1] - 107) + std::abs(p[2] - 77) > 40;
      }
    if (differ < 8) ++blank;
  }
  EXPECT_EQ(blank, 0);
}

}  // namespace
}  // namespace ws::content::test
