#include "app/scenes/Scenes.h"
#include "platform/core/World.h"
#include "platform/ui/UiBuilder.h"

namespace ws::scenes {

// Placeholder start-up screen until the consent screen and login land.
void buildStart(World& w, Scene&) {
  GameObject* c = uib::canvas(w, "Canvas");
  uib::panel(c, "Background", Vec4(0.12f, 0.22f, 0.14f, 1));
  uib::text(c, "Title", uib::kCenter, Vec2(0, 220), Vec2(1400, 160), "野境狩猎 Wildscope", 110, Vec4(1, 0.9f, 0.5f, 1));
  uib::button(c, "AgreeButton", uib::kCenter, Vec2(0, -120), Vec2(460, 130), "同意 Agree",
              [&w] { w.loadScene("MainMenu 1"); });
}

void buildMainMenu(World& w, Scene&) {
  GameObject* c = uib::canvas(w, "Canvas");
  uib::panel(c, "Background", Vec4(0.1f, 0.16f, 0.24f, 1));
  uib::text(c, "Title", uib::kCenter, Vec2(0, 200), Vec2(1400, 160), "主菜单 Main Menu", 100);
}

}  // namespace ws::scenes
