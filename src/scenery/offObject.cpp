/*
 * Deactivates the canvas object when its handle yields one, and otherwise does nothing.
 */
#include "scenery/offObject.h"

namespace ws {

void offObject::OffCanvas() {
  if (GameObject* c = Canvas.get()) c->setActive(false);
}

}  // namespace ws
