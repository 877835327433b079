// Every level opens with its animals in front of the player: once the player has control,
// none of the animals the level wants is behind him and some are inside the view. (A level
// whose flock started behind the stand was lost with nothing in sight.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "WinterFixture.h"
#include "frontend/SmoothCameraMovement.h"
#include "level/Ladder.h"
#include "platform/render/Camera.h"

namespace wstest {
namespace {

struct Seen {
  int inView = 0, total = 0;
  float widest = 0;  // degrees off the view's forward, on the ground plane
};

// Inside 40 degrees of the forward on the ground is inside a 16:9 view at the rig's field.
constexpr float kInView = 40.0f;

Seen look(ws::World& w, std::initializer_list<const char*> tags) {
  Seen s;
  ws::Camera* cam = ws::Camera::main();
  if (!cam) return s;
  const ws::Vec3 eye = cam->transform().position();
  ws::Vec3 f = cam->transform().forward();
  f.y = 0;
  f = glm::normalize(f);
  for (const char* tag : tags)
    for (ws::GameObject* go : w.findGameObjectsWithTag(tag)) {
      ws::Vec3 d = go->transform().position() - eye;
      d.y = 0;
      if (glm::length(d) < 1e-3f) continue;
      const float a = glm::degrees(std::acos(std::clamp(glm::dot(f, glm::normalize(d)), -1.0f, 1.0f)));
      ++s.total;
      s.widest = std::max(s.widest, a);
      if (a < kInView) ++s.inView;
    }
  return s;
}

void expectAhead(const Seen& s, const std::string& level) {
  SCOPED_TRACE(level);
  EXPECT_GT(s.total, 0);
  EXPECT_GT(s.inView, 0) << "nothing wanted in view at the start; widest " << s.widest << " of " << s.total;
  EXPECT_LT(s.widest, 90.0f) << "an animal starts behind the player";
}

TEST_F(WinterTest, EveryWinterLevelOpensWithItsDucksAhead) {
  for (int level = 0; level < ws::ladder::kWinter.levelCount(); ++level) {
    loadLevel(level);
    play();
    seconds(1.2);  // the timed levels release their first ducks a second in
    expectAhead(look(*world, {"Bird"}), "winter level " + std::to_string(level + 1));
  }
}

TEST_F(LevelTest, EveryLevelOpensWithItsAnimalsAhead) {
  for (int level = 0; level < ws::ladder::kMain.levelCount(); ++level) {
    loadLevel(level);
    if (level > 0) startPlay();
    world->invokeOperation("SmoothCameraMovement.EnablePlayer", {});
    seconds(1.2);  // as in winter, the timed levels' first release
    expectAhead(look(*world, {"Duck", "Eagle", "Deer", "Bear"}), "level " + std::to_string(level + 1));
  }
}

}  // namespace
}  // namespace wstest
