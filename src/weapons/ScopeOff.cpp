/*
 * Works through handles on each enable, so an empty handle is simply passed over.
 */
#include "weapons/ScopeOff.h"

namespace ws {

void ScopeOff::onEnable() {
  if (GameObject* b = burstButton.get()) b->setActive(true);
  for (const Handle<GameObject>& h : ScopeBtn)
    if (GameObject* go = h.get()) go->setActive(false);
}

}  // namespace ws
