#pragma once
// The main menu "MainMenu 1", built from one builder per panel. MainMenu.cpp puts the scene
// together in panel order; each panel's builder lives in its own file (MenuMainPanel.cpp,
// MenuSettingsPanel.cpp, ...) and hands the buttons that other panels' wiring needs on
// through MenuRefs. A new panel gets a new file, a declaration here and a slot in
// buildMainMenu's panel list.
#include <vector>

namespace ws {
class World;
class Scene;
class GameObject;
class Button;
class AudioSource;
class MenuManager;
class LevelSelection;
class WinterLevelSelection;
}  // namespace ws

namespace ws::scenes::menuui {

// Buttons the panels hand on to the wiring that spans panels.
struct MenuRefs {
  Button* settingsButton = nullptr;
  Button* modeButton = nullptr;
  Button* shopButton = nullptr;
  Button* tutorialButton = nullptr;
  Button* jungleMode = nullptr;
  Button* levelSelect = nullptr;
  std::vector<GameObject*> jungleTiles;
  GameObject* shopCanvas = nullptr;
};

// The jungle behind the menu with its camera, sun and ducks; returns "Gun_Models", the turning
// guns held up beside the buttons (the one the player carries is shown).
GameObject* buildBackdrop(World& w, Scene& s);

// The panels by index: 0 main, 1 settings, 2 loading, 3 jungle grid, 4 winter grid, 5 shop,
// 6 quit, 7 more games, 8 the modes' intro, 9 modes.
GameObject* mainPanel(GameObject* canvas, MenuManager* mm, MenuRefs& refs);
GameObject* settingsPanel(World& w, GameObject* canvas, MenuManager* mm, AudioSource* music, AudioSource* click, MenuRefs& refs);
GameObject* loadingPanel(GameObject* canvas);
GameObject* jungleGrid(GameObject* canvas, MenuManager* mm, LevelSelection* sel, MenuRefs& refs);
GameObject* winterGrid(GameObject* canvas, MenuManager* mm, WinterLevelSelection* sel);
GameObject* shopPanel(World& w, GameObject* canvas, MenuRefs& refs);
GameObject* quitPanel(GameObject* canvas, MenuManager* mm);
GameObject* morePanel(GameObject* canvas, MenuManager* mm);
GameObject* modesIntroPanel(GameObject* canvas);
GameObject* modesPanel(GameObject* canvas, MenuManager* mm, LevelSelection* jungleSel, WinterLevelSelection* winterSel,
                       MenuRefs& refs);

// The new-mode announcements on their own canvas over the menu.
GameObject* newModePopUp(World& w);
// The first visit's walk and the new-gun walk on "TutorialCanvas", bound to the buttons in
// `refs`; after every panel, the shop's canvas included.
void buildMenuTutorials(World& w, const MenuRefs& refs);

}  // namespace ws::scenes::menuui
