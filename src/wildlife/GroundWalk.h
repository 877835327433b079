#pragma once
// The walk of the ground game: stand on the terrain, walk to the stage's waypoint, pause
// there with the stage's clip, then go on to the next.
#include <array>

#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace ws::wildlife {

struct WalkStage {
  const char* arrivalClip;
  float pause;  // seconds of game time
};
// Stage n (1..4) walks to waypoint n + 1 (the fourth back to the first).
using WalkStages = std::array<WalkStage, 4>;

inline constexpr float kArriveDistance = 3.0f;

// One frame of the walk. `pausing` keeps the stage whose pause is running: a pause started
// again while standing there sets the same next stage, so only the first one matters.
inline void walkStep(Component& self, Transform& t, const Vec3 (&targets)[4], const WalkStages& stages, float moveSpeed,
                     float rotationSpeed, float& distance, float& number, int& pausing) {
  Vec3 p = t.position();
  if (auto h = TerrainCollider::heightUnder(self.world(), p)) {
    p.y = *h;
    t.setPosition(p);
  }
  int stage = static_cast<int>(number);
  if (stage < 1 || stage > 4) return;
  const Vec3& w = targets[stage % 4];  // stage 1 walks to target2, stage 4 to target1
  distance = math::distance(p, w);
  float dt = self.world().time().deltaTime;
  ClipPlayer* clips = self.getComponent<ClipPlayer>();
  if (distance > kArriveDistance) {
    if (clips) clips->play("walk");
    Vec3 flat = w - p;
    flat.y = 0;
    if (flat != Vec3(0)) t.setRotation(math::slerp(t.rotation(), math::lookRotation(flat), rotationSpeed * dt));
    t.setPosition(t.position() + t.forward() * (moveSpeed * dt));
  } else if (distance < kArriveDistance) {
    if (clips) clips->play(stages[stage - 1].arrivalClip);
    if (pausing != stage) {
      pausing = stage;
      int next = stage % 4 + 1;
      self.invoke(
          [&number, &pausing, next] {
            number = static_cast<float>(next);
            pausing = 0;
          },
          stages[stage - 1].pause);
    }
  }
}

}  // namespace ws::wildlife
