#pragma once
#include "platform/core/Object.h"

namespace ws {

// Snow cover globals of one group of scenery shaders.
class AGGlobalSnowGrass : public Component {
  WS_COMPONENT(AGGlobalSnowGrass)
 public:
  float SnowGrassIntensity = 1.0f;
  float SnowGrassOffset = 1.0f;
  float SnowGrassContrast = 1.0f;

  void awake() override;
  void update() override;
};

}  // namespace ws
