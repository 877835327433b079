#pragma once
// The first pistol's scope switch (roster slot 0): the scope crosshair in place of the aim,
// the zoom camera, and the scope tutorial's steps. The first level shows no scope button.
#include "weapons/ScopeSwitch.h"

namespace ws {

class Pistal1_ScopeOnOff : public ScopeSwitch {
  WS_COMPONENT(Pistal1_ScopeOnOff)
 public:
  static inline Handle<Pistal1_ScopeOnOff> instance;
  static constexpr Row kRow{
      0, false, 60, -1, 70, 80, true, true, &GamePlayController::Pistol1ScopeOn_Btn, &GamePlayController::Pistol1ScopeOff_Btn};

  Pistal1_ScopeOnOff();
  void awake() override;
  void onEnable() override;
  void Scope_ON();
  void Scope_Off();
};

}  // namespace ws
