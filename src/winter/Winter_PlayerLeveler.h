#pragma once
// The winter rank title, kept for the whole run by one keeper; it follows the winter unlock
// value.
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Winter_PlayerLeveler : public Component {
  WS_COMPONENT(Winter_PlayerLeveler)
 public:
  static inline Handle<Winter_PlayerLeveler> Instace;

  int level = 0;
  std::vector<std::string> Levels;  // one rank title per winter level, in level order
  std::string currentLevel;

  Winter_PlayerLeveler();
  void start() override;
  void Winter_LevelComplete() { refresh(); }
  void Winter_FailLevel() { refresh(); }
  void Winter_StartLevel() { refresh(); }
  const std::string& rank() const { return Rank; }

 private:
  void refresh();
  std::string Rank;
};

}  // namespace ws
