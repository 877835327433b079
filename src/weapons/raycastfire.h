#pragma once
// Shot resolution of the main ladder. For now it holds the level's kill tally and the
// shooting cursor; the ray-cast shot itself comes with the weapons.
#include <string>

#include "platform/core/Object.h"
#include "weapons/KillTally.h"

namespace ws {

class raycastfire : public Component, public KillTally {
  WS_COMPONENT(raycastfire)
 public:
  static inline Handle<raycastfire> instance;

  Handle<GameObject> Cursor;  // hidden by the level controller when the level is won

  raycastfire();
  void start() override;

  // A plain kill of one animal of the named species ("Duck", "Eagle", "Deer", "Bear"), as a
  // landed shot would count it: counter, points, coins and the points display. Lets tests
  // and the automation interface win a level before there is anything to shoot.
  void DebugKill(std::string species);
};

}  // namespace ws
