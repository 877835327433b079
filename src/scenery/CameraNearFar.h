#pragma once
#include <string>

#include "level/Ladder.h"
#include "platform/core/Object.h"

namespace ws {

// The desert levels see further: their cameras get a longer far clip.
class CameraNearFar : public Component {
  WS_COMPONENT(CameraNearFar)
 public:
  std::string cameraTag;
  float newFarClipPlane = 1000.0f;
  void update() override;
  static bool isDesertLevel(int level) { return ladder::kMain.sceneryOf(level) == ladder::Scenery::Desert; }
};

}  // namespace ws
