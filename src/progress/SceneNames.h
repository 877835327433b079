#pragma once
// Every scene the game loads by name, named once like the store keys: game code writes
// Loadbar(scenenames::kMainMenu) and never spells a scene out. app/Game.cpp registers each
// under its name, with its builder and automation, in build-index order.
#include <string>

namespace ws::scenenames {

inline constexpr const char* kStart = "Start";          // consent and login, build index 0
inline constexpr const char* kMainMenu = "MainMenu 1";  // build index 1
// The main ladder's hunting scenes: the snow levels play in their own (see level/Ladder.h).
inline constexpr const char* kFowlField = "FowlField";
inline constexpr const char* kSnowField = "Winter_Mode_Scripts";
inline constexpr const char* kWinterField = "Fowlfieldwinter";  // every level of the winter ladder
inline constexpr const char* kTutorial = "Level1";
// The scenery scenes a hunting scene loads over itself (level/LevelScenery.h).
inline constexpr const char* kJungleScenery = "Jungle_Mode";
inline constexpr const char* kDesertScenery = "Desert_Mode";
inline constexpr const char* kSnowScenery = "Winter_Mode";
inline constexpr const char* kRenderDemo = "RenderDemo";  // the renderer's showcase

// The tutorial's Next asks for "Level" and the build index after the tutorial's own; the hunt
// at the stored level is registered under that name.
inline std::string byBuildIndex(int index) { return "Level" + std::to_string(index); }

}  // namespace ws::scenenames
