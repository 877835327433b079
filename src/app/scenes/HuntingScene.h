#pragma once
// The hunting scenes of the main ladder ("FowlField", "Winter_Mode_Scripts"), built from one
// builder per screen. FowlField.cpp puts the scene together; each screen's builder lives in
// its own file (HudScreen.cpp, LevelCompleteScreen.cpp, ...) and wires itself to the level's
// controllers through HuntingScene. A new screen gets a new file and a call in FowlField.cpp.
#include <array>

#include "platform/core/Object.h"

namespace ws {
class World;
class GameManager;
class GamePlayController;
class BirdSpawner;
class GamePlayShopManager;
class Level1_Handler;
class AudioSource;
}  // namespace ws

namespace ws::scenes::hunting {

// What every screen builder may wire itself to.
struct HuntingScene {
  World& world;
  int level;  // the stored level number the scene is built for
  GameManager* gm;
  GamePlayController* hud;
  BirdSpawner* spawner;
  GameObject* introCamera = nullptr;            // "AnimCamera"
  Level1_Handler* firstLevel = nullptr;         // level 0 only
  GamePlayShopManager* gunSelection = nullptr;  // set by buildGunSelection
};

void buildHud(HuntingScene& s);
// The board's rows, stars and countdown inside the HUD's Target_Panel, with the revive offer
// and the time-over screen of a level timed by the minutes clock.
void buildTargetBoard(HuntingScene& s, GameObject* targetPanel);
void buildVictory(HuntingScene& s);
void buildGunSelection(HuntingScene& s);  // opens every level after the first
// The mission card the gun selection opens (ObjectivesPanel, MissionObjectiveText).
void buildMission(HuntingScene& s);
void buildLevelComplete(HuntingScene& s);
void buildPause(HuntingScene& s);
void buildLevelFailed(HuntingScene& s);
void buildLoading(HuntingScene& s);
// The intro camera, the fade canvas and the radar; after the HUD and the gun selection.
void buildIntro(HuntingScene& s);
// The level caption and spoken number the intro's hand-over starts, and the level's records
// for the level grid.
void buildLevelCaption(HuntingScene& s);

// Screens both ladders' hunting scenes show, bound to the level controller given: the pause
// menu (Resume, Restart, Pauseto_Home), the loading screen, the level-failed screen (Home,
// Restart; its three text holders are filled in) and the hidden victory banner on a canvas.
// The pause menu; `dedicated` names the level its dedicated-level button opens, and the main
// ladder's also has a quit button.
GameObject* pauseMenu(World& w, Component* controller, const char* dedicated, bool quitButton);
// The level-complete screen's row of other games (CrossPromoA..C of the controller).
void moreGamesRow(GameObject* parent, Component* controller);
GameObject* loadingPanel(World& w);
// Points the loading panel's bar at the controller whose loads it shows, and how long that
// controller holds its loading screen (real seconds).
void followLoads(GameObject* loading, Component* controller, float holdSeconds);
// The controller's Load (the busy indicator) while the loading screen shows; off once it goes.
void busyWhileShown(GameObject* loadingScreen, Component* controller);
GameObject* levelFailedMenu(World& w, Component* controller, std::array<Handle<GameObject>, 3>& gameOverText);
GameObject* victoryBanner(GameObject* canvas);

// What both ladders' hunting scenes set up the same way: the camera over the stand until the
// player's is there, the crosshair "CursorCanvas/Cursor/AIM", the victory sound and the
// level music under the level controller's object, and Escape bound to the HUD's pause
// button and the pause menu's resume button.
GameObject* overviewCamera(World& w);
// The HUD's pause button (the controller's Pause) and the level's points, top right.
void pauseAndPoints(GameObject* canvas, Component* controller);
void crosshairCanvas(World& w);
struct LevelAudio {
  AudioSource* victory;
  AudioSource* music;
};
LevelAudio levelAudio(GameObject& owner);
void bindPauseKey(GameObject& owner, const Handle<GameObject>& hud, const Handle<GameObject>& pauseMenu);

// The player rig with the level's behaviours on it; the spawner places it when play begins.
PrefabRef levelPlayer();
// The content's coin with RotateWith_Axis, which holds a coin tagged "Coins" in its pose.
PrefabRef levelCoin();

}  // namespace ws::scenes::hunting
