/*
 * Flies a bird ahead by speed times the frame time, 0.12 units in 0.02 s by default, and reverses
 * it at objects tagged Wall.
 */
#include "wildlife/MainMenuBirdMove.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "wildlife/WildlifeCommon.h"

namespace ws {

void MainMenuBirdMove::update() { wildlife::flyForward(transform(), speed * world().time().deltaTime); }

void MainMenuBirdMove::onTriggerEnter(Collider& other) {
  if (other.gameObject()->compareTag("Wall")) wildlife::turnBack(transform());
}

}  // namespace ws
