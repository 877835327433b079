// The in-level gun selection that opens every level after the first; Select starts play.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/ShopScreens.h"
#include "frontend/CoversHud.h"
#include "frontend/GamePlayShopManager.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

void buildGunSelection(HuntingScene& s) {
  s.gunSelection = buildLevelGunSelection(s.world, s.gm, s.level);
  // Its gun window is open onto the stage camera, which draws before any UI: the HUD would
  // show in it.
  if (GameObject* panel = s.gunSelection->GunSelectionPanel.get()) panel->addComponent<CoversHud>()->hud = s.gm->HUD_Canvas;
}

}  // namespace ws::scenes::hunting
