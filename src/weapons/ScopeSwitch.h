#pragma once
// What every scope switch does, in both ladders: each lives on its gun, shows its two HUD
// buttons while the gun is held, and on scope-on (only while its gun is the active one)
// swaps the wide view for the gun's zoom, lays the sight picture over the view (under the
// HUD) and hides the held gun; scope-off gives all of it back. The carbine scope (the
// sniper's, slot 7) zooms the main camera narrowed to the scope layers instead of through a
// camera of its own.
//
// The members differ only in their row of kScopes and their operation names; a winter
// switch is its main sibling with its own published instance.
#include <array>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Object.h"

namespace ws {

class Camera;
class genericShooter;

class ScopeSwitch : public Component {
 public:
  struct Row {
    int slot;            // the entry of Guns that must be active for scope-on (-1: the gun has no scope)
    float scopedFov;     // the view's field of view through the scope, degrees (vertical)
    bool burstShown;     // what taking the gun up does to the fire-mode button
    bool narrowsMain;    // the carbine scope: zooms the main camera under the scope layers
  };
  // Each gun's scope, by roster index, for both ladders. The main view is 65 degrees:
  // pistols magnify about 1.5x, rifles 3-4x, the carbine scope 8x.
  static constexpr std::array<Row, 9> kScopes{{
      {0, 45.0f, false, false},  // Pistol, 1.54x
      {1, 39.0f, false, false},  // Magnum, 1.8x
      {2, 23.5f, true, false},   // PDR, 3.1x
      {-1, 0.0f, true, false},   // Carbine: no scope
      {4, 17.5f, true, false},   // QK Rifle, 4.1x
      {-1, 0.0f, true, false},   // Shotgun: no scope
      {6, 20.0f, true, false},   // CQ Rifle, 3.6x
      {7, 9.0f, true, true},     // Sniper (the carbine scope), 8.1x
      {-1, 0.0f, true, false},   // Machine Gun: no scope
  }};
  static const Row& rowOf(int gun);

  Handle<Camera> mainCamera;
  Handle<Camera> ScopeCamera;        // not on the carbine scope
  Handle<GameObject> scopeCameraUI;  // the sight picture
  std::vector<Handle<GameObject>> Guns;  // the roster's guns, in roster order
  // The HUD's buttons of this gun's scope, and the fire-mode button where the ladder has one.
  Handle<GameObject> onButton, offButton, burstButton;

  explicit ScopeSwitch(int gun);
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  const Row& row() const { return row_; }
  bool scoped() const { return scoped_; }
  // Scope-on and scope-off as the family does them; the members add their own steps.
  bool scopeOn();
  void scopeOff();
  // Takes whichever switch is scoped out of its scope (a reload, the bullet camera).
  static void leaveAny();

 protected:
  bool gunActive() const;
  virtual void publishInstance() = 0;
  Handle<GameObject> aimSprite;    // "AIM"
  Handle<GameObject> scopeSprite;  // "ScopeAIM", the sight's centre mark

 private:
  genericShooter* shooter() const;
  Row row_;
  bool scoped_ = false;
  bool zoomsMain_ = false;  // this scope-on zoomed the main camera
  // What scope-off gives back: the main camera's own layers (every layer would draw the held
  // gun a second time) and the main view's field of view.
  LayerMask unscopedMask_ = Layers::kEverything;
  float unscopedFov_ = 0.0f;
  static inline Handle<ScopeSwitch> current_;
};

// A member of the family, publishing its own `instance` when its gun is loaded. Base is the
// switch it is the twin of (ScopeSwitch for the main ladder's).
template <class Self, class Base = ScopeSwitch>
class ScopeMember : public Base {
 public:
  static inline Handle<Self> instance;
  using Base::Base;

 protected:
  void publishInstance() override { instance = static_cast<Self*>(this); }
};

namespace scope {
void showObject(const Handle<GameObject>& h, bool on);
void setImage(const Handle<GameObject>& h, bool on);
// The field of view a camera eases to while "Aim" is held: a slight zoom.
float aimed(float fov, bool aiming);
}  // namespace scope

}  // namespace ws
