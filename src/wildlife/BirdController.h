#pragma once
// Unplaced on purpose: the spawn directors release every level's birds.
// A flock spawner: releases a start-up flock of birds at spawn points, all from one of two
// groups of points drawn when it starts.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class BirdController : public Component {
  WS_COMPONENT(BirdController)
 public:
  Handle<GameObject> middlePoints;
  std::vector<Handle<GameObject>> totalMiddlePoints;
  std::vector<PrefabRef> listBirds;
  int noOfBirdsOnSight = 0;
  std::vector<Handle<GameObject>> insMainPoints;  // the parents of the two point groups

  BirdController();
  void start() override;
  void StartBirds();
  void InsBirdNow();

  int group() const { return randomIns; }

 private:
  void spawnOne();
  std::vector<Handle<GameObject>> finalPoints1;
  std::vector<Handle<GameObject>> finalPoints2;
  int randomIns = 0;
};

}  // namespace ws
