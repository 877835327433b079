// The spawn director: what each kind of level row creates, where, and the streamed waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "level/BirdSpawner.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

using namespace ws;

namespace wstest {
namespace {

// Plain tagged objects stand in for the four templates and the player rig.
PrefabRef marker(const std::string& name) {
  // The tag is copied from the object's name while the builder runs, so counting by "T0" relies on
  // the name still being the bare one at that moment.
  return makePrefab(name, [](GameObject& go) { go.tag = go.name; });
}

class Spawner : public ::testing::Test {
 protected:
  World world{21};
  BirdSpawner* spawner = nullptr;

  // The level number goes into the store before the scene loads, since that is the only way a test
  // hands it to the spawner.
  void load(int level) {
    setStore(nullptr);
    store().setInt(keys::kLevelNumber, level);
    world.registerScene("S", [this](World& w, Scene&) {
      spawner = w.createObject("BirdSpawner")->addComponent<BirdSpawner>();
      spawner->BirdtoSpawn = {marker("T0"), marker("T1"), marker("T2"), marker("T3")};
      spawner->Player = marker("Player");
      // Twenty spots, one for each level 0..19. Each has its own x and turn, so the player's
      // position tells which index was used.
      for (int i = 0; i < 20; ++i) {
        spawner->PlayerPos.push_back(Vec3(float(i), 0, 0));
        spawner->PlayerRot.push_back(Vec3(0, float(i * 10), 0));
      }
    });
    world.loadScene("S");
    // A frame of zero length comes first, so only a 60th of a second of play has passed when load
    // returns.
    world.frame(0);
    world.frame(1.0 / 60);
  }
  int count(const char* tag) const { return int(world.findGameObjectsWithTag(tag).size()); }
  std::array<int, 4> templates() const { return {count("T0"), count("T1"), count("T2"), count("T3")}; }
  void seconds(double s) {
    // The added 0.5 rounds to the nearest frame: 9.9 s gives 594 frames even if the product falls
    // a hair short.
    for (int i = 0; i < int(s * 60 + 0.5); ++i) world.frame(1.0 / 60);
  }
};

// level is the stored number, which counts from 0; templates holds the expected count of T0 to T3
// in that order.
struct Row {
  int level;
  std::array<int, 4> templates;
  bool player;
};

class SpawnRows : public Spawner, public ::testing::WithParamInterface<Row> {};

// The count is taken a 60th of a second into play, so a level that only streams its birds, such as
// 10, still shows none.
TEST_P(SpawnRows, CreatesTheRowsBirdsAndThePlayer) {
  load(GetParam().level);
  EXPECT_EQ(templates(), GetParam().templates);
  EXPECT_EQ(count("Player"), GetParam().player ? 1 : 0);
}

// Levels -1 and 20 lie just outside the twenty spots and must create neither birds nor player.
// Adding 1 in the name also turns -1 into "Level0", as a test name cannot hold a minus sign.
INSTANTIATE_TEST_SUITE_P(Levels, SpawnRows,
                         ::testing::Values(Row{0, {0, 0, 0, 0}, true}, Row{1, {5, 0, 0, 0}, true}, Row{11, {9, 0, 0, 9}, true},
                                           Row{14, {0, 0, 12, 12}, true}, Row{19, {15, 15, 0, 0}, true},
                                           Row{10, {0, 0, 0, 0}, true}, Row{-1, {0, 0, 0, 0}, false},
                                           Row{20, {0, 0, 0, 0}, false}),
                         [](const auto& i) { return "Level" + std::to_string(i.param.level + 1); });

TEST_F(Spawner, PlacesThePlayerAtTheLevelsSpotAndTurn) {
  load(7);
  GameObject* p = world.findWithTag("Player");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->transform().position(), Vec3(7, 0, 0));
  EXPECT_NEAR(p->transform().eulerAngles().y, 70.0f, 1e-3f);
}

// R(175, 54) and R(450, 462): every duck of level 1 lies in x 54..174 and z 450..461, at 43,
// turned about the vertical only, by -90..89 degrees.
TEST_F(Spawner, LevelOneDucksStayInsideTheirBounds) {
  // The places are random and load does not reseed the world, so eight loads sample more of the
  // range than one.
  for (int run = 0; run < 8; ++run) {
    load(1);
    for (GameObject* d : world.findGameObjectsWithTag("T0")) {
      Vec3 p = d->transform().position();
      EXPECT_GE(p.x, 54.0f);
      EXPECT_LE(p.x, 174.0f);
      EXPECT_GE(p.z, 450.0f);
      EXPECT_LE(p.z, 461.0f);
      EXPECT_EQ(p.y, 43.0f);
      EXPECT_EQ(p.x, std::floor(p.x));
      Vec3 e = d->transform().eulerAngles();
      EXPECT_NEAR(e.x, 0.0f, 1e-3f);
      EXPECT_NEAR(e.z, 0.0f, 1e-3f);
      // Angles read back as 0..360, so a left turn is brought below zero first: 300 becomes -60.
      float yaw = e.y > 180 ? e.y - 360 : e.y;
      EXPECT_GE(yaw, -90.0f - 1e-3f);
      EXPECT_LE(yaw, 89.0f + 1e-3f);
    }
  }
}

struct Stream {
  int level;
  const char* tag;
  int perWave;
};

class Streams : public Spawner, public ::testing::WithParamInterface<Stream> {};

// One wave 1 s after play begins and every 2 s after; each bird is gone 10 s after it came,
// so no more than five waves' birds are ever alive.
TEST_P(Streams, WavesComeEveryTwoSecondsAndLiveTenSeconds) {
  const Stream& s = GetParam();
  load(s.level);
  EXPECT_EQ(count(s.tag), 0);
  seconds(1.0);
  // Level 17 sends two birds a wave and still expects one here, because only s.tag is counted; the
  // other bird is of another template and enters the sum below.
  EXPECT_EQ(count(s.tag), 1) << "first wave at 1 s";
  int most = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    world.frame(1.0 / 60);
    most = std::max(most, count("T0") + count("T1") + count("T2"));
  }
  EXPECT_LE(most, 5 * s.perWave);
  // One wave of slack covers a wave that arrives just as the oldest one goes: level 17 must peak
  // at 8 to 10 birds, the others at 4 or 5.
  EXPECT_GE(most, 5 * s.perWave - s.perWave) << "the stream keeps going";
}

INSTANTIATE_TEST_SUITE_P(Levels, Streams,
                         ::testing::Values(Stream{10, "T2", 1}, Stream{12, "T2", 1}, Stream{16, "T0", 1}, Stream{17, "T0", 2}),
                         [](const auto& i) { return "Level" + std::to_string(i.param.level + 1); });

TEST_F(Spawner, AStreamedBirdDisappearsTenSecondsAfterItCame) {
  load(10);
  seconds(1.0);
  // A Handle turns false once its object is destroyed, where a plain pointer would dangle.
  Handle<GameObject> first = world.findWithTag("T2");
  ASSERT_TRUE(first);
  seconds(9.9);
  EXPECT_TRUE(first);
  seconds(0.2);
  EXPECT_FALSE(first);
}

TEST_F(Spawner, TheStreamStandsStillAtTimeScaleZero) {
  load(16);
  // One wave is out by now. Twenty running seconds would bring more waves and remove this bird, so
  // an unchanged count shows that both clocks stopped.
  seconds(1.5);
  world.setTimeScale(0);
  const int n = count("T0");
  seconds(20);
  EXPECT_EQ(count("T0"), n);
}

TEST_F(Spawner, EnablingAgainDoesNotPopulateTwice) {
  load(2);
  spawner->setEnabled(false);
  spawner->setEnabled(true);
  spawner->CheckLevels();
  world.frame(1.0 / 60);
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(templates(), (std::array<int, 4>{0, 5, 0, 5}));
  EXPECT_EQ(count("Player"), 1);
}

}  // namespace
}  // namespace wstest
