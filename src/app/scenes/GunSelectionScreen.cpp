// The in-level gun selection that opens every level after the first; Select starts play.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/ShopScreens.h"

namespace ws::scenes::hunting {

void buildGunSelection(HuntingScene& s) { s.gunSelection = buildLevelGunSelection(s.world, s.gm, s.level); }

}  // namespace ws::scenes::hunting
