#pragma once
// The level-complete presentation, on real time because the game stands still behind it: the
// box slides in, the coin and its amount follow, the ribbon pops and drops, the box squashes,
// three stars pop in (0, then 2, then 1) with a sound each, and the coin shower starts. Runs
// once, when the panel first shows.
#include <array>

#include "platform/core/Object.h"

namespace ws {

class AudioSource;
class CoinsManager;

class LevelComplete : public Component {
  WS_COMPONENT(LevelComplete)
 public:
  Handle<GameObject> Box, Ribbon, Coin, CoinText;
  Handle<GameObject> RibbonTarget, BoxTarget, CoinTarget, CoinText_Target;
  std::array<Handle<GameObject>, 3> Stars;
  Handle<CoinsManager> coinManager_Script;
  Handle<AudioSource> StarSound;

  void start() override;

 private:
  void ribbonPop();
  void squash();
  void star(int step);
};

}  // namespace ws
