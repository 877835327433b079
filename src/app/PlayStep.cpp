#include "app/PlayStep.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Automation.h"
#include "content/prefabs/LayerTable.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "weapons/KillTally.h"
#include "weapons/LookSettings.h"
#include "weapons/RotateWithMouse.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WinterLevels.h"
#include "winter/WinterRaycastfire.h"

namespace ws {

namespace {

constexpr int kDragFinger = 5;  // fingers the bot uses, clear of the mouse's finger 0
constexpr int kFireFinger = 6;
constexpr int kTapFinger = 7;
constexpr int kFireHoldFrames = 2;
constexpr float kRefire = 0.15f;  // game seconds between shots at the same animal

bool shown(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

Collider* hitVolume(GameObject* go) {
  for (Collider* c : go->getComponents<Collider>())
    if (c->enabled() && !c->isTrigger()) return c;
  return nullptr;
}

Vec3 aimPoint(GameObject* go, Collider* c) { return go->transform().transformPoint(c->center()); }

GameObject* rootOf(const RaycastHit& hit) {
  Transform* t = hit.transform();
  return t ? t->gameObject() : nullptr;
}

// The tags of the animals the objective still needs.
std::vector<std::string> neededMain(int level) {
  std::vector<std::string> out;
  const catalogue::LevelEntry* e = ladder::kMain.entry(level);
  if (!e) return out;
  for (const catalogue::KillGoal& g : e->goals)
    if (g.count > 0 && KillTally::kills(g.species) < g.count) out.push_back(speciesName(g.species));
  return out;
}

std::vector<std::string> neededWinter(int level) {
  const winter::LevelRow* r = winter::row(level);
  const WinterRaycastfire* rf = WinterRaycastfire::instance.get();
  if (!r || !rf || rf->killCounter >= r->ducks) return {};
  return {WinterRaycastfire::kBirdTag};
}

// The level in play, main or winter: whether it is still on and what it wants shot.
struct LevelInPlay {
  bool on = false;
  std::vector<std::string> wanted;

  static LevelInPlay now() {
    LevelInPlay l;
    if (GamePlayController* gpc = GamePlayController::instance.get())
      if (GameManager* gm = GameManager::instance.get()) {
        l.on = gpc->CompPanelOpen && !shown(gm->GameOver_Menu) && !shown(gm->Levelclear_menu);
        l.wanted = neededMain(ladder::kMain.storedLevel());
        return l;
      }
    if (WinterGamePlayController* gpc = WinterGamePlayController::instance.get())
      if (WinterGameManager* gm = WinterGameManager::instance.get()) {
        l.on = gpc->CompPanelOpen && !shown(gm->GameOver_Menu) && !shown(gm->Levelclear_menu);
        l.wanted = neededWinter(ladder::kWinter.storedLevel());
      }
    return l;
  }
};

float yawOf(const Vec3& d) { return std::atan2(d.x, d.z) * 57.2957795f; }
float pitchOf(const Vec3& d) { return std::asin(math::clamp(glm::normalize(d).y, -1.0f, 1.0f)) * 57.2957795f; }

class Bot {
 public:
  Bot(Automation& a) : a_(a), w_(a.world()) {}

  // One frame of play; false once the level is over.
  bool step() {
    if (over()) return false;
    if (tapScopeTutorial()) {
      a_.runFrames(1);
      return true;
    }
    Camera* cam = Camera::main(w_);
    GameObject* muzzle = w_.find("FirePosition");
    RotateWithMouse* look = RotateWithMouse::instance.get();
    if (!cam || !muzzle || !look || w_.time().timeScale <= 0.0f) {
      // The intro, the bullet camera or a pause: hands off.
      liftAll();
      a_.runFrames(1);
      return true;
    }
    if (fireHeld_ > 0) {
      if (--fireHeld_ == 0) w_.input().touchUp(kFireFinger, fireAt_);
      a_.runFrames(1);
      return true;
    }
    const float now = float(w_.time().time);
    GameObject* t = choose(*cam);
    if (!t) {
      liftAll();
      a_.runFrames(1);
      return true;
    }
    Collider* c = hitVolume(t);
    const Vec3 from = muzzle->transform().position();
    const Vec3 want = aimPoint(t, c) - from;
    const Vec3 fwd = muzzle->transform().forward();
    const float yawErr = math::deltaAngle(yawOf(fwd), yawOf(want));
    const float pitchErr = pitchOf(want) - pitchOf(fwd);

    const bool onScreen = visible(*cam, t);
    if (!onScreen)
      seenAt_ = -1.0f;
    else if (seenAt_ < 0.0f)
      seenAt_ = now;

    if (onScreen && now - seenAt_ >= kBotReaction && onCrosshair(muzzle, t) && now - lastShot_ >= kRefire) {
      fire();
      lastShot_ = now;
      a_.runFrames(1);
      return true;
    }
    turn(*look, yawErr, pitchErr);
    a_.runFrames(1);
    return true;
  }

  void liftAll() {
    if (dragging_) w_.input().touchUp(kDragFinger, finger_), dragging_ = false;
    if (fireHeld_ > 0) w_.input().touchUp(kFireFinger, fireAt_), fireHeld_ = 0;
    if (tapping_) w_.input().touchUp(kTapFinger, tapAt_), tapping_ = false;
  }

 private:
  bool over() {
    if (!LevelInPlay::now().on) return true;
    // Time stopped for good (a lost level's screens stop it) also ends play.
    stopped_ = w_.time().timeScale <= 0.0f ? stopped_ + 1 : 0;
    return stopped_ > 120;
  }

  // On screen and in clear view from the camera.
  bool visible(const Camera& cam, GameObject* go) {
    Collider* c = hitVolume(go);
    if (!c) return false;
    const Vec3 p = aimPoint(go, c);
    const Vec3 s = cam.worldToScreenPoint(p);
    const float m = 4.0f;
    if (s.z <= 0 || s.x < m || s.y < m || s.x > w_.screenWidth - m || s.y > w_.screenHeight - m) return false;
    const Vec3 eye = cam.transform().position();
    RaycastHit hit;
    if (!Physics::raycast(eye, glm::normalize(p - eye), hit, glm::length(p - eye) + 2.0f, content::layers::shotMask(), false))
      return false;
    return rootOf(hit) == go;
  }

  bool onCrosshair(GameObject* muzzle, GameObject* go) {
    RaycastHit hit;
    const Transform& m = muzzle->transform();
    return Physics::raycast(m.position(), m.forward(), hit, 10000.0f, content::layers::shotMask(), false) && rootOf(hit) == go;
  }

  // Keeps the current target while it is alive and wanted; otherwise the wanted animal on
  // screen nearest the crosshair, else the nearest by turn (a person looks round for it).
  GameObject* choose(const Camera& cam) {
    const std::vector<std::string> want = LevelInPlay::now().wanted;
    auto wanted = [&](GameObject* go) {
      if (!go || !hitVolume(go)) return false;
      for (const std::string& tag : want)
        if (go->compareTag(tag)) return true;
      return false;
    };
    // The current target is kept while it is in view; one out of view gives way to any
    // that is in view (it may have gone behind a hill).
    GameObject* cur = target_.get();
    if (wanted(cur) && visible(cam, cur)) return cur;
    const Vec3 eye = cam.transform().position(), fwd = cam.transform().forward();
    GameObject* best = nullptr;
    float bestScore = 1e9f;
    for (const std::string& tag : want)
      for (GameObject* go : w_.findGameObjectsWithTag(tag)) {
        if (!wanted(go)) continue;
        const Vec3 d = aimPoint(go, hitVolume(go)) - eye;
        float angle = std::acos(math::clamp(glm::dot(glm::normalize(d), fwd), -1.0f, 1.0f)) * 57.2957795f;
        const float score = angle + (visible(cam, go) ? 0.0f : 180.0f);
        if (score < bestScore) bestScore = score, best = go;
      }
    if (best != cur) seenAt_ = -1.0f;
    target_ = best;
    return best;
  }

  void turn(const RotateWithMouse& look, float yawErr, float pitchErr) {
    const float maxStep = kBotTurnRate * float(a_.frameStep());
    const float len = std::sqrt(yawErr * yawErr + pitchErr * pitchErr);
    if (len < 0.02f) return;
    const float k = len > maxStep ? maxStep / len : 1.0f;
    const float degPerPixel = referencePixelsPerScreenPixel(w_.screenWidth) * look.sensitivity;
    if (degPerPixel <= 0) return;
    Vec2 d(yawErr * k / degPerPixel, pitchErr * k / degPerPixel);
    if (look.invertY) d.y = -d.y;
    Input& in = w_.input();
    const Vec2 home(w_.screenWidth * 0.4f, w_.screenHeight * 0.5f);
    Vec2 next = finger_ + d;
    // A finger that would leave the look area lifts and comes down again, as a hand does.
    const bool outside = next.x < w_.screenWidth * 0.1f || next.x > w_.screenWidth * 0.7f || next.y < w_.screenHeight * 0.15f ||
                         next.y > w_.screenHeight * 0.85f;
    if (!dragging_ || outside) {
      if (dragging_) in.touchUp(kDragFinger, finger_);
      finger_ = home;
      in.touchDown(kDragFinger, finger_);
      dragging_ = true;
      return;  // the view turns from the finger's first move
    }
    finger_ = next;
    in.touchMove(kDragFinger, finger_);
  }

  // The scope tutorial holds the view until its scope button is tapped: the bot taps it,
  // as a player does.
  bool tapScopeTutorial() {
    if (tapping_) {
      w_.input().touchUp(kTapFinger, tapAt_);
      tapping_ = false;
      return true;
    }
    GameObject* panel = w_.find("TutScopePanel");
    GameObject* button = w_.find("Pistol1ScopeOn_Btn");
    RectTransform* rt = button ? button->getComponent<RectTransform>() : nullptr;
    if (!panel || !panel->activeInHierarchy() || !rt || !button->activeInHierarchy()) return false;
    liftAll();
    tapAt_ = rt->screenRect().center();
    w_.input().touchDown(kTapFinger, tapAt_);
    tapping_ = true;
    return true;
  }

  void fire() {
    if (dragging_) w_.input().touchUp(kDragFinger, finger_), dragging_ = false;
    GameObject* button = w_.find("FireButton");
    RectTransform* rt = button ? button->getComponent<RectTransform>() : nullptr;
    if (!rt) return;
    fireAt_ = rt->screenRect().center();
    w_.input().touchDown(kFireFinger, fireAt_);
    fireHeld_ = kFireHoldFrames;
  }

  Automation& a_;
  World& w_;
  Handle<GameObject> target_;
  float seenAt_ = -1.0f;
  float lastShot_ = -1e9f;
  bool dragging_ = false;
  Vec2 finger_{0};
  int fireHeld_ = 0;
  Vec2 fireAt_{0};
  bool tapping_ = false;
  Vec2 tapAt_{0};
  int stopped_ = 0;
};

}  // namespace

AutomationStep playStep() {
  return {"play", [](Automation& a, const nlohmann::json& s) -> std::string {
            StepFields f(s);
            const double seconds = f.number("play", 0, kMaxStepSeconds);
            if (!f.ok()) return f.error();
            Bot bot(a);
            const int frames = static_cast<int>(std::ceil(seconds / a.frameStep()));
            for (int i = 0; i < frames && bot.step(); ++i) {
            }
            bot.liftAll();
            a.runFrames(1);
            return {};
          }};
}

}  // namespace ws
