/*
 * Redraws the radar on each update: live animals are gathered by tag, placed relative to the main
 * camera and given a blip from a pool. The pool grows to the largest number needed and its objects
 * are reused, so a blip belongs to an animal for one update only. shown_ records the same result
 * for blips().
 */
#include "frontend/HUDNavigation.h"

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace ws {

namespace {
struct Kind {
  const char* tag;
  const char* sprite;
  Vec4 color;
};
constexpr std::array<Kind, 5> kKinds = {{
    {"Duck", "RadarDuck", {1.0f, 0.88f, 0.2f, 1}},
    {"Bird", "RadarDuck", {1.0f, 0.88f, 0.2f, 1}},  // the winter ducks
    {"Eagle", "RadarEagle", {1.0f, 0.42f, 0.25f, 1}},
    {"Deer", "RadarDeer", {0.45f, 0.85f, 1.0f, 1}},
    {"Bear", "RadarBear", {0.9f, 0.55f, 1.0f, 1}},
}};

// Alive: still has a hit volume switched on (a dead animal's are off).
bool alive(GameObject* go) {
  for (Collider* c : go->getComponents<Collider>())
    if (c->enabled()) return true;
  return false;
}
}  // namespace

// Works on the ground plane, ignoring height. With the eye at the origin facing +z, range 160 and
// radius 112, an animal 80 to the right lands at (56, 0); one 320 ahead scales to (0, 224) and is
// pulled back to (0, 112).
Vec2 HUDNavigation::place(const Vec3& eye, const Vec3& forward, const Vec3& animal, float range, float radius) {
  Vec2 ahead(forward.x, forward.z);
  // Looking straight up or down leaves no heading, and normalising a zero vector would give NaN,
  // so +z stands in.
  if (glm::length(ahead) < 1e-5f) ahead = Vec2(0, 1);
  ahead = glm::normalize(ahead);
  const Vec2 right(ahead.y, -ahead.x);  // +x is right of +z in a left-handed frame
  const Vec2 d(animal.x - eye.x, animal.z - eye.z);
  Vec2 p(glm::dot(d, right), glm::dot(d, ahead));
  p *= radius / range;
  const float len = glm::length(p);
  // Scaling both axes alike keeps the bearing of an animal held at the rim.
  if (len > radius) p *= radius / len;
  return p;
}

Image* HUDNavigation::blip(size_t i) {
  // Needs a live RadarPanel as the parent of new blips; update checks it first.
  while (pool_.size() <= i) {
    GameObject* go = world().createObject("Blip", &RadarPanel->transform());
    go->addComponent<RectTransform>()->place(Vec2(0.5f), Vec2(0), Vec2(blipSize));
    go->addComponent<Image>()->raycastTarget = false;
    pool_.push_back(go);
  }
  GameObject* go = pool_[i].get();
  return go ? go->getComponent<Image>() : nullptr;
}

void HUDNavigation::update() {
  // Cleared before the early return, so blips() is empty when there is no panel or camera.
  shown_.clear();
  GameObject* panel = RadarPanel.get();
  Camera* cam = Camera::main(world());
  if (!panel || !cam) return;
  const Transform& view = cam->transform();
  size_t n = 0;
  for (const Kind& k : kKinds) {
    for (GameObject* go : world().findGameObjectsWithTag(k.tag)) {
      if (!alive(go)) continue;
      const Vec2 at = place(view.position(), view.forward(), go->transform().position(), range, radius);
      Image* img = blip(n++);
      if (!img) continue;
      img->gameObject()->name = std::string("Blip_") + k.tag;
      img->sprite = k.sprite;
      img->color = k.color;
      img->getComponent<RectTransform>()->setAnchoredPosition(at);
      img->gameObject()->setActive(true);
      shown_.push_back({k.tag, at});
    }
  }
  // Switches off blips left from an update that had more animals.
  for (size_t i = n; i < pool_.size(); ++i)
    if (GameObject* go = pool_[i].get()) go->setActive(false);
}

void HUDNavigation::onDisable() {
  for (auto& h : pool_)
    if (GameObject* go = h.get()) go->setActive(false);
  shown_.clear();
}

}  // namespace ws
