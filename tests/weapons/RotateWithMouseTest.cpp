// The touch-drag look: one moving finger turns the rig; yaw = sum of dx x 2, pitch =
// clamp(pitch + dy x 2, -90, 90); local rotation = yaw about up, then pitch about left.
// Checked by where the rig looks (its local forward), against values worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBuilder.h"
#include "weapons/RotateWithMouse.h"

using namespace ws;

namespace {

struct Case {
  const char* name;
  std::vector<Vec2> drags;  // one move of finger 0 per frame, in screen pixels (y up)
  int fingers = 1;  // the others go down beside finger 0 and stay still
  bool canRot = true;
  Vec3 forward;                 // expected local forward after the drags
  bool othersHoldFire = false;  // finger 1 goes down on an on-screen fire button
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The rig stands turned 30 degrees to the right in its scene; a drag replaces that.
const Vec3 kSceneForward(0.5f, 0.0f, 0.866025f);

class RotateWithMouseLook : public ::testing::TestWithParam<Case> {
 protected:
  World world{1};
};

TEST_P(RotateWithMouseLook, TurnsTheRigAsTheFingerMoves) {
  const Case& c = GetParam();
  RotateWithMouse* look = nullptr;
  // A screen of the 1920x1080 reference size: a screen pixel is a reference pixel.
  world.screenWidth = 1920;
  world.screenHeight = 1080;
  world.registerScene("Look", [&](World& w, Scene&) {
    GameObject* rig = w.createObject("ViewRig");
    rig->transform().localRotation = math::angleAxis(30.0f, math::kUp);
    look = rig->addComponent<RotateWithMouse>();
    // A fire button at the bottom right and a look pad behind it, as in the HUD.
    GameObject* canvas = uib::canvas(w, "HUD");
    uib::panel(canvas, "LookPad", Vec4(0, 0, 0, 0.001f))->addComponent<OnScreenPad>()->sensitivity = 0.0f;
    uib::image(canvas, "FireButton", Vec2(1, 0), Vec2(-200, 200), Vec2(250))->gameObject()->addComponent<OnScreenButton>()->buttonName =
        "Fire1";
  });
  world.loadScene("Look");
  world.frame(1.0 / 60);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(RotateWithMouse::instance.get(), look);
  look->canRot = c.canRot;

  Vec2 at(600, 300);
  world.input().touchDown(0, at);
  const Vec2 fire(1920 - 200, 200);
  for (int f = 1; f < c.fingers; ++f) world.input().touchDown(f, c.othersHoldFire && f == 1 ? fire : at + Vec2(200.0f * f, 0));
  world.frame(1.0 / 60);
  for (Vec2 d : c.drags) {
    at += d;
    world.input().touchMove(0, at);
    world.frame(1.0 / 60);
  }
  // Held still for a frame more: a touch that does not move turns nothing.
  world.frame(1.0 / 60);

  const Vec3 forward = look->transform().localRotation * Vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, c.forward.x, 1e-3f);
  EXPECT_NEAR(forward.y, c.forward.y, 1e-3f);
  EXPECT_NEAR(forward.z, c.forward.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, RotateWithMouseLook,
                         ::testing::Values(
                             // Sensitivity 2: 10 px right is 20 degrees of yaw.
                             Case{"DragRightTurnsRight", {{10, 0}}, 1, true, {0.342020f, 0, 0.939693f}},
                             Case{"DragUpLooksUp", {{0, 15}}, 1, true, {0, 0.5f, 0.866025f}},
                             // The first drag replaces the scene's 30 degrees: one degree of yaw, not 31.
                             Case{"FirstDragReplacesTheSceneRotation", {{0.5f, 0}}, 1, true, {0.017452f, 0, 0.999848f}},
                             Case{"PitchStopsStraightUp", {{0, 40}, {0, 40}}, 1, true, {0, 1, 0}},
                             Case{"PitchStopsStraightDown", {{0, -50}}, 1, true, {0, -1, 0}},
                             // Past the stop the pitch stays at 90, so the way back starts from there.
                             Case{"BackFromTheStop", {{0, 60}, {0, -15}}, 1, true, {0, 0.866025f, 0.5f}},
                             Case{"YawHasNoLimit", {{50, 0}, {50, 0}}, 1, true, {-0.342020f, 0, -0.939693f}},
                             Case{"YawThenPitch", {{45, 0}, {0, 22.5f}}, 1, true, {0.707107f, 0.707107f, 0}},
                             Case{"TwoFingersTurnNothing", {{10, 0}, {0, 10}}, 2, true, kSceneForward},
                             // A finger on the fire button is not part of the look: the other aims.
                             Case{"AimsWhileAnotherFingerHoldsFire", {{10, 0}}, 2, true, {0.342020f, 0, 0.939693f}, true},
                             Case{"TwoLookFingersBesideFireTurnNothing", {{10, 0}}, 3, true, kSceneForward, true},
                             Case{"SwitchedOffTurnsNothing", {{10, 0}}, 1, false, kSceneForward},
                             Case{"AStillFingerTurnsNothing", {}, 1, true, kSceneForward}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
