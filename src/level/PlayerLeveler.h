#pragma once
// The player's rank title, kept for the whole run by one keeper.
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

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
