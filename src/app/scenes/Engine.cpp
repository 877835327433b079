#include "app/scenes/Scenes.h"
#include "platform/core/World.h"

namespace ws::scenes {

void installEngine(World& w, bool headless) {
  (void)w;
  (void)headless;
}

}  // namespace ws::scenes
