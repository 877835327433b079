/*
 * Picks one of two panels each frame from the touch count and the first finger's phase, keeping no
 * state between frames.
 */
#include "weapons/CheckTouck.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace ws {

namespace {
void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}
}  // namespace

void CheckTouck::update() {
  const Input& in = world().input();
  if (in.touchCount() == 0) {
    show(touchPanel, false);
    show(dragPanel, true);
    return;
  }
  show(touchPanel, true);
  show(dragPanel, false);
  // Overrides the choice just made while finger 0 moves; other fingers aren't examined.
  if (in.getTouch(0).phase == TouchPhase::Moved) {
    show(touchPanel, false);
    show(dragPanel, true);
  }
}

}  // namespace ws
