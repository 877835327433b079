/*
 * Clears the static kill counters; an instance's points are not touched.
 */
#include "weapons/LevelTallyReset.h"

#include "weapons/KillTally.h"

namespace ws {

void LevelTallyReset::awake() { KillTally::reset(); }

}  // namespace ws
