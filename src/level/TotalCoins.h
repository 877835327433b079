#pragma once
// The in-level points display: shows the level's points, not the stored coin balance.
#include <cstdint>

#include "platform/core/Object.h"

namespace ws {

class TotalCoins : public Component {
  WS_COMPONENT(TotalCoins)
 public:
  static inline Handle<TotalCoins> instance;

  int32_t coins = 0;
  int32_t coinsCondition = 0;

  TotalCoins();
  void awake() override { instance = this; }
  void update() override;
  void UpdateCoins(int totalCoins);

 private:
  void show();
};

}  // namespace ws
