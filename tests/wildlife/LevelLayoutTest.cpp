// Level design: each level's birds fly in a box in front of the player's spot, its ground
// game walks where it can be reached, and the scenery leaves the view open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../content/PrefabFixture.h"
#include "app/scenes/Animals.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/LayerTable.h"
#include "content/prefabs/PlayerRig.h"
#include "level/BirdSpawner.h"
#include "level/Ladder.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

using namespace ws;
using namespace ws::scenes;

namespace ws::content::test {
namespace {

constexpr float kMargin = 10.0f;  // the least room between a spawn and a wall

// The spawn rows of a level, from the spawn director's own table.
std::vector<BirdSpawner::Spawn> spawnsOf(int level) {
  const BirdSpawner::LevelRow& row = BirdSpawner::kLevels[size_t(level)];
  std::vector<BirdSpawner::Spawn> out;
  if (row.wave >= 0) {
    const BirdSpawner::Wave& w = BirdSpawner::kWaves[size_t(row.wave)];
    out.assign(w.spawns.begin(), w.spawns.begin() + w.count);
  } else {
    out.assign(row.spawns.begin(), row.spawns.begin() + row.count);
  }
  return out;
}

bool inLake(Vec2 p, float slack) {
  const HeightField& f = cache::huntingGround();
  return glm::length(p - f.lakeCentre) < f.lakeRadius * slack;
}

class LevelLayouts : public ::testing::TestWithParam<int> {};

TEST_P(LevelLayouts, BirdsSpawnInsideTheBoxInFrontOfThePlayer) {
  const int level = GetParam();
  const LevelLayout& l = levelLayout(level);
  const FlightBox& b = l.box;
  // On the ground's edge its own wall stands a few units further out.
  auto room = [](float edge, float area) { return edge == area ? 0.0f : kMargin; };
  for (const BirdSpawner::Spawn& s : spawnsOf(level)) {
    EXPECT_GE(std::min(s.x0, s.x1), b.x0 + room(b.x0, kArea.x0));
    EXPECT_LE(std::max(s.x0, s.x1), b.x1 - room(b.x1, kArea.x1));
    EXPECT_GE(std::min(s.z0, s.z1), b.z0 + room(b.z0, kArea.z0));
    EXPECT_LE(std::max(s.z0, s.z1), b.z1 - room(b.z1, kArea.z1));
  }
  // Inside the ground's own walls.
  EXPECT_GE(b.x0, 0.0f);
  EXPECT_LE(b.x1, 690.0f);
  EXPECT_GE(b.z0, -60.0f);
  EXPECT_LE(b.z1, 690.0f);
  // The player stands outside the box (so every bird is ahead) and on dry ground.
  const Vec2 p = l.player;
  EXPECT_FALSE(p.x > b.x0 && p.x < b.x1 && p.y > b.z0 && p.y < b.z1);
  EXPECT_FALSE(inLake(p, 1.15f));
  // Facing the middle of the box.
  const Vec3 yaw = levelPlayerRotation(level);
  const Vec3 ahead = math::rotate(math::euler(yaw), Vec3(0, 0, 1));
  const Vec2 toBox = glm::normalize(Vec2((b.x0 + b.x1) * 0.5f, (b.z0 + b.z1) * 0.5f) - p);
  EXPECT_GT(ahead.x * toBox.x + ahead.z * toBox.y, 0.999f);
}

TEST_P(LevelLayouts, GroundGameWalksOnDryGroundNearThePlayer) {
  const LevelLayout& l = levelLayout(GetParam());
  for (const GroundWalker& g : l.walkers) {
    for (int i = 0; i < 4; ++i) {
      const Vec2 a = g.waypoints[size_t(i)], b = g.waypoints[size_t((i + 1) % 4)];
      EXPECT_FALSE(inLake(a, 1.1f));
      // Far enough apart that a pause ends before the next waypoint is reached.
      EXPECT_GT(glm::length(b - a), 12.0f);
      EXPECT_LT(glm::length(a - l.player), 90.0f) << "within an easy shot";
    }
  }
}

// Which ground game each level needs, by its win test: the level object must bring at least
// that many (and level 11's "exactly one bear" exactly one).
TEST_P(LevelLayouts, TheLevelObjectHoldsTheGroundGameTheObjectiveNeeds) {
  const int level = GetParam();
  const catalogue::LevelEntry* e = ladder::kMain.entry(level);
  ASSERT_TRUE(e);
  int deer = 0, bears = 0;
  for (const GroundWalker& g : levelLayout(level).walkers) (g.bear ? bears : deer)++;
  for (const catalogue::KillGoal& goal : e->goals) {
    if (goal.species == Species::Deer) EXPECT_GE(deer, goal.count);
    if (goal.species == Species::Bear && goal.compare == catalogue::Compare::AtLeast) EXPECT_GE(bears, goal.count);
    if (goal.species == Species::Bear && goal.compare == catalogue::Compare::Exactly) EXPECT_EQ(bears, goal.count);
  }
}

// How wide an animal looks to the player, unscoped, at 1280x720: the pixels its drawn
// vertices span across the screen, seen broadside, with the view turned onto it.
float broadsidePixels(World& w, const PrefabRef& prefab, const Vec3& eye, const Vec3& at) {
  w.screenWidth = 1280, w.screenHeight = 720;
  GameObject* camObj = w.createObject("Eye");
  camObj->transform().setPosition(eye);
  camObj->transform().lookAt(at);
  Camera* cam = camObj->addComponent<Camera>();
  cam->fieldOfView = kMainFieldOfView;
  Vec3 view = at - eye;
  view.y = 0;
  GameObject* animal = w.instantiate(prefab, at, math::lookRotation(glm::cross(Vec3(0, 1, 0), glm::normalize(view))));
  float lo = 1e9f, hi = -1e9f;
  for (const MeshRenderer* r : animal->getComponentsInChildren<MeshRenderer>()) {
    if (!r->mesh) continue;
    for (const Vec3& v : r->mesh->positions) {
      const float x = cam->worldToScreenPoint(r->transform().transformPoint(v)).x;
      lo = std::min(lo, x), hi = std::max(hi, x);
    }
  }
  w.destroy(animal);
  w.destroy(camObj);
  w.frame(1.0 / 60.0);
  return hi - lo;
}

// A duck at the middle of its level's flight box, at the height its level's ducks fly,
// spans at least 30 pixels; a bear at the middle of its circuit at least 60.
class TargetSizes : public ContentWorld {};

TEST_F(TargetSizes, DucksAndBearsAreBigEnoughToHitUnscoped) {
  loadEmpty();
  const PrefabRef duck = huntingBirdTemplates()[0];
  const PrefabRef bear = huntingBear();
  for (int level = 0; level < 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const LevelLayout& l = levelLayout(level);
    const Vec3 eye = levelPlayerPosition(level) + Vec3(0, 1.7f, 0);
    float height = 0, n = 0;
    for (const BirdSpawner::Spawn& s : spawnsOf(level))
      if (s.templ <= 2) height += s.y, n += 1;
    if (n == 0) height = 24, n = 1;  // the first level's own ducks
    const Vec3 mid((l.box.x0 + l.box.x1) * 0.5f, height / n, (l.box.z0 + l.box.z1) * 0.5f);
    const float duckPx = broadsidePixels(w(), duck, eye, mid);
    EXPECT_GE(duckPx, 30.0f) << glm::length(mid - eye) << " units away";
    for (const GroundWalker& g : l.walkers) {
      if (!g.bear) continue;
      Vec2 c(0);
      for (const Vec2& p : g.waypoints) c += p * 0.25f;
      const Vec3 at(c.x, cache::huntingGround().heightAt(c.x, c.y), c.y);
      EXPECT_GE(broadsidePixels(w(), bear, eye, at), 60.0f) << glm::length(at - eye) << " units away";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Main, LevelLayouts, ::testing::Range(0, 20),
                         [](const auto& i) { return "Level" + std::to_string(i.param + 1); });

// From the player's eye, most of the box at flight height is in clear view: no hill, tree or
// rock in between. One scenery loaded serves all its levels.
class LevelViews : public ContentWorld, public ::testing::WithParamInterface<Look> {};

TEST_P(LevelViews, TheFlightBoxIsInClearViewFromThePlayersEye) {
  loadHunting(GetParam());
  Physics::syncTransforms();
  for (int level = 0; level < 20; ++level) {
    if (scenes::lookForLevel(level) != GetParam()) continue;
    const LevelLayout& l = levelLayout(level);
    const Vec3 eye = levelPlayerPosition(level) + Vec3(0, 1.7f, 0);
    int clear = 0, total = 0;
    std::string why;
    for (float fx : {0.15f, 0.38f, 0.62f, 0.85f})
      for (float fz : {0.15f, 0.38f, 0.62f, 0.85f})
        for (float y : {25.0f, 45.0f}) {
          const Vec3 target(l.box.x0 + (l.box.x1 - l.box.x0) * fx, y, l.box.z0 + (l.box.z1 - l.box.z0) * fz);
          const Vec3 d = target - eye;
          RaycastHit hit;
          const bool blocked = Physics::raycast(eye, glm::normalize(d), hit, glm::length(d), layers::shotMask(), false);
          clear += blocked ? 0 : 1;
          if (blocked) why += " " + hit.gameObject()->name;
          ++total;
        }
    EXPECT_GE(clear, total * 85 / 100) << "level " << level + 1 << ": " << clear << " of " << total
                                       << " lines of sight are clear; in the way:" << why;
  }
}

INSTANTIATE_TEST_SUITE_P(Sceneries, LevelViews, ::testing::Values(Look::Jungle, Look::Desert, Look::Snow),
                         [](const auto& i) { return std::string(lookName(i.param)); });

}  // namespace
}  // namespace ws::content::test
