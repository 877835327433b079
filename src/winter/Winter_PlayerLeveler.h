#pragma once
// The winter rank title, kept for the whole run by one keeper; it follows the winter unlock
// value ("WinterLevel_Unlock").
#include "level/PlayerLeveler.h"

namespace ws {

class Winter_PlayerLeveler : public rank::Keeper<Winter_PlayerLeveler> {
  WS_COMPONENT(Winter_PlayerLeveler)
 public:
  Winter_PlayerLeveler();
  void Winter_LevelComplete() { refresh(); }
  void Winter_FailLevel() { refresh(); }
  void Winter_StartLevel() { refresh(); }

 private:
  void refresh() { refreshFrom(ladder::kWinter, ladder::kWinter.storedUnlock()); }
};

}  // namespace ws
