// Behind the menu: the jungle, the gun the player carries turning, and ducks crossing the sky.
#include <algorithm>

#include "app/scenes/HuntingGround.h"
#include "app/scenes/MenuScene.h"
#include "content/Guns.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "content/prefabs/LayerTable.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "progress/StoredKeys.h"
#include "wildlife/MainMenuBirdMove.h"

namespace ws::scenes::menuui {

GameObject* buildBackdrop(World& w, Scene& s) {
  buildScenery(w, s, content::Look::Jungle);
  const Vec3 stand = playerStandPosition();
  GameObject* cam = w.createObject("MenuCamera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = stand + Vec3(0, 1.7f, 0);
  cam->transform().setEulerAngles(Vec3(-8, 0, 0));  // a little above the horizon: the sky
  Camera* c = cam->addComponent<Camera>();
  c->fieldOfView = 50;
  c->nearClip = 0.1f;
  c->farClip = 2000;
  GameObject* sun = w.createObject("Sun");
  sun->transform().setEulerAngles(Vec3(40, 30, 0));
  sun->addComponent<Light>();

  // The guns, held up to the left of the buttons; the one the player carries is shown.
  GameObject* guns = w.createObject("Gun_Models", &cam->transform());
  guns->transform().localPosition = Vec3(-0.62f, -0.22f, 2.0f);
  const int current = std::clamp(store().getInt(keys::kPlayerGunIndex), 0, content::kGunCount - 1);
  for (int i = 0; i < content::kGunCount; ++i) {
    const content::GunModel m = content::makeGun(i);
    GameObject* turn = w.createObject(m.name, &guns->transform());
    GameObject* body = w.createObject("Body", &turn->transform());
    // Centred on its length, so it turns about its middle.
    body->transform().localPosition = Vec3(0, 0, -0.35f);
    body->addComponent<MeshRenderer>(content::cache::mesh(
                                         "menu_gun_body", [](int k) { return content::makeGun(k).body; }, i),
                                     content::cache::guns());
    GameObject* mag = w.createObject("Magazine", &body->transform());
    mag->transform().localPosition = m.magazinePos;
    mag->addComponent<MeshRenderer>(content::cache::mesh(
                                        "menu_gun_mag", [](int k) { return content::makeGun(k).magazine; }, i),
                                    content::cache::guns());
    turn->transform().localScale = Vec3(1.6f);
    turn->transform().setLocalEulerAngles(Vec3(0, 90, -8));
    // Time-based, as the menu runs without vsync.
    w.tweens().rotateLocal(turn->transform(), Vec3(0, 450, -8), 9.0f).setEase(Ease::Linear).setLoops(-1, LoopType::Restart);
    turn->setActive(i == current);
  }

  // Ducks over the jungle, crossing the view and turning back at a wall on each side.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* wall = w.createObject(side < 0 ? "MenuWall_West" : "MenuWall_East");
    wall->tag = "Wall";
    wall->layer = content::layers::kWall;
    wall->transform().localPosition = stand + Vec3(side * 70.0f, 15.0f, 60.0f);
    wall->addComponent<BoxCollider>(Vec3(4, 60, 160))->setTrigger(true);
  }
  const content::DuckVariant kinds[] = {content::DuckVariant::Mallard, content::DuckVariant::Brown, content::DuckVariant::White};
  for (int i = 0; i < 5; ++i) {
    const float z = 28.0f + 12.0f * i, y = 6.0f + 3.0f * (i % 3), x = -50.0f + 24.0f * i;
    const float heading = i % 2 == 1 ? -90.0f : 90.0f;
    GameObject* bird = w.instantiate(content::menuBirdPrefab(kinds[i % 3]), stand + Vec3(x, y, z), math::euler(0, heading, 0));
    bird->addComponent<MainMenuBirdMove>()->speed = 7.0f + 1.5f * i;
  }
  return guns;
}

}  // namespace ws::scenes::menuui
