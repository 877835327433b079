#pragma once
// The play button breathes (scale to 1 and back, 1 s each way) and its icon turns to 180
// degrees over 2 s, again and again.
#include "platform/core/Object.h"

namespace ws {

class PlayAnim : public Component {
  WS_COMPONENT(PlayAnim)
 public:
  Handle<GameObject> play;
  Handle<GameObject> PlayIcon;

  void start() override;
};

}  // namespace ws
