// For the browser test: where a named control is on the canvas, so a script taps it as a
// finger would (the tap itself goes through the page's touch events).
#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

using namespace ws;

extern "C" {

// "left top width height active-scene" in CSS pixels of the canvas (top-left origin) of
// the first active object with that name or path carrying a rect; "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* ws_web_locate(const char* name) {
  static std::string out;
  out.clear();
  World* w = World::currentOrNull();
  if (!w || !name) return out.c_str();
  const std::string n = name;
  RectTransform* found = nullptr;
  w->forEachObject([&](GameObject* go) {
    if (found || go->isDestroyed() || !go->activeInHierarchy()) return;
    if (go->name != n && go->path() != n) return;
    found = go->getComponent<RectTransform>();
  });
  if (!found) return out.c_str();
  const Rect r = found->screenRect();
  // Screen pixels from the bottom left -> from the top left.
  const float h = float(w->screenHeight);
  out = std::to_string(r.min.x) + " " + std::to_string(h - r.max.y) + " " + std::to_string(r.size().x) + " " +
        std::to_string(r.size().y);
  return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ws_web_scene() {
  static std::string out;
  World* w = World::currentOrNull();
  out = w ? w->activeSceneName() : std::string();
  return out.c_str();
}

// The shown text of a named object (personal input reads "***"), "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* ws_web_text(const char* name) {
  static std::string out;
  out.clear();
  World* w = World::currentOrNull();
  if (!w || !name) return out.c_str();
  if (GameObject* go = w->find(name)) out = uiTextOf(go);
  return out.c_str();
}

// Frames the game has run: stays still while the loop is stopped.
EMSCRIPTEN_KEEPALIVE double ws_web_frames() {
  World* w = World::currentOrNull();
  return w ? double(w->time().frameCount) : -1.0;
}

// Where the main camera looks, in degrees about the up axis (0: along +z, positive to the right).
EMSCRIPTEN_KEEPALIVE double ws_web_yaw() {
  World* w = World::currentOrNull();
  Camera* c = w ? Camera::main(*w) : nullptr;
  if (!c) return 0.0;
  const Vec3 f = c->transform().rotation() * Vec3(0, 0, 1);
  return std::atan2(f.x, f.z) * 180.0 / 3.14159265358979;
}
}
