#pragma once
// A ladder of hunting levels, described once: how many levels it has, the scenery and the
// hunting scene of each, its catalogue rows and the store keys of its progress. Every reader
// (controller, spawner, rank keeper, scene builders, scenery) takes its numbers from here.
// The main ladder has 20 levels, the winter ladder 25.
#include <array>
#include <cstdint>
#include <span>

#include "level/LevelCatalogue.h"
#include "progress/SceneNames.h"
#include "progress/StoredKeys.h"

namespace ws::ladder {

// The scenery scene a level loads over its hunting scene; None loads nothing.
enum class Scenery : uint8_t { None, Jungle, Desert, Snow };

struct Keys {
  const char* levelNumber;   // level being played or last chosen
  const char* levelUnlock;   // highest open level; the level count once all are won
  const char* currentLevel;  // copy of the unlock value taken on Next
  const char* mission = nullptr;  // the mission its objective panels name, chosen with the level
};

struct Level {
  Scenery scenery;
  const char* scene;  // the hunting scene that plays it
};

struct Ladder {
  const char* name;
  std::span<const Level> levels;                     // by level number
  std::span<const catalogue::LevelEntry> catalogue;  // by level number; empty if it has none
  Keys keys;

  constexpr int levelCount() const { return static_cast<int>(levels.size()); }
  constexpr bool contains(int level) const { return level >= 0 && level < levelCount(); }
  constexpr int lastLevel() const { return levelCount() - 1; }
  // Next after this level starts the ladder over.
  constexpr bool endsLadder(int level) const { return level >= lastLevel(); }
  // nullptr for a number outside the ladder: such a level matches no table row.
  constexpr const Level* level(int level) const { return contains(level) ? &levels[static_cast<size_t>(level)] : nullptr; }
  constexpr Scenery sceneryOf(int level) const {
    return contains(level) ? levels[static_cast<size_t>(level)].scenery : Scenery::None;
  }
  // The hunting scene of a level; outside the ladder, the scene of level 0.
  constexpr const char* sceneOf(int level) const {
    return (contains(level) ? levels[static_cast<size_t>(level)] : levels[0]).scene;
  }
  constexpr const catalogue::LevelEntry* entry(int level) const {
    return level >= 0 && static_cast<size_t>(level) < catalogue.size() ? &catalogue[static_cast<size_t>(level)] : nullptr;
  }

  // Progress in the store, through this ladder's keys.
  int storedLevel() const;
  // Chooses the level to play: its number and, where the ladder names missions, its mission.
  void chooseLevel(int level) const;
  int storedUnlock() const;
  int storedCurrent() const;
  // A won level opens the next one only if it was the highest open level; a replay changes nothing.
  void recordWin(int level) const;
  // The unlock value after winning `level` by that rule (the stored one when nothing opens).
  int unlockAfterWin(int level) const;
  // The winter rule: a win opens the next level only while the current-level copy equals the
  // unlock value, and the unlock value never goes down.
  void recordWinFromCurrent(int level) const;
  int unlockAfterWinFromCurrent(int level) const;
  // On Next the unlock value is copied into the current-level key.
  void keepUnlockAsCurrent() const;
};

namespace detail {
using S = Scenery;
inline constexpr const char* kFowlField = scenenames::kFowlField;
inline constexpr const char* kSnowScene = scenenames::kSnowField;

// Jungle 0-2 and 10-12, desert 3-6 and 16-19, snow 7-9 and 13-15 (played in the snow scene).
inline constexpr std::array<Level, catalogue::kLevelCount> kMainLevels = {{
    {S::Jungle, kFowlField}, {S::Jungle, kFowlField}, {S::Jungle, kFowlField}, {S::Desert, kFowlField}, {S::Desert, kFowlField},
    {S::Desert, kFowlField}, {S::Desert, kFowlField}, {S::Snow, kSnowScene},   {S::Snow, kSnowScene},   {S::Snow, kSnowScene},
    {S::Jungle, kFowlField}, {S::Jungle, kFowlField}, {S::Jungle, kFowlField}, {S::Snow, kSnowScene},   {S::Snow, kSnowScene},
    {S::Snow, kSnowScene},   {S::Desert, kFowlField}, {S::Desert, kFowlField}, {S::Desert, kFowlField}, {S::Desert, kFowlField},
}};

// Every winter level plays in the one winter scene, which brings its own scenery.
constexpr std::array<Level, 25> winterLevels() {
  std::array<Level, 25> a{};
  for (Level& l : a) l = {S::None, scenenames::kWinterField};
  return a;
}
inline constexpr std::array<Level, 25> kWinterLevels = winterLevels();
}  // namespace detail

inline constexpr Ladder kMain{
    "main", detail::kMainLevels, catalogue::kLevels, {keys::kLevelNumber, keys::kLevelUnlock, keys::kCurrentLevel, keys::kMissionSelected}};
inline constexpr Ladder kWinter{
    "winter", detail::kWinterLevels, {}, {keys::kWinterLevelNumber, keys::kWinterLevelUnlock, keys::kWinterCurrentLevel}};

static_assert(kMain.levelCount() == static_cast<int>(catalogue::kLevels.size()), "one catalogue row per main level");

}  // namespace ws::ladder
