/*
 * Walks the bear through its waypoints until isMove is cleared or the component is switched off,
 * and plays its death on request. An ordinary shot calls BearDie directly; a filmed one only
 * freezes the bear, and the bullet's trigger contact carries on from there.
 */
#include "wildlife/BearController.h"

#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "wildlife/GroundWalk.h"
#include "wildlife/WildlifeCommon.h"

namespace ws {

namespace {
constexpr wildlife::WalkStages kBearStages = {{
    {"idle4Legs", 3.8f},
    {"4LegsRoar", 5.0f},
    {"idle4Legs", 3.8f},
    {"4LegsRoar", 3.0f},
}};
}  // namespace

BearController::BearController() { publish("BearDie", &BearController::BearDie); }

void BearController::start() {
  instance = this;
  outline = gameObject()->getComponentInChildren<Outline>(true);
  myTransform = &transform();
  number = 1;
  // The time scale belongs to the whole world: a bear starting during a bullet-camera shot would
  // end its slow motion.
  world().setTimeScale(1.0f);
}

void BearController::update() {
  // The stage number is kept while frozen, so setting isMove again resumes the same circuit.
  if (!isMove) return;
  const Vec3 targets[4] = {target1, target2, target3, target4};
  wildlife::walkStep(*this, transform(), targets, kBearStages, moveSpeed, rotationSpeed, distance, number, pausing_);
}

void BearController::onTriggerEnter(Collider& other) {
  if (other.gameObject()->compareTag("Bullet")) wildlife::bulletReachedGroundGame(*this, *other.gameObject(), Species::Bear);
}

void BearController::BearDie() {
  if (auto* p = getComponent<ClipPlayer>()) p->play("4LegsDeath");
  // With the capsule off, further shots no longer hit it while the body waits to be removed.
  if (CapsuleCollider* c = colliders.get()) c->setEnabled(false);
  if (Outline* o = outline.get()) o->setEnabled(false);
}

}  // namespace ws
