#pragma once
#include "platform/core/Object.h"
#include "platform/render/ImageData.h"

namespace ws {

// Tree shading and tint globals, written every frame from one object of the scenery.
class AGGlobalSettings : public Component {
  WS_COMPONENT(AGGlobalSettings)
 public:
  float AOIntensity = 1.0f;
  float TranslucencyIntensity = 1.0f;
  float TranslucencyDistance = 200.0f;
  bool EnableTintColor = true;
  ImagePtr TintNoiseTexture;
  float TintNoiseTile = 1.0f;
  float TintNoiseContrast = 1.0f;

  void awake() override;
  void update() override;

 private:
  float TintToggle = 1.0f;
};

}  // namespace ws
