#pragma once
// The coin shower at the end of the level-complete presentation: nine coins pop in together,
// then each flies to the coin counter, the first starting the count-up. Real time throughout.
// Starts disabled; LevelComplete enables it.
#include <array>

#include "platform/core/Object.h"

namespace ws {

class AudioSource;
class CountUpText;

class CoinsManager : public Component {
  WS_COMPONENT(CoinsManager)
 public:
  static constexpr float kPopSeconds = 0.5f;
  static constexpr std::array<float, 9> kFlightSeconds = {0.1f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f};

  std::array<Handle<GameObject>, 9> coinsImg;
  Handle<GameObject> TargetPos;
  Handle<AudioSource> CoinSound;
  Handle<CountUpText> coinCount_Script;

  void start() override;

 private:
  void fly(size_t coin);
};

}  // namespace ws
