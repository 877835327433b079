#pragma once
#include "platform/core/Object.h"

namespace ws {

// Snow cover globals of one group of scenery shaders.
class AGGlobalSnowTree : public Component {
  WS_COMPONENT(AGGlobalSnowTree)
 public:
  float SnowTreeIntensity = 1.0f;
  float SnowTreeOffset = 1.0f;
  float SnowTreeContrast = 1.0f;
  float SnowTreeArrowDirection = 1.0f;

  void awake() override;
  void update() override;
};

}  // namespace ws
