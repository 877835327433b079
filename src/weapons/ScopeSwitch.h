#pragma once
// What the six scope switches share: each lives on its gun, shows its two HUD buttons while
// the gun is held, and on scope-on (only while its gun is the active one) swaps the wide
// view for its zoom camera, or for the carbine a narrowed main camera under an overlay.
// The members differ only in their row of kRows and their operation names.
#include <vector>

#include "level/GamePlayController.h"
#include "platform/core/Object.h"

namespace ws {

class Camera;

class ScopeSwitch : public Component {
 public:
  struct Row {
    int slot;                                            // the entry of Guns that must be active for scope-on
    bool burstShown;                                     // what taking the gun up does to Single_Brust_Btn
    float gunFovOn, scopeFovOn, gunFovOff, scopeFovOff;  // < 0: not set
    bool aimOff, scopeAimOn;                             // crosshair swap of scope-on (scope-off reverses it)
    Handle<GameObject> GamePlayController::*onBtn;
    Handle<GameObject> GamePlayController::*offBtn;
  };
  // The gun camera's field of view in these rows is for a gun framed at 70 degrees; the
  // switch scales them to the field of view its gun was framed for.
  static constexpr float kFramedFov = 70.0f;

  Handle<Camera> mainCamera;
  Handle<Camera> ScopeCamera;
  std::vector<Handle<GameObject>> Guns;  // the roster's guns, in roster order

  explicit ScopeSwitch(const Row& row) : row_(row) {}
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  const Row& row() const { return row_; }
  // The gun camera's field of view a row value stands for on this gun.
  float gunFov(float rowValue) const { return baseFov_ * rowValue / kFramedFov; }

 protected:
  bool gunActive() const;
  void setGunFov(float rowValue);
  void swapButtons(bool scoped);
  // Scope-on and scope-off as the family does them; the members add their own steps.
  bool scopeOn();
  void scopeOff();
  Handle<GameObject> aimSprite;
  Handle<GameObject> scopeSprite;

 private:
  Row row_;
  float baseFov_ = kFramedFov;
};

namespace scope {
void showObject(const Handle<GameObject>& h, bool on);
void setImage(const Handle<GameObject>& h, bool on);
}  // namespace scope

}  // namespace ws
