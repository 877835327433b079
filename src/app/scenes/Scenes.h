#pragma once
// Scene builders, one file each; app/Game.cpp registers them by name, each with the
// automation's snapshot sections and steps that go with it.
#include <nlohmann/json_fwd.hpp>

namespace ws {
class World;
class Scene;
namespace scenes {

// Physics, content and per-world services every scene relies on.
void installEngine(World& w, bool headless);

void buildStart(World& w, Scene& s);
// The main menu, its snapshot section "menu", and what the scene-loading service's own screen
// shows.
void buildMainMenu(World& w, Scene& s);
nlohmann::json menuSnapshot(World& w);
void setMenuLoadingScreen();
// The tutorial level; its panel manager's Next asks for the hunt at the stored level under
// "Level" and the next build index.
void buildLevel1(World& w, Scene& s);

// The hunting scenes of the main ladder: the jungle and desert levels, and the snow levels.
void buildFowlField(World& w, Scene& s);
void buildWinterModeScripts(World& w, Scene& s);
// The winter ladder's hunting scene and its snapshot section "winter".
void buildWinterLadderField(World& w, Scene& s);
nlohmann::json winterSnapshot(World& w);

}  // namespace scenes
}  // namespace ws
