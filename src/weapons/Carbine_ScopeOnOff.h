#pragma once
// The carbine's scope switch (roster slot 7): no zoom camera; scope-on narrows what the main
// camera draws to a fixed list of layers, lays the scope overlay with its centre dot over
// the screen and puts the HUD in single-shot mode. A reload and the bullet camera take the
// carbine out of its scope.
#include "platform/core/Layers.h"
#include "weapons/ScopeSwitch.h"

namespace ws {

class Image;

class Carbine_ScopeOnOff : public ScopeSwitch {
  WS_COMPONENT(Carbine_ScopeOnOff)
 public:
  static inline Handle<Carbine_ScopeOnOff> instance;
  static constexpr Row kRow{
      7, true, 30, -1, 70, -1, true, false, &GamePlayController::Carbine_ScopeOn_Btn, &GamePlayController::Carbine_ScopeOff_Btn};
  // What the main camera draws through the scope.
  static LayerMask scopedMask();

  Handle<GameObject> scopeCameraUI;  // the overlay
  Handle<Image> DotImage;            // its centre dot, coloured by the shot's probe

  Carbine_ScopeOnOff();
  void awake() override;
  void Carbine_Scope_ON();
  void Carbine_Scope_Off();
  bool scoped() const { return scoped_; }

 private:
  // The main camera's own mask, which scope-off gives back ("every layer" would draw the held
  // gun a second time through the main camera).
  LayerMask unscopedMask_ = Layers::kEverything;
  bool scoped_ = false;
};

}  // namespace ws
