/*
 * Queues a delayed destroy at start, so set seconds before then.
 */
#include "content/prefabs/Lifetime.h"

#include "platform/core/World.h"

namespace ws::content {

void Lifetime::start() { world().destroy(gameObject(), seconds); }

}  // namespace ws::content
