#pragma once
#include <string>

#include "level/Ladder.h"
#include "platform/core/Object.h"

namespace ws {

// The desert levels see further: their cameras get a longer far clip. Each scene reads the
// level of its own ladder (the winter scene has no desert level).
class CameraNearFar : public Component {
  WS_COMPONENT(CameraNearFar)
 public:
  std::string cameraTag;
  float newFarClipPlane = 1000.0f;
  const ladder::Ladder* levelLadder = &ladder::kMain;
  void update() override;
  static bool isDesertLevel(const ladder::Ladder& lad, int level) { return lad.sceneryOf(level) == ladder::Scenery::Desert; }
};

}  // namespace ws
