/*
 * Carries out the flight, the turn and the bird's death that the animal components share, and
 * settles a bullet's arrival at an animal. On arrival the animal's own death method runs first,
 * its removal is set for 3 s later, and the callback given to Destroy_Bullet::Arrive counts the
 * kill and rewrites the kill text. The birds' DieBird methods come back to dieBird here with their
 * own handles.
 */
#include "wildlife/WildlifeCommon.h"

#include <string>

#include "level/GamePlayController.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Ui.h"
#include "weapons/Destroy_Bullet.h"
#include "weapons/raycastfire.h"
#include "wildlife/BearController.h"
#include "wildlife/BirdsMoving.h"
#include "wildlife/DeerController.h"
#include "wildlife/EaglesMoving.h"

namespace ws::wildlife {

void flyForward(Transform& t, float distance) { t.localPosition += t.forward() * distance; }

void turnBack(Transform& t) {
  // A heading of 30 degrees becomes 210; a second turn adds another 180 and restores the first
  // heading.
  Vec3 e = t.localEulerAngles();
  e.y += 180.0f;
  t.setLocalEulerAngles(e);
}

void dieBird(GameObject& bird, const Handle<AudioSource>& killSound, const PrefabRef& feather,
             const Handle<Transform>& particlePos, const Handle<Animator>& anim, const Handle<Rigidbody>& rb,
             const Handle<CapsuleCollider>& collider, const Handle<Outline>& outline) {
  if (AudioSource* s = killSound.get()) s->play();
  if (feather) {
    // Without a particle point the feathers appear at the bird's own position.
    Vec3 at = particlePos ? particlePos->position() : bird.transform().position();
    bird.world().instantiate(feather, at, math::identity());
  }
  if (Animator* a = anim.get()) a->setBool("Die", true);
  if (Rigidbody* b = rb.get()) b->setUseGravity(true);
  if (CapsuleCollider* c = collider.get()) c->setEnabled(false);
  if (Outline* o = outline.get()) o->setEnabled(false);
}

void writeKillCounterText() {
  GamePlayController* gpc = GamePlayController::instance.get();
  if (!gpc) return;
  if (Text* t = gpc->killCounterText.get()) t->text = std::to_string(KillTally::totalKills());
}

void bulletReachedBird(Component& bird, GameObject& bullet, Species species) {
  if (auto* d = dynamic_cast<BirdsMoving*>(&bird)) d->DieBird();
  if (auto* e = dynamic_cast<EaglesMoving*>(&bird)) e->DieBird();
  if (Rigidbody* b = bird.getComponent<Rigidbody>()) b->releaseAll();
  bird.world().destroy(bird.gameObject(), 3.0f);
  // The callback captures species by value, so it needs nothing from the bird, and it counts the
  // kill before writeKillCounterText reads the total.
  Destroy_Bullet::Arrive(bullet, [species] {
    KillTally::countKill(species);
    if (raycastfire* rf = raycastfire::instance.get()) rf->refreshBoardRowOf(species);
    writeKillCounterText();
  });
}

void bulletReachedGroundGame(Component& animal, GameObject& bullet, Species species) {
  // A component that is neither a deer nor a bear plays no death here, but is still destroyed and
  // counted.
  if (auto* d = dynamic_cast<DeerController*>(&animal)) d->DeerDie();
  if (auto* b = dynamic_cast<BearController*>(&animal)) b->BearDie();
  animal.world().destroy(animal.gameObject(), 3.0f);
  Destroy_Bullet::Arrive(bullet, [species] {
    KillTally::countKill(species);
    if (raycastfire* rf = raycastfire::instance.get()) rf->refreshBoardRowOf(species);
    writeKillCounterText();
  });
}

}  // namespace ws::wildlife
