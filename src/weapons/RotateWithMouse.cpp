#include "weapons/RotateWithMouse.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "weapons/LookSettings.h"

namespace ws {

void RotateWithMouse::start() { instance = this; }

void RotateWithMouse::update() {
  if (!canRot) return;
  const Input& in = world().input();
  if (in.touchCount() != 1) return;
  const Touch& t = in.getTouch(0);
  if (t.phase != TouchPhase::Moved) return;
  // A finger that went down on a card, a modal's backdrop or a button belongs to it; only the
  // look pad and the on-screen controls leave the drag to the view.
  if (world().ui().isFingerOverUi(t.fingerId)) {
    Selectable* s = world().ui().pressedBy(t.fingerId);
    if (!dynamic_cast<OnScreenPad*>(s) && !dynamic_cast<OnScreenButton*>(s)) return;
  }
  const Vec2 d = t.deltaPosition * referencePixelsPerScreenPixel(world().screenWidth);
  rotation_.x += d.x * sensitivity;
  rotation_.y = math::clamp(rotation_.y + (invertY ? -d.y : d.y) * sensitivity, -90.0f, 90.0f);
  transform().localRotation = math::angleAxis(rotation_.x, math::kUp) * math::angleAxis(rotation_.y, math::kLeft);
}

}  // namespace ws
