#pragma once
// The CQ rifle's scope switch (roster slot 6): a 40-degree zoom camera, no crosshair.
#include "weapons/ScopeSwitch.h"

namespace ws {

class CQ_ScopeOnOff : public ScopeSwitch {
  WS_COMPONENT(CQ_ScopeOnOff)
 public:
  static inline Handle<CQ_ScopeOnOff> instance;
  static constexpr Row kRow{
      6, true, 60, 40, 70, 50, true, false, &GamePlayController::CQ_ScopeOn_Btn, &GamePlayController::CQ_ScopeOff_Btn};

  CQ_ScopeOnOff();
  void awake() override;

  void CQ_Scope_ON();
  void CQ_Scope_Off();
};

}  // namespace ws
