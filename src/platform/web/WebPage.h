#pragma once
// The game's side of the page around it (web/wildscope-page.js): the phone's keyboard through
// a hidden page input, pausing while the tab is hidden, and the closing screen.
#include <functional>

namespace ws {
class World;
}

namespace ws::web {

// True when the browser draws WebGL in software (SwiftShader, llvmpipe): no MSAA there.
bool softwareGl();

// Calls onHidden(true) when the tab hides and onHidden(false) when it shows again. The
// page's audio is suspended while hidden.
void watchVisibility(std::function<void(bool hidden)> onHidden);

// Once a frame: the focused game input field, if any, owns the page's hidden input (so a
// phone shows its keyboard); no field focused blurs it.
void syncTextInput(World& world);

// The game has quit: the page shows its closing screen.
void showClosingScreen();

}  // namespace ws::web
