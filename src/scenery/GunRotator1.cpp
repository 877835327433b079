/*
 * Steps by minus speed on each update, whatever the frame time: speed 1 takes 360 updates for a
 * full turn.
 */
#include "scenery/GunRotator1.h"

namespace ws {

void GunRotator1::update() { transform().rotate(Vec3(0, 0, -speed)); }

}  // namespace ws
