#pragma once
// What the six winter scope switches share: on a gun, its scope-on button while the gun is
// held; scoping in only while its gun is the active one; the camera swap, the winter fields
// of view and the crosshair. Each switch is its own class, named and published for the HUD;
// the differences are its row.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Camera;
class WinterGamePlayController;

class WinterScopeSwitch : public Component {
 public:
  struct Row {
    int slot;  // the entry of Guns that must be active to scope in
    Handle<GameObject> WinterGamePlayController::*onButton;
    Handle<GameObject> WinterGamePlayController::*offButton;
    float onGunFov;     // weaponnormalFOV while scoped; below 0 leaves it
    float offGunFov;    // and once out again
    bool mainFovToo;    // normalFOV follows weaponnormalFOV (the QK)
    float offScopeFov;  // the scope camera's own field of view set on the way out; below 0 leaves it
    bool hidesAim;      // the "AIM" crosshair is off while scoped
    bool overlay;       // narrows the main camera's layers under scopeCameraUI instead of a scope camera
  };

  Handle<Camera> mainCamera;
  Handle<Camera> ScopeCamera;        // not on the carbine
  Handle<GameObject> scopeCameraUI;  // the carbine only
  std::vector<Handle<GameObject>> Guns;

  explicit WinterScopeSwitch(const Row& row) : row_(row) {}
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void scopeOn();
  void scopeOff();
  const Row& row() const { return row_; }

 private:
  void buttons(bool scoped);
  void gunFov(float fov);
  void aim(bool on);
  Row row_;
  Handle<GameObject> aimSprite_;
};

// Publishes the switch's own instance when its scene loads.
template <class Self>
class WinterScope : public WinterScopeSwitch {
 public:
  static inline Handle<Self> instance;
  using WinterScopeSwitch::WinterScopeSwitch;
  void awake() override {
    instance = static_cast<Self*>(this);
    WinterScopeSwitch::awake();
  }
};

}  // namespace ws
