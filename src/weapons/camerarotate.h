#pragma once
// Vertical look on the player camera: "Mouse Y" turns the pitch, the weapon cycle kicks it up
// on every shot (dorecoil), and an idle sway drifts it while not aiming. Escape frees or
// locks the pointer.
#include <array>

#include "platform/core/Object.h"

namespace ws {

class camerarotate : public Component {
  WS_COMPONENT(camerarotate)
 public:
  static inline Handle<camerarotate> instance;

  bool isRotate = true;
  float minimumY = -70.0f;
  float maximumY = 70.0f;
  float aimSens = 2.0f;
  float normalSens = 6.0f;
  float smooth = 0.5f;  // not read
  // Our own: "Mouse Y" upwards looks down (look.invert_y).
  bool invertY = false;

  camerarotate();
  void awake() override { instance = this; }
  void start() override;
  void update() override;

  static constexpr float kKickFrame = 1.0f / 60.0f;
  // Kicks the view upwards by recoil x 20 degrees per 60th of a second.
  void dorecoil(float recoil);

  float pitch() const { return rotationY_; }
  float kickPending() const { return totalOffsetY_; }
  float idleSway() const { return idleSway_; }
  float sensitivity() const { return sensitivityY_; }
  bool pointerFree() const { return stop_; }

 private:
  float sensitivityY_ = 6.0f;
  float rotationY_ = 0.0f;
  bool stop_ = false;
  float offsetY_ = 0.0f;
  float totalOffsetY_ = 0.0f;
  float resetSpeed_ = 1.0f;
  float resetDelay_ = 0.0f;
  float maxKickback_ = 0.0f;
  float smoothFactor_ = 2.0f;
  Quat tRotation_{1, 0, 0, 0};
  float idleSway_ = 0.01f;
  Quat originalRotation_{1, 0, 0, 0};
};

// Escape toggles the pointer between locked and free; both look behaviours do it.
void applyLookPointer(World& w, bool& stop);

}  // namespace ws
