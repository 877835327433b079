#pragma once
// The PDR's scope switch (roster slot 2): a 40-degree zoom camera; the crosshair stays.
#include "weapons/ScopeSwitch.h"

namespace ws {

class PDR_ScopeOnOff : public ScopeSwitch {
  WS_COMPONENT(PDR_ScopeOnOff)
 public:
  static inline Handle<PDR_ScopeOnOff> instance;
  static constexpr Row kRow{
      2, true, 60, 40, 70, 60, false, false, &GamePlayController::PDRScopeOn_Btn, &GamePlayController::PDRScopeOff_Btn};

  PDR_ScopeOnOff();
  void awake() override;

  void Scope_ON();
  void Scope_Off();
};

}  // namespace ws
