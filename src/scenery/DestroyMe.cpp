/*
 * Each enable starts a routine that waits on the real clock, then destroys the whole object, not
 * just this component.
 */
#include "scenery/DestroyMe.h"

#include "platform/core/World.h"

namespace ws {

void DestroyMe::onEnable() { startRoutine(later()); }

Routine DestroyMe::later() {
  co_await WaitRealtime{2.0f};
  world().destroy(gameObject());
}

}  // namespace ws
