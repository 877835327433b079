/*
 * Checks how kills and hit points are tallied: species tags map to species, kills go into
 * process-wide counters, and awards add points to one level's total and to the coins in a store.
 * Counting and awarding are separate calls, so the tests drive each alone and check that the
 * other's state stays put. Most cases pass the fixture's own in-memory store, while one goes
 * through the global current store. The scene test runs a real world for one frame to see the
 * counters cleared.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/KillTally.h"
#include "weapons/raycastfire.h"

namespace ws {
namespace {

class KillTallyTest : public ::testing::Test {
 protected:
  // The counters are statics shared by the whole process: start and leave them clean.
  void SetUp() override { KillTally::reset(); }
  void TearDown() override {
    KillTally::reset();
    // Drops any store a test installed as the current one, so it can't carry over into the next
    // test.
    setStore(nullptr);
  }

  std::unique_ptr<Store> store_ = makeMemoryStore();
};

TEST_F(KillTallyTest, SpeciesComeFromExactTags) {
  const std::pair<const char*, std::optional<Species>> cases[] = {
      {"Duck", Species::Duck}, {"Eagle", Species::Eagle},  {"Deer", Species::Deer},
      {"Bear", Species::Bear}, {"duck", std::nullopt},     {"Bird", std::nullopt},
      {"", std::nullopt},      {"Untagged", std::nullopt}, {"Bears", std::nullopt},
  };
  // Matching is exact: "duck" fails on case and "Bears" on its extra letter, though both are close
  // to a valid tag.
  for (const auto& [tag, expected] : cases) EXPECT_EQ(speciesFromTag(tag), expected) << tag;
  for (Species s : kAllSpecies) EXPECT_EQ(speciesFromTag(speciesName(s)), s);
}

TEST_F(KillTallyTest, NewLevelStartsAtZeroWhateverThePreviousLeft) {
  {
    KillTally previous;
    for (Species s : kAllSpecies) {
      KillTally::countKill(s);
      KillTally::countKill(s);
      previous.award(s, *store_);
    }
    // Two kills for each of four species. Without this nonzero start, the zero checks below would
    // pass even if nothing were cleared.
    ASSERT_EQ(KillTally::totalKills(), 8);
  }
  // One award per species into an empty store: 30 + 50 + 70 + 80 = 230.
  const int32_t banked = store_->getInt(keys::kTotalCoins);

  // The new level scene's shot resolution starting is what clears them.
  World world(1);
  raycastfire* level = nullptr;
  world.registerScene("Level", [&](World& w, Scene&) { level = w.createObject("Shooter")->addComponent<raycastfire>(); });
  world.loadScene("Level");
  // Loading alone isn't relied on; a frame is run so that the scene is built and its component
  // started before the checks.
  world.frame(1.0 / 60);
  ASSERT_NE(level, nullptr);
  for (Species s : kAllSpecies) EXPECT_EQ(KillTally::kills(s), 0) << speciesName(s);
  EXPECT_EQ(KillTally::DuckkillCounter + KillTally::EaglekillCounter + KillTally::DeerkillCounter + KillTally::BearkillCounter,
            0);
  EXPECT_EQ(level->totalhitPoints, 0);
  EXPECT_TRUE(level->canDoublePoints());
  // Coins were banked as they were earned; a new level does not take them back.
  EXPECT_EQ(store_->getInt(keys::kTotalCoins), banked);
}

TEST_F(KillTallyTest, AKillRaisesOnlyItsOwnCounterByOne) {
  const std::pair<Species, int32_t*> cases[] = {
      {Species::Duck, &KillTally::DuckkillCounter},
      {Species::Eagle, &KillTally::EaglekillCounter},
      {Species::Deer, &KillTally::DeerkillCounter},
      {Species::Bear, &KillTally::BearkillCounter},
  };
  for (const auto& [species, counter] : cases) {
    // SetUp runs once per test, not per row, so each species needs its own reset for the total of
    // 1 to hold.
    KillTally::reset();
    KillTally::countKill(species);
    EXPECT_EQ(*counter, 1) << speciesName(species);
    EXPECT_EQ(KillTally::totalKills(), 1) << speciesName(species);
  }
}

TEST_F(KillTallyTest, AwardAddsSpeciesPointsToLevelAndCoinsWithoutCounting) {
  const std::pair<Species, int32_t> cases[] = {
      {Species::Duck, 30}, {Species::Eagle, 50}, {Species::Deer, 70}, {Species::Bear, 80}};
  for (const auto& [species, points] : cases) {
    KillTally level;
    // Put back to 100 on every pass, so each sum stands alone: a duck gives 130, then an eagle
    // gives 150, not 180.
    store_->setInt(keys::kTotalCoins, 100);
    EXPECT_EQ(level.award(species, *store_), points);
    EXPECT_EQ(level.totalhitPoints, points) << speciesName(species);
    EXPECT_EQ(store_->getInt(keys::kTotalCoins), 100 + points) << speciesName(species);
    // An eagle hit in a level without eagle targets pays but does not die.
    EXPECT_EQ(KillTally::totalKills(), 0);
  }
}

TEST_F(KillTallyTest, CountersAreSharedButPointsBelongToTheInstance) {
  KillTally a, b;
  KillTally::countKill(Species::Deer);
  a.award(Species::Deer, *store_);
  // The kill is visible through b although only a was awarded; the 70 points stay with a.
  EXPECT_EQ(b.kills(Species::Deer), 1);
  EXPECT_EQ(b.totalhitPoints, 0);
  EXPECT_EQ(a.totalhitPoints, 70);
}

TEST_F(KillTallyTest, AwardWithoutAStoreUsesTheCurrentOne) {
  setStore(makeMemoryStore());
  store().setInt(keys::kTotalCoins, 5);
  KillTally level;
  level.award(Species::Bear);
  // The bear's 80 points land on the 5 coins already there.
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 85);
}

TEST_F(KillTallyTest, DoublingTwiceQuadruplesPointsAndLeavesCoinsToTheCaller) {
  KillTally level;
  level.award(Species::Duck, *store_);
  level.award(Species::Bear, *store_);
  ASSERT_EQ(level.totalhitPoints, 110);
  EXPECT_EQ(level.doublePoints(), 220);
  EXPECT_TRUE(level.canDoublePoints());
  EXPECT_EQ(level.doublePoints(), 440);
  // Two doublings use up the allowance: 110 becomes 220, then 440. The coins stay at the 110
  // banked by the awards.
  EXPECT_FALSE(level.canDoublePoints());
  EXPECT_EQ(store_->getInt(keys::kTotalCoins), 110);
}

// Coins at the limit plus a win stay at the limit: a wrap would turn them negative.
TEST_F(KillTallyTest, HugeTotalsSaturateInsteadOfWrapping) {
  KillTally level;
  // Only 10 below the limit, so a duck's 30 points would overshoot by 20.
  level.totalhitPoints = INT32_MAX - 10;
  store_->setInt(keys::kTotalCoins, INT32_MAX);
  level.award(Species::Duck, *store_);
  EXPECT_EQ(level.totalhitPoints, INT32_MAX);
  EXPECT_EQ(store_->getInt(keys::kTotalCoins), INT32_MAX);
  // This is 2^30; doubled it is 2^31, one more than INT32_MAX, the smallest overflow doubling can
  // produce.
  level.totalhitPoints = 0x40000000;
  EXPECT_EQ(level.doublePoints(), INT32_MAX);
}

}  // namespace
}  // namespace ws
