/*
 * Moves a duck forward each frame while isCheck is set and answers what it touches through the
 * shared wildlife helpers. Trigger contacts cover walls and bullets, solid collisions the terrain.
 * start() looks up the components once and DieBird hands them on, so a death relies on start()
 * having run.
 */
#include "wildlife/BirdsMoving.h"

#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "wildlife/WildlifeCommon.h"

namespace ws {

BirdsMoving::BirdsMoving() { publish("DieBird", &BirdsMoving::DieBird); }

void BirdsMoving::start() {
  anim = getComponent<Animator>();
  birdOutLine = gameObject()->getComponentInChildren<Outline>(true);
  rb = getComponent<Rigidbody>();
  collider = getComponent<CapsuleCollider>();
}

void BirdsMoving::update() {
  // At the default 8 units a second, a frame of 0.02 s moves the bird 0.16 units.
  if (isCheck) wildlife::flyForward(transform(), MoveSpeed * world().time().deltaTime);
}

void BirdsMoving::onTriggerEnter(Collider& other) {
  if (other.gameObject()->compareTag("Wall")) wildlife::turnBack(transform());
  if (other.gameObject()->compareTag("Bullet")) wildlife::bulletReachedBird(*this, *other.gameObject(), Species::Duck);
}

void BirdsMoving::onCollisionEnter(const Collision& collision) {
  GameObject* go = collision.gameObject();
  if (go && go->compareTag("Terrain")) wildlife::turnBack(transform());
}

void BirdsMoving::DieBird() {
  wildlife::dieBird(*gameObject(), KillSound, Feather, ParticlePos, anim, rb, collider, birdOutLine);
}

}  // namespace ws
