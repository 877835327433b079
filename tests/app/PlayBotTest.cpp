// The play bot's promises, on the first level with everything else cleared away: a duck
// behind the player and a bear (which the level does not want) right in front. The bot
// turns no faster than 360 degrees a second and leaves the bear alone; while it turns, the
// duck comes into view right on the crosshair, and the bot fires no sooner than 0.3 s of
// game time after that.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/Automation.h"
#include "app/Game.h"
#include "app/PlayStep.h"
#include "level/BirdSpawner.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "weapons/KillTally.h"
#include "weapons/genericShooter.h"
#include "weapons/raycastfire.h"

using namespace ws;

namespace {

// Notes, each frame, where the view looks, whether the duck is on screen and the magazine.
class BotWatch : public Component {
  WS_COMPONENT(BotWatch)
 public:
  Handle<GameObject> duck;
  double comesIntoView = 0.2;  // seconds into play
  struct Sample {
    double time;
    float yaw;
    bool duckOnScreen;
    int magazine;
  };
  std::vector<Sample> samples;

  void lateUpdate() override {
    Camera* cam = Camera::main(world());
    genericShooter* gun = genericShooter::instance.get();
    if (!cam || !gun) return;
    const Vec3 f = cam->transform().forward();
    if (start_ < 0) start_ = world().time().time;
    if (GameObject* d = duck.get(); d && !moved_ && world().time().time - start_ >= comesIntoView) {
      d->transform().setPosition(cam->transform().position() + f * 25.0f);
      Physics::syncTransforms();
      moved_ = true;
    }
    bool on = false;
    if (GameObject* d = duck.get()) {
      const Vec3 s = cam->worldToScreenPoint(d->transform().position());
      on = s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= world().screenWidth && s.y <= world().screenHeight;
    }
    samples.push_back({world().time().time, std::atan2(f.x, f.z) * 57.2957795f, on, gun->currentammo});
  }

 private:
  double start_ = -1;
  bool moved_ = false;
};

float deltaAngle(float a, float b) {
  float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
  return d;
}

TEST(PlayBot, TurnsAtMost360ASecondWaitsThreeTenthsAndShootsOnlyWhatIsWanted) {
  GameOptions o;
  o.memoryStore = true;
  Game game(o);
  game.start();
  World& w = game.world();
  Automation automation(w, 1.0 / 60.0);
  auto run = [&](const std::string& steps) {
    nlohmann::json parsed;
    std::string error;
    ASSERT_TRUE(Automation::parse(steps, parsed, error)) << error;
    ASSERT_TRUE(automation.run(parsed, error)) << error;
  };
  run(R"j([{"set": {"Level_Number": 0, "Level_Unlock": 0}}, {"load": "FowlField"},
           {"until": "Player(Clone)", "timeout": 30}, {"run": 2}])j");

  // Nothing else to shoot: the spawner stops and the level's own birds go.
  if (BirdSpawner* s = BirdSpawner::instance.get()) s->gameObject()->setActive(false);
  for (const char* tag : {"Duck", "Eagle", "Deer", "Bear"})
    for (GameObject* go : w.findGameObjectsWithTag(tag)) w.destroy(go);
  w.frame(1.0 / 60.0);

  Camera* cam = Camera::main(w);
  ASSERT_NE(cam, nullptr);
  const Vec3 eye = cam->transform().position();
  Vec3 ahead = cam->transform().forward();
  ahead.y = 0;
  ahead = glm::normalize(ahead);
  auto box = [&](const char* tag, const Vec3& at) {
    GameObject* go = w.createObject(std::string("Bot_") + tag);
    go->tag = tag;
    go->transform().setPosition(at);
    go->addComponent<BoxCollider>(Vec3(2.0f));
    return go;
  };
  box("Bear", eye + ahead * 25.0f);  // on the crosshair, but level 0 wants ducks and eagles
  GameObject* duck = box("Duck", eye - ahead * 30.0f);  // behind the player
  Physics::syncTransforms();
  BotWatch* watch = w.createObject("BotWatch")->addComponent<BotWatch>();
  watch->duck = duck;
  const int points = raycastfire::instance->totalhitPoints;

  run(R"([{"play": 3}])");

  const std::vector<BotWatch::Sample>& s = watch->samples;
  ASSERT_GT(s.size(), 60u);
  float fastest = 0;
  double firstSeen = -1, firstShot = -1;
  for (size_t i = 1; i < s.size(); ++i) {
    const double dt = s[i].time - s[i - 1].time;
    if (dt > 0) fastest = std::max(fastest, std::abs(deltaAngle(s[i - 1].yaw, s[i].yaw)) / float(dt));
    if (s[i].duckOnScreen && firstSeen < 0) firstSeen = s[i].time;
    if (s[i].magazine < s[i - 1].magazine && firstShot < 0) firstShot = s[i].time;
  }
  EXPECT_LE(fastest, 360.0f * 1.01f) << "degrees a second";
  ASSERT_GE(firstSeen, 0) << "the bot never turned to the duck";
  ASSERT_GE(firstShot, 0) << "the bot never fired";
  EXPECT_GE(firstShot - firstSeen, 0.3 - 1e-6) << "fired before the reaction time was over";
  // The box does not die, so the bot shoots it again while the level wants ducks; every
  // point it earned is a duck's.
  EXPECT_GE(KillTally::DuckkillCounter, 1);
  EXPECT_EQ(raycastfire::instance->totalhitPoints, points + KillTally::DuckkillCounter * KillTally::kDuckPoints)
      << "the bear was shot";
  setStore(nullptr);
}

}  // namespace
