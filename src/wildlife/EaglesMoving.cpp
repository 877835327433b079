/*
 * Flies an eagle forward each frame while isCheck is set, turns it at objects tagged Wall and
 * passes bullet contacts to bulletReachedBird, which calls back into DieBird. There is no
 * collision handler, so touching the terrain leaves its heading alone. DieBird needs the handles
 * that start() looks up.
 */
#include "wildlife/EaglesMoving.h"

#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "wildlife/WildlifeCommon.h"

namespace ws {

EaglesMoving::EaglesMoving() { publish("DieBird", &EaglesMoving::DieBird); }

void EaglesMoving::start() {
  anim = getComponent<Animator>();
  rb = getComponent<Rigidbody>();
  collider = getComponent<CapsuleCollider>();
  birdOutLine = gameObject()->getComponentInChildren<Outline>(true);
}

void EaglesMoving::update() {
  if (isCheck) wildlife::flyForward(transform(), MoveSpeed * world().time().deltaTime);
}

void EaglesMoving::onTriggerEnter(Collider& other) {
  if (other.gameObject()->compareTag("Wall")) wildlife::turnBack(transform());
  if (other.gameObject()->compareTag("Bullet")) wildlife::bulletReachedBird(*this, *other.gameObject(), Species::Eagle);
}

void EaglesMoving::DieBird() {
  wildlife::dieBird(*gameObject(), KillSound, Feather, ParticlePos, anim, rb, collider, birdOutLine);
}

}  // namespace ws
