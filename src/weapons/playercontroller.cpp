/*
 * Polls "Fire2" each frame and picks the run or normal speed from it; speed() reads 0 until the
 * first update.
 */
#include "weapons/playercontroller.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace ws {

void playercontroller::update() {
  running = world().input().getButton("Fire2");
  speed_ = running ? runspeed : normalspeed;
}

}  // namespace ws
