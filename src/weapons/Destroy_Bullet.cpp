#include "weapons/Destroy_Bullet.h"

#include "level/GameManager.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "weapons/raycastfire.h"

namespace ws {

void Destroy_Bullet::start() {
  invoke([this] { EndShot(gameObject()); }, kLifetime);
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
  if (Destroy_Bullet* d = bullet ? bullet->getComponent<Destroy_Bullet>() : nullptr) d->ended_ = true;
  restore(w);
  if (bullet && !bullet->isDestroyed()) w.destroy(bullet);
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
