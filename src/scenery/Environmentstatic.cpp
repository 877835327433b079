/*
 * Combines the meshes once, at start, and keeps the result for combined() to report.
 */
#include "scenery/Environmentstatic.h"

#include "platform/render/StaticBatching.h"

namespace ws {

void Environmentstatic::start() { combined_ = StaticBatching::combine(gameObject()); }

}  // namespace ws
