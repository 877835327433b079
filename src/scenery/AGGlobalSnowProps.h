#pragma once
#include "platform/core/Object.h"

namespace ws {

// Snow cover globals of one group of scenery shaders.
class AGGlobalSnowProps : public Component {
  WS_COMPONENT(AGGlobalSnowProps)
 public:
  float SnowPropsIntensity = 1.0f;
  float SnowPropsOffset = 1.0f;
  float SnowPropsContrast = 1.0f;

  void awake() override;
  void update() override;
};

}  // namespace ws
