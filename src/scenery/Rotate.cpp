/*
 * Accumulates its own angle from the starting pose and writes it back whole, replacing rotation
 * set elsewhere; a 0.02 s frame adds 2 degrees.
 */
#include "scenery/Rotate.h"

#include "platform/core/World.h"

namespace ws {

void Rotate::start() { angle = transform().eulerAngles(); }

void Rotate::update() {
  angle.y += 100.0f * world().time().deltaTime;
  transform().setEulerAngles(angle);
}

}  // namespace ws
