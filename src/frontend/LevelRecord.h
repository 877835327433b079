#pragma once
// Each main-ladder level's records for the level grid: the most stars (kept by the target
// board) and the most points won in it, kept here once the level is won.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/store/Store.h"

namespace ws {

class LevelRecord : public Component {
  WS_COMPONENT(LevelRecord)
 public:
  void update() override;

  static int bestStars(int level);   // 0..3
  static int bestPoints(int level);  // 0 until the level is won
  // Keeps `points` when it beats the stored best.
  static void recordPoints(int level, int points);
  // What a win of `level` with `points` and `stars` writes: the unlock and each record it
  // beats, for one transaction at the win.
  static std::vector<std::pair<std::string, StoredValue>> winWrites(int level, int points, int stars);

 private:
  bool done_ = false;
};

}  // namespace ws
