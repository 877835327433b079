#pragma once
// The player's rank title, kept for the whole run by one keeper.
#include <string>
#include <vector>

#include "level/Ladder.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace ws {

namespace rank {
// What both ladders' rank keepers are: one keeper for the run (the first stays, a later one
// removes itself), and a title per level of the ladder; the level count (every level won)
// and anything else outside the titles keeps the title there was.
template <class Self>
class Keeper : public Component {
 public:
  static inline Handle<Self> Instace;

  int level = 0;
  std::vector<std::string> Levels;  // one rank title per level, in level order
  std::string currentLevel;

  void start() override {
    if (Instace && Instace.get() != this) {
      world().destroy(gameObject());
      return;
    }
    Instace = static_cast<Self*>(this);
    world().dontDestroyOnLoad(gameObject());
  }
  const std::string& rank() const { return Rank; }

 protected:
  void refreshFrom(const ladder::Ladder& lad, int stored) {
    level = stored;
    if (!lad.contains(level) || static_cast<size_t>(level) >= Levels.size()) return;
    currentLevel = Levels[static_cast<size_t>(level)];
    Rank = currentLevel;
  }

 private:
  std::string Rank;
};
}  // namespace rank

// The main ladder's keeper follows "Current_Level".
class PlayerLeveler : public rank::Keeper<PlayerLeveler> {
  WS_COMPONENT(PlayerLeveler)
 public:
  PlayerLeveler();
  void StartLevel() { refresh(); }
  void LevelComplete() { refresh(); }
  void FailLevel() { refresh(); }

 private:
  void refresh() { refreshFrom(ladder::kMain, ladder::kMain.storedCurrent()); }
};

}  // namespace ws
