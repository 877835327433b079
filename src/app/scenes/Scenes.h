#pragma once
// Scene builders, one file each; Game.cpp registers them by name.
namespace ws {
class World;
class Scene;
namespace scenes {

// Physics, content and per-world services every scene relies on.
void installEngine(World& w, bool headless);

void buildStart(World& w, Scene& s);
// The main menu; registerMainMenu registers "MainMenu 1" and the menu's automation
// snapshot section.
void buildMainMenu(World& w, Scene& s);
void registerMainMenu(World& w);
// The tutorial level "Level1"; registerTutorial registers it and, under the name its panel
// manager's Next asks for ("Level" and the next build index), the hunt at the stored level.
void buildLevel1(World& w, Scene& s);
void registerTutorial(World& w);

// The hunting scenes of the main ladder; registerFowlField registers "FowlField" and the
// level's automation snapshot sections.
void buildFowlField(World& w, Scene& s);
void buildWinterModeScripts(World& w, Scene& s);
void registerFowlField(World& w);
// The winter ladder's hunting scene "Fowlfieldwinter".
void registerWinterField(World& w);

}  // namespace scenes
}  // namespace ws
