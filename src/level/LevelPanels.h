#pragma once
// The scene's screens, sounds and texts that both ladders' level controllers hold: the
// level-complete, pause, level-failed and loading screens, the controls, the victory banner,
// the four new-gun pop-ups with their unlocked-gun panels, the level-complete texts, the
// level music and the pending scene load.
#include <array>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace ws {

class AudioSource;
class Text;

// How a level ended. A level ends once: after a win or a fail nothing fires, no win test
// runs and no countdown fails it.
enum class LevelEnd { None, Won, Failed };

struct LevelPanels {
  Handle<AudioSource> Victory_Audio;
  Handle<AudioSource> BG_Music;
  Handle<GameObject> Levelclear_menu;  // canvases are shown and hidden as objects
  Handle<GameObject> Pause_Menu;
  Handle<GameObject> GameOver_Menu;
  Handle<GameObject> UIControls;
  Handle<GameObject> VictoryPanel;
  Handle<GameObject> NewGun_PopUp, NewGun2_PopUp, NewGun3_PopUp, NewGun4_PopUp;
  Handle<GameObject> UnlockedGunPanel, UnlockedGun2_Panel, UnlockedGun3_Panel, UnlockedGun4_Panel;
  Handle<Text> BirdsHunted;  // its object is renamed "BirdsHuntedLevelCleared" at start
  Handle<Text> Scorepoints;  // and this one "ScorePointsLevelCleared"
  AsyncLoadRef operation;    // the pending scene load started by Loadbar
  Handle<GameObject> LoadingPanel;
  Handle<GameObject> HUD_Canvas;
  Handle<Component> hUD;  // HUD navigation
  bool cutSCene_done = false;
  bool newGunOpen = false;
  std::array<Handle<GameObject>, 3> gameOverText;  // [0] animals killed, [2] points

  LevelEnd levelEnd = LevelEnd::None;

  // The start-up renaming of the two level-complete texts.
  void renameResultTexts();
  bool levelOver() const { return levelEnd != LevelEnd::None; }
  // Takes the level's end; false if it had already ended one way or the other.
  bool takeEnd(LevelEnd how) {
    if (levelOver()) return false;
    levelEnd = how;
    return true;
  }
};

}  // namespace ws
