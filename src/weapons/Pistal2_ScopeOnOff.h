#pragma once
// The second pistol's scope switch (roster slot 1): the scope crosshair and the zoom camera.
#include "weapons/ScopeSwitch.h"

namespace ws {

class Pistal2_ScopeOnOff : public ScopeSwitch {
  WS_COMPONENT(Pistal2_ScopeOnOff)
 public:
  static inline Handle<Pistal2_ScopeOnOff> instance;
  static constexpr Row kRow{
      1, false, 60, -1, 70, 80, true, true, &GamePlayController::Pistol2ScopeOn_Btn, &GamePlayController::Pistol2ScopeOff_Btn};

  Pistal2_ScopeOnOff();
  void awake() override;

  void Scope_ON();
  void Scope_Off();
};

}  // namespace ws
