#include "weapons/Destroy_Bullet.h"

#include "level/GameManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "weapons/PlayerBullet.h"
#include "weapons/raycastfire.h"

namespace ws {

void Destroy_Bullet::start() {
  invoke([this] { EndShot(gameObject()); }, kLifetime);
  firstFrame_ = world().time().frameCount;
}

void Destroy_Bullet::update() {
  // A finger put down after the shot began; the one that fired it is already down.
  if (world().time().frameCount <= firstFrame_) return;
  for (const Touch& t : world().input().touches())
    if (t.phase == TouchPhase::Began) {
      Skip();
      return;
    }
}

void Destroy_Bullet::Skip() {
  if (arrived_) {
    EndShot(gameObject());
    return;
  }
  PlayerBullet* pb = getComponent<PlayerBullet>();
  if (!pb || !pb->hitTransform()) {
    EndShot(gameObject());
    return;
  }
  // Put the bullet at its target: the animal's trigger meets it at the next physics step.
  skipping_ = true;
  transform().setPosition(pb->hitPoint());
  Physics::syncTransforms();
}

void Destroy_Bullet::Arrive(GameObject& bullet, std::function<void()> count) {
  Destroy_Bullet* d = bullet.getComponent<Destroy_Bullet>();
  if (d && d->arrived_) return;
  if (!d || d->skipping_) {
    EndShot(&bullet);
    if (count) count();
    return;
  }
  d->arrived_ = true;
  d->count_ = std::move(count);
  if (PlayerBullet* pb = bullet.getComponent<PlayerBullet>()) {
    pb->stopAllRoutines();  // its change back to full speed would cut the hold short
    pb->setEnabled(false);
  }
  for (Collider* c : bullet.getComponents<Collider>()) c->setEnabled(false);
  for (Transform* c : bullet.transform().children())
    if (c->gameObject()->name == "Visual" || c->gameObject()->name == "Trail") c->gameObject()->setActive(false);
  bullet.world().setTimeScale(kImpactTimeScale);
  d->startRoutine(d->hold());
}

Routine Destroy_Bullet::hold() {
  co_await WaitRealtime{kImpactHold};
  EndShot(gameObject());
}

void Destroy_Bullet::onTriggerEnter(Collider& other) {
  if (other.gameObject()->compareTag("water")) EndShot(gameObject());
}

void Destroy_Bullet::onDestroy() {
  // Whoever takes the bullet away ends the shot; not a scene being unloaded, though, whose
  // HUD and time scale are no longer the game's.
  World& w = world();
  if (ended_ || w.isLoadPending() || gameObject()->scene() != w.activeScene()) return;
  restore(w);
}

void Destroy_Bullet::EndShot(GameObject* bullet) {
  World& w = bullet ? bullet->world() : World::current();
  std::function<void()> count;
  if (Destroy_Bullet* d = bullet ? bullet->getComponent<Destroy_Bullet>() : nullptr) {
    d->ended_ = true;
    count = std::move(d->count_);
    d->count_ = nullptr;
  }
  restore(w);
  if (bullet && !bullet->isDestroyed()) w.destroy(bullet);
  if (count) count();
}

void Destroy_Bullet::restore(World& w) {
  if (GameObject* pc = raycastfire::PlayerCamera.get())
    if (Camera* c = pc->getComponent<Camera>()) c->setEnabled(true);
  if (GameManager* gm = GameManager::instance.get()) {
    if (GameObject* h = gm->HUD_Canvas.get()) h->setActive(true);
    if (GameObject* u = gm->UIControls.get()) u->setActive(true);
  }
  if (GameObject* aim = raycastfire::aimSprite.get())
    if (Image* img = aim->getComponent<Image>()) img->setEnabled(true);
  w.setTimeScale(1.0f);
}

}  // namespace ws
