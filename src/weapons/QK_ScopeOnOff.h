#pragma once
// The QK rifle's scope switch (roster slot 4): a 25-degree zoom camera, no crosshair.
#include "weapons/ScopeSwitch.h"

namespace ws {

class QK_ScopeOnOff : public ScopeSwitch {
  WS_COMPONENT(QK_ScopeOnOff)
 public:
  static inline Handle<QK_ScopeOnOff> instance;
  static constexpr Row kRow{
      4, true, 60, 25, 70, 50, true, false, &GamePlayController::QK_ScopeOn_Btn, &GamePlayController::QK_ScopeOff_Btn};

  QK_ScopeOnOff();
  void awake() override;

  void QK_Scope_ON();
  void QK_Scope_Off();
};

}  // namespace ws
