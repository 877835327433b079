#pragma once
// Scene builders, one file each; Game.cpp registers them by name.
namespace ws {
class World;
class Scene;
namespace scenes {

// Physics, content and per-world services every scene relies on.
void installEngine(World& w, bool headless);

void buildStart(World& w, Scene& s);
void buildMainMenu(World& w, Scene& s);

}  // namespace scenes
}  // namespace ws
