/*
 * Walks a deer round its four targets by calling walkStep once a frame, and ends it when a bullet
 * touches it. number holds the stage from 1 to 4 and pausing_ the stage whose pause is running.
 * walkStep changes both through references, also from a delayed call, so they have to live in the
 * component and not in update().
 */
#include "wildlife/DeerController.h"

#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "wildlife/GroundWalk.h"
#include "wildlife/WildlifeCommon.h"

namespace ws {

namespace {
// Entry n - 1 belongs to stage n: stage 1 ends at target2 with "idle" for 3.8 s, stage 4 at
// target1 with "eat" for 3 s.
constexpr wildlife::WalkStages kDeerStages = {{
    {"idle", 3.8f},
    {"eat", 4.0f},
    {"idle", 3.8f},
    {"eat", 3.0f},
}};
}  // namespace

DeerController::DeerController() { publish("DeerDie", &DeerController::DeerDie); }

void DeerController::start() {
  instance = this;
  outline = gameObject()->getComponentInChildren<Outline>(true);
  myTransform = &transform();
  number = 1;
  world().setTimeScale(1.0f);
}

void DeerController::update() {
  if (!isMove) return;
  const Vec3 targets[4] = {target1, target2, target3, target4};
  wildlife::walkStep(*this, transform(), targets, kDeerStages, moveSpeed, rotationSpeed, distance, number, pausing_);
}

void DeerController::onTriggerEnter(Collider& other) {
  if (other.gameObject()->compareTag("Bullet")) wildlife::bulletReachedGroundGame(*this, *other.gameObject(), Species::Deer);
}

void DeerController::DeerDie() {
  if (auto* p = getComponent<ClipPlayer>()) p->play("die");
  for (size_t i = 0; i < colliders.size() && i < 2; ++i)
    if (CapsuleCollider* c = colliders[i].get()) c->setEnabled(false);
  if (Outline* o = outline.get()) o->setEnabled(false);
}

}  // namespace ws
