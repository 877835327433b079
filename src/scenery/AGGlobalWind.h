#pragma once
#include "platform/core/Object.h"

namespace ws {

// Wind for trees and grass; it blows along this object's forward axis.
class AGGlobalWind : public Component {
  WS_COMPONENT(AGGlobalWind)
 public:
  bool EnableGlobalWind = true;
  float WindTreeAmplitude = 0.2f;
  float WindTreeSpeed = 4.0f;
  float WindTreeScale = 0.5f;
  float WindTreeStiffness = 0.5f;
  float WindGrassAmplitude = 0.5f;
  float WindGrassSpeed = 4.0f;
  float WindGrassScale = 0.5f;
  float WindGrassStiffness = 0.5f;

  void awake() override;
  void update() override;
  float windToggle() const { return WindToggle; }

 private:
  float WindToggle = 1.0f;
};

}  // namespace ws
