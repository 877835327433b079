/*
 * Releases birds by drawing at random a template from listBirds and two points from one group: a
 * start-up flock in start(), then at most one bird for an InsBirdNow call. The draw kept in
 * randomIns decides which group spawnOne reads, so start() has to fill both point lists and make
 * the draw before it calls StartBirds.
 */
#include "wildlife/BirdController.h"

#include "platform/core/World.h"

namespace ws {

namespace {
std::vector<Handle<GameObject>> childrenOf(const Handle<GameObject>& parent) {
  std::vector<Handle<GameObject>> out;
  if (GameObject* p = parent.get())
    for (Transform* c : p->transform().children()) out.push_back(c->gameObject());
  return out;
}
}  // namespace

BirdController::BirdController() {
  publish("StartBirds", &BirdController::StartBirds);
  publish("InsBirdNow", &BirdController::InsBirdNow);
}

void BirdController::start() {
  totalMiddlePoints = childrenOf(middlePoints);
  if (insMainPoints.size() > 0) finalPoints1 = childrenOf(insMainPoints[0]);
  if (insMainPoints.size() > 1) finalPoints2 = childrenOf(insMainPoints[1]);
  // The draw runs from 0 to 199: 101 to 199 choose finalPoints2 and 0 to 100 finalPoints1, so 150
  // gives randomIns 1.
  randomIns = world().random().range(0, 200) > 100 ? 1 : 0;
  StartBirds();
}

void BirdController::spawnOne() {
  const std::vector<Handle<GameObject>>& group = randomIns != 0 ? finalPoints2 : finalPoints1;
  if (listBirds.empty() || group.empty()) return;
  Random& r = world().random();
  // Template, then the point that gives the position, then the one that gives the rotation.
  const PrefabRef& bird = listBirds[size_t(r.range(0, int(listBirds.size())))];
  GameObject* at = group[size_t(r.range(0, int(group.size())))].get();
  GameObject* turn = group[size_t(r.range(0, int(group.size())))].get();
  if (!bird || !at || !turn) return;
  world().instantiate(bird, at->transform().position(), turn->transform().rotation());
}

void BirdController::StartBirds() {
  for (int i = 0; i < noOfBirdsOnSight; ++i) spawnOne();
}

void BirdController::InsBirdNow() {
  // A fresh draw for this bird, which also stays in force for a later StartBirds.
  randomIns = world().random().range(0, 200) > 100 ? 1 : 0;
  spawnOne();
}

}  // namespace ws
