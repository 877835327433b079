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
  // Exactly one finger on the screen, not counting fingers that hold a control: one finger
  // keeps the fire button down while another aims.
  const Touch* drag = nullptr;
  int fingers = 0;
  for (const Touch& t : in.touches())
    if (!world().ui().isFingerOnControl(t.fingerId)) {
      drag = &t;
      ++fingers;
    }
  if (fingers != 1) return;
  const Touch& t = *drag;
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
