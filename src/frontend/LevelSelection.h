#pragma once
// The jungle level grid: buttons up to the highest unlocked level open and lose their lock,
// refreshed every frame so a level unlocked while the panel is up opens at once. The grid
// only ever opens buttons. Each cell also shows the level's records: its best stars and its
// best points once won.
#include <array>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Button;
class Image;
class Text;

class LevelSelection : public Component {
  WS_COMPONENT(LevelSelection)
 public:
  std::vector<Handle<Button>> level;
  std::vector<Handle<Image>> lockimage;
  std::vector<Handle<Text>> CoinZshow;
  // Per level: three stars (filled up to the best) and the best points.
  std::vector<std::array<Handle<Image>, 3>> recordStars;
  std::vector<Handle<Text>> recordPoints;

  void start() override;
  void update() override;
};

}  // namespace ws
