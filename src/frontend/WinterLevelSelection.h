#pragma once
// The winter level grid: levels below the highest unlocked one open and marked cleared, that
// one open and marked new, the rest locked; a highlight frame on the chosen level.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Button;
class Image;
class Text;

class WinterLevelSelection : public Component {
  WS_COMPONENT(WinterLevelSelection)
 public:
  std::vector<Handle<Button>> level;
  std::vector<Handle<Image>> Winterlockimage;
  std::vector<Handle<Image>> WinterNewimage;
  std::vector<Handle<Image>> WinterClearimage;
  std::vector<Handle<Image>> WinterSelectorImage;
  std::vector<Handle<Text>> CoinZshow;

  WinterLevelSelection();
  void start() override;
  void update() override;
  void onbtnclick(int k);
};

}  // namespace ws
