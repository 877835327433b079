#pragma once
// The player's rank title, kept for the whole run by one keeper.
#include <string>
#include <vector>

#include "level/Ladder.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace ws {

// What both ladders' rank keepers share: one keeper for the run, and the title of a level.
namespace rank {
// The first keeper stays for the whole run; a later one removes itself (false).
template <class K>
bool keepOne(K& self, Handle<K>& slot) {
  if (slot && slot.get() != &self) {
    self.world().destroy(self.gameObject());
    return false;
  }
  slot = &self;
  self.world().dontDestroyOnLoad(self.gameObject());
  return true;
}
// The title of `level` (a level of the ladder with a title), or nullptr: the level count
// (every level won) and anything else outside the titles keeps the title there was.
inline const std::string* titleOf(const ladder::Ladder& lad, const std::vector<std::string>& titles, int level) {
  if (!lad.contains(level) || static_cast<size_t>(level) >= titles.size()) return nullptr;
  return &titles[static_cast<size_t>(level)];
}
}  // namespace rank

class PlayerLeveler : public Component {
  WS_COMPONENT(PlayerLeveler)
 public:
  static inline Handle<PlayerLeveler> Instace;

  int level = 0;
  std::vector<std::string> Levels;  // one rank title per main-ladder level, in level order
  std::string currentLevel;

  PlayerLeveler();
  void start() override;
  void StartLevel() { refresh(); }
  void LevelComplete() { refresh(); }
  void FailLevel() { refresh(); }
  const std::string& rank() const { return Rank; }

 private:
  void refresh();
  std::string Rank;
};

}  // namespace ws
