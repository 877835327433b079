#pragma once
// A scene that shows the desktop runtime's facilities: a lit, fogged 3D view under a turning
// sky, swaying vegetation, particles and an outline; a HUD in Chinese and English with a
// button that beeps when clicked, a text field, fill-amount images and a clipped list.
// The app registers it as a scene; render tests take their golden image from it.
#include <string>

namespace ws {

class World;
class Scene;

void buildRenderDemo(World& w, Scene& s);

// Names of the demo's objects, for tests and scripted clicks.
namespace demo {
inline constexpr const char* kCanvas = "DemoHUD";
inline constexpr const char* kButton = "DemoHUD/ClickButton";
inline constexpr const char* kClicks = "DemoHUD/Clicks";
inline constexpr const char* kField = "DemoHUD/NameField";
inline constexpr const char* kEcho = "DemoHUD/Echo";
inline constexpr const char* kBeep = "demo_beep";
}  // namespace demo

}  // namespace ws
