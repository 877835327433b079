/*
 * Turns by a fixed step per update, not scaled by frame time: speed 1 at 60 updates a second gives
 * 60 degrees.
 */
#include "scenery/GunRotator.h"

namespace ws {

void GunRotator::update() { transform().rotate(Vec3(0, speed, 0)); }

}  // namespace ws
