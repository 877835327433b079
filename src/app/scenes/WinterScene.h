#pragma once
// The winter scene "Fowlfieldwinter" (WinterField.cpp) and the screens it builds for itself
// (WinterScreens.cpp); the pause menu, the level-failed and loading screens and the victory
// banner are the main ladder's, bound to the winter controller.
namespace ws {
class World;
class WinterGameManager;
class WinterGamePlayController;
}  // namespace ws

namespace ws::scenes::hunting {

struct WinterScene {
  World& world;
  int level;  // the stored winter level number the scene is built for
  WinterGameManager* gm;
  WinterGamePlayController* hud;
};

// Caption, kill count and total, countdown, pause, points, radar, and the controls: the
// look pad, the fire button, the gun switch and the twelve scope buttons. Hidden until the
// objective pop-up's OK.
void buildWinterHud(WinterScene& s);
// The objective pop-up, open at start while time stands still.
void buildWinterObjective(WinterScene& s);
// The level-complete screen with the four new-gun pop-ups and their unlocked-gun panels.
void buildWinterLevelComplete(WinterScene& s);

}  // namespace ws::scenes::hunting
