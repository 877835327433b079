#include "app/WeaponSteps.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/Automation.h"
#include "content/prefabs/LayerTable.h"
#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "weapons/GunManager.h"
#include "weapons/LookSettings.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/genericShooter.h"
#include "weapons/raycastfire.h"

namespace ws {
namespace aiming {

namespace {

bool isPartOf(const GameObject* go, const GameObject& animal) {
  for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == &animal) return true;
  return false;
}

GameObject* firePosition(World& w) { return w.find("FirePosition"); }

Transform* viewTransform(World& w) {
  if (GameObject* cam = raycastfire::PlayerCamera.get()) return &cam->transform();
  GameObject* cam = w.findWithTag("MainCamera");
  return cam ? &cam->transform() : nullptr;
}

float yawOf(const Vec3& d) { return std::atan2(d.x, d.z) * math::kRad2Deg; }
float pitchOf(const Vec3& d) {
  const float len = glm::length(d);
  return len > 0 ? std::asin(math::clamp(d.y / len, -1.0f, 1.0f)) * math::kRad2Deg : 0.0f;
}

// Whatever the shot ray from `from` towards `point` meets first.
GameObject* firstHit(const Vec3& from, const Vec3& dir, float length) {
  RaycastHit hit;
  if (!Physics::raycast(from, dir, hit, length, content::layers::shotMask())) return nullptr;
  Transform* t = hit.transform();
  return t ? t->gameObject() : nullptr;
}

}  // namespace

Vec3 aimPoint(GameObject& animal) {
  for (Collider* c : animal.getComponentsInChildren<Collider>())
    if (c->enabled() && !c->isTrigger()) return c->transform().transformPoint(c->center());
  for (Collider* c : animal.getComponentsInChildren<Collider>())
    if (c->enabled()) return c->transform().transformPoint(c->center());
  return animal.transform().position();
}

GameObject* nearestTarget(World& w, const std::string& tag, std::string& why) {
  GameObject* from = firePosition(w);
  if (!from) {
    why = "no player rig in the scene (play has not begun)";
    return nullptr;
  }
  const Vec3 eye = from->transform().position();
  GameObject* best = nullptr;
  float bestDist = 0;
  int live = 0;
  for (GameObject* go : w.findGameObjectsWithTag(tag)) {
    if (go->isDestroyed() || !go->activeInHierarchy()) continue;
    bool hittable = false;
    for (Collider* c : go->getComponentsInChildren<Collider>())
      if (c->enabled()) hittable = true;
    if (!hittable) continue;  // dying: its collider is off
    ++live;
    const Vec3 p = aimPoint(*go);
    const float d = glm::length(p - eye);
    if (d < 1e-3f || d > raycastfire::kShotLength) continue;
    if (!isPartOf(firstHit(eye, (p - eye) / d, d + 5.0f), *go)) continue;
    if (!best || d < bestDist) best = go, bestDist = d;
  }
  if (!best) why = live == 0 ? "no live " + tag : "no live " + tag + " in the line of fire";
  return best;
}

float aimRadius(GameObject& animal) {
  for (Collider* c : animal.getComponentsInChildren<Collider>()) {
    if (!c->enabled() || c->isTrigger()) continue;
    const Vec3 sc = glm::abs(c->transform().lossyScale());
    const float k = std::min(sc.x, std::min(sc.y, sc.z));
    if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) return cap->radius() * k;
    if (auto* sph = dynamic_cast<SphereCollider*>(c)) return sph->radius() * k;
    if (auto* box = dynamic_cast<BoxCollider*>(c))
      return 0.5f * std::min(box->size().x, std::min(box->size().y, box->size().z)) * k;
  }
  return 0.25f;
}

bool rayPasses(World& w, const Vec3& point, float within) {
  GameObject* from = firePosition(w);
  if (!from) return false;
  const Vec3 o = from->transform().position(), f = from->transform().forward();
  const Vec3 d = point - o;
  const float along = glm::dot(d, f);
  return along > 0 && glm::length(d - f * along) < within;
}

bool onTarget(World& w, GameObject& animal) {
  GameObject* from = firePosition(w);
  if (!from) return false;
  Physics::syncTransforms();
  return isPartOf(firstHit(from->transform().position(), from->transform().forward(), raycastfire::kShotLength), animal);
}

bool viewAngles(World& w, float& yaw, float& pitch) {
  Transform* t = viewTransform(w);
  if (!t) return false;
  const Vec3 f = t->forward();
  yaw = yawOf(f);
  if (yaw < 0) yaw += 360.0f;
  pitch = pitchOf(f);
  return true;
}

float DragAim::step(const Vec3& point, float maxDegrees) {
  Transform* view = viewTransform(w_);
  RotateWithMouse* look = RotateWithMouse::instance.get();
  if (!view || !look || look->sensitivity <= 0) return 180.0f;
  const Vec3 f = view->forward(), d = point - view->position();
  const float yawErr = math::deltaAngle(yawOf(f), yawOf(d));
  const float pitchErr = pitchOf(d) - pitchOf(f);
  const float err = std::sqrt(yawErr * yawErr + pitchErr * pitchErr);

  // Where a drag starts: the open view left of the middle, clear of the HUD's buttons.
  const Vec2 screen(float(w_.screenWidth), float(w_.screenHeight));
  const Vec2 home = screen * Vec2(0.42f, 0.55f);
  Input& in = w_.input();
  if (!down_) {
    in.touchDown(0, home);
    pos_ = home;
    down_ = true;
    return err;  // the finger lands this frame and moves from the next
  }
  float turn = std::min(err, maxDegrees);
  const float k = err > 0 ? turn / err : 0.0f;
  // The drag look turns `sensitivity` degrees per reference pixel.
  const float px = 1.0f / (look->sensitivity * referencePixelsPerScreenPixel(w_.screenWidth));
  Vec2 move(yawErr * k * px, pitchErr * k * px * (look->invertY ? -1.0f : 1.0f));
  const Vec2 next = pos_ + move;
  if (next.x < screen.x * 0.15f || next.x > screen.x * 0.85f || next.y < screen.y * 0.2f || next.y > screen.y * 0.8f) {
    // Out of room: lift and start a new stroke from the middle, as a thumb would.
    lift();
    return err;
  }
  in.touchMove(0, next);
  pos_ = next;
  return err;
}

void DragAim::lift() {
  if (!down_) return;
  w_.input().touchUp(0, pos_);
  down_ = false;
}

}  // namespace aiming

namespace {

using Json = nlohmann::json;

bool firePositionReady(World& w) { return w.find("FirePosition") != nullptr; }

constexpr double kDefaultTimeout = 10.0;  // game seconds to get the crosshair on the animal
constexpr float kTurnPerFrame = 12.0f;    // degrees

// Turns onto the nearest animal with the tag, retargeting when it dies or hides. Leaves the
// finger lifted and the crosshair on `target` when it succeeds.
std::string aimAt(Automation& a, const std::string& tag, double timeout, Handle<GameObject>& target) {
  World& w = a.world();
  aiming::DragAim drag(w);
  const int frames = std::max(1, int(std::ceil(timeout / a.frameStep())));
  std::string why;
  float lastYaw = 1000, lastPitch = 1000;
  const GameObject* lastTarget = nullptr;
  Vec3 lastPoint(0);
  for (int i = 0; i < frames; ++i) {
    // Until the player's own camera films (the intro, a bullet-camera shot), hands off.
    Camera* main = Camera::main(w);
    if (!main || !main->gameObject()->compareTag("MainCamera") || !firePositionReady(w)) {
      drag.lift();
      why = "no player rig in view (play has not begun, or a bullet-camera shot is on)";
      a.runFrames(1);
      continue;
    }
    if (!target || !target->activeInHierarchy()) target = aiming::nearestTarget(w, tag, why);
    if (!target) {
      if (why.find("line of fire") == std::string::npos) return why;
      // Behind a tree or a hill for now: wait for it to come out.
      drag.lift();
      a.runFrames(1);
      continue;
    }
    // Where the animal will be when a shot pulled now leaves (the next frame), from how it
    // moved since the last one; the drag leads it by the frames a shot takes to go.
    const Vec3 p = aiming::aimPoint(*target);
    const Vec3 v = target.get() == lastTarget ? p - lastPoint : Vec3(0);
    lastTarget = target.get(), lastPoint = p;
    // The view still settling (a shot's kick eases in over a few frames) would carry the
    // crosshair off before the trigger is pulled.
    float yaw = 0, pitch = 0;
    aiming::viewAngles(w, yaw, pitch);
    const bool settled = std::abs(math::deltaAngle(lastYaw, yaw)) < 0.05f && std::abs(pitch - lastPitch) < 0.05f;
    lastYaw = yaw, lastPitch = pitch;
    const float r = aiming::aimRadius(*target) * 0.6f;
    if (!drag.down() && settled && aiming::onTarget(w, *target) && aiming::rayPasses(w, p + v, r)) return {};
    if (aiming::rayPasses(w, p + v * 2.0f, r)) {
      // Let go first: the HUD blocks shooting while the view is dragged.
      drag.lift();
      a.runFrames(1);
      continue;
    }
    drag.step(p + v * 3.0f, kTurnPerFrame);
    a.runFrames(1);
  }
  if (!why.empty() && !target) return why;
  return "the crosshair did not reach the " + tag + " within " + Json(timeout).dump() + " s";
}

std::string aimStep(Automation& a, const Json& s) {
  StepFields f(s);
  const std::string tag = f.text("aim");
  const double timeout = f.number("timeout", 0.1, kMaxStepSeconds, kDefaultTimeout);
  if (!f.ok()) return f.error();
  Handle<GameObject> target;
  return aimAt(a, tag, timeout, target);
}

std::string shootStep(Automation& a, const Json& s) {
  StepFields f(s);
  const std::string tag = f.text("shoot");
  const double timeout = f.number("timeout", 0.1, kMaxStepSeconds, kDefaultTimeout);
  if (!f.ok()) return f.error();
  World& w = a.world();
  const uint64_t frames = static_cast<uint64_t>(std::max(1.0, std::ceil(timeout / a.frameStep())));
  const uint64_t end = w.time().frameCount + frames;
  Handle<GameObject> target;
  while (w.time().frameCount < end) {
    std::string why = aimAt(a, tag, double(end - w.time().frameCount) * a.frameStep(), target);
    if (!why.empty()) return why;
    genericShooter* gun = genericShooter::instance.get();
    if (!gun || !gun->gameObject()->activeInHierarchy()) return "no gun in hand";
    const ClipPlayer* clips = gun->getComponent<ClipPlayer>();
    const bool busy = gun->currentammo <= 0 || gun->isReloading() || !gun->canShoot || (clips && clips->isPlaying());
    if (!busy && target && aiming::onTarget(w, *target)) {
      const int before = gun->currentammo;
      w.input().pressButton("Fire1");
      a.runFrames(1);
      gun = genericShooter::instance.get();
      if (!gun) return "no gun in hand";
      // Fired, unless something held the trigger back this frame (then try again).
      if (gun->currentammo != before) {
        a.runFrames(1);
        return {};
      }
      continue;
    }
    if (gun->ammo <= 0 && gun->currentammo <= 0) return "the gun is out of ammunition";
    a.runFrames(1);
  }
  return "the gun was not ready to fire within " + Json(timeout).dump() + " s";
}

// The camera whose picture the frame shows (the scope camera while scoped): its field of view
// and pose.
Json viewSection(World& w) {
  const FramePlan plan = collectDrawList(w, w.screenWidth, w.screenHeight);
  const CameraPass* shown = framingPass(plan);
  if (!shown) return nullptr;
  const Transform& t = shown->camera->transform();
  const Vec3 f = t.forward();
  float yaw = aiming::yawOf(f);
  if (yaw < 0) yaw += 360.0f;
  const Vec3 p = t.position();
  return Json{{"camera", shown->camera->gameObject()->name},
              {"fov", shown->camera->fieldOfView},
              {"yaw", yaw},
              {"pitch", aiming::pitchOf(f)},
              {"position", Json::array({p.x, p.y, p.z})}};
}

Json weaponSection(World&) {
  genericShooter* g = genericShooter::instance.get();
  if (!g) return nullptr;
  Json j{{"magazine", g->currentammo}, {"reserve", g->ammo}, {"reloading", g->isReloading()}};
  if (GunManager* m = GunManager::_instance.get()) j["gun"] = m->activeGun();
  return j;
}

}  // namespace

std::vector<AutomationStep> weaponSteps() { return {{"aim", aimStep}, {"shoot", shootStep}}; }

std::vector<SnapshotSection> weaponSnapshotSections() { return {{"view", viewSection}, {"weapon", weaponSection}}; }

}  // namespace ws
