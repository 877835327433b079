#pragma once
// What the level scene does around the level controller's end sequences: the victory banner
// and effect when the win is taken, and, with the level-complete screen, the new-gun offer
// or the rate-us panel of the levels that have one. Taking the new-gun walk's gun from its
// offer asks the menu for that walk, once ("NewGunOffered"); an offer turned down asks for
// nothing, so a later take still can.
#include "platform/core/Object.h"

namespace ws {

class LevelEndCues : public Component {
  WS_COMPONENT(LevelEndCues)
 public:
  // Gun offered on the level-complete screen of a level (-1: none). Each gun comes one level
  // before the first level that asks for it, and only while it is not owned.
  static int newGunFor(int level);
  static bool asksForRating(int level);

  void update() override;

 private:
  bool sawOpenGate_ = false;
  bool victoryShown_ = false;
  bool promptShown_ = false;
  bool walkGunOffered_ = false;  // the walk's gun is on offer, not yet taken
  void openPrompt();
  void askForWalkOnceTaken();
};

}  // namespace ws
