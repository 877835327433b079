#pragma once
#include <string>

#include "platform/core/Object.h"

namespace ws {

// The desert levels see further: their cameras get a longer far clip.
class CameraNearFar : public Component {
  WS_COMPONENT(CameraNearFar)
 public:
  std::string cameraTag;
  float newFarClipPlane = 1000.0f;
  void update() override;
  static bool isDesertLevel(int level) { return (level >= 3 && level <= 6) || (level >= 16 && level <= 19); }
};

}  // namespace ws
