/*
 * Steers two look components with simulated input and checks the angles they reach: one turns a
 * rig by finger drag, the other pitches the camera under that rig from the "Mouse Y" axis. make()
 * has to come first, since it builds the world and sets the component pointers; after that a test
 * sends input, steps the world with frames() and reads the result. The settings test at the end
 * needs no world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/app/Settings.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "weapons/LookSettings.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/camerarotate.h"

namespace wstest {
namespace {

using ws::Vec2;
using ws::Vec3;

class LookTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;
  std::unique_ptr<ws::World> world;
  // Owned by the world: a further make() replaces it and the scene callback sets both pointers
  // again, so copies taken earlier dangle.
  ws::RotateWithMouse* drag = nullptr;
  ws::camerarotate* pitch = nullptr;

  void make(int width, int height) {
    world = std::make_unique<ws::World>(3);
    world->screenWidth = width;
    world->screenHeight = height;
    world->registerScene("Look", [this](ws::World& w, ws::Scene&) {
      ws::GameObject* rig = w.createObject("ViewRig");
      drag = rig->addComponent<ws::RotateWithMouse>();
      drag->sensitivity = 90.0f / 1920.0f;  // the hunting scene's value
      ws::GameObject* cam = w.createObject("MainCamera", &rig->transform());
      pitch = cam->addComponent<ws::camerarotate>();
    });
    world->loadScene("Look");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kStep);
  }
  // One finger from `from`, moved by `by` in `steps` frames, then lifted.
  void dragBy(Vec2 from, Vec2 by, int steps = 10) {
    ws::Input& in = world->input();
    // The touch gets a frame of its own before it moves, and the last move already ends at from +
    // by, so lifting there adds no distance.
    in.touchDown(0, from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      in.touchMove(0, from + by * (float(i) / steps));
      frames(1);
    }
    in.touchUp(0, from + by);
    frames(1);
  }
  Vec3 forward() const { return drag->transform().forward(); }
};

TEST_F(LookTest, ADragAcrossTheWholeScreenTurnsNinetyDegreesOnAnyWindow) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{1920, 1080}, Case{1280, 720}, Case{800, 600}, Case{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    make(c.width, c.height);
    // The scale follows the width alone: 800 pixels on the 800x600 window count as 1920 reference
    // pixels, and 1920 x 90 / 1920 is 90 degrees.
    dragBy(Vec2(0, c.height * 0.5f), Vec2(float(c.width), 0));
    EXPECT_NEAR(drag->angles().x, 90.0f, 0.01f);
    // Dragging right turns to the right: forward swings to +x.
    EXPECT_NEAR(forward().x, 1.0f, 1e-3f);
  }
}

TEST_F(LookTest, TheDragLookIgnoresTwoFingersAndStopsAtNinetyDegreesOfPitch) {
  make(1280, 720);
  ws::Input& in = world->input();
  in.touchDown(0, Vec2(300, 300));
  in.touchDown(1, Vec2(900, 300));
  frames(1);
  // With one finger down this would be 450 reference pixels, about 21 degrees of yaw.
  in.touchMove(0, Vec2(600, 300));
  frames(1);
  EXPECT_EQ(drag->angles(), Vec2(0));
  in.touchUp(0, Vec2(600, 300));
  in.touchUp(1, Vec2(900, 300));
  frames(1);

  // Upwards: 1280 pixels is 1920 reference pixels, 90 degrees, twice over: held at 90.
  dragBy(Vec2(640, 0), Vec2(0, 1280 * 2), 20);
  EXPECT_FLOAT_EQ(drag->angles().y, 90.0f);
  EXPECT_GT(forward().y, 0.999f);

  drag->canRot = false;
  // If it counted, this drag would lower the pitch by 600 reference pixels, 28.125 degrees.
  dragBy(Vec2(640, 600), Vec2(0, -400));
  EXPECT_FLOAT_EQ(drag->angles().y, 90.0f);
}

TEST_F(LookTest, InvertedLookTurnsDownForAnUpwardDrag) {
  make(1920, 1080);
  drag->invertY = true;
  dragBy(Vec2(960, 200), Vec2(0, 480));
  // 480 x 90 / 1920 is 22.5 degrees, and its sine, about 0.383, gives the bound on forward().y
  // below.
  EXPECT_NEAR(drag->angles().y, -22.5f, 0.01f);
  EXPECT_LT(forward().y, -0.38f);
}

TEST_F(LookTest, VerticalLookClampsPitchAndSlowsWhileAiming) {
  make(1280, 720);
  ws::Input& in = world->input();
  // Default sensitivities: 6 a unit, 2 while "Aim" is held.
  in.addAxisDelta("Mouse Y", 1.0f);
  frames(1);
  EXPECT_FLOAT_EQ(pitch->sensitivity(), 6.0f);
  EXPECT_NEAR(pitch->pitch(), 6.0f, 0.02f);  // plus the idle sway of one frame
  in.setButton("Aim", true);
  // A frame with "Aim" held and no axis input gives a baseline, so the next one shows the 2
  // degrees alone.
  frames(1);
  const float aimed = pitch->pitch();
  in.addAxisDelta("Mouse Y", 1.0f);
  frames(1);
  EXPECT_FLOAT_EQ(pitch->sensitivity(), 2.0f);
  EXPECT_FLOAT_EQ(pitch->idleSway(), 0.0f);
  EXPECT_FLOAT_EQ(pitch->pitch(), aimed + 2.0f);  // no sway while aiming
  in.setButton("Aim", false);
  // Far past the top: clamped to 70 before this frame's sway is added.
  in.addAxisDelta("Mouse Y", 100.0f);
  // Even at 2 a unit the input is 200 degrees, far beyond the stop.
  frames(2);
  EXPECT_LE(pitch->pitch(), 70.0f + 0.011f);
  EXPECT_GE(pitch->pitch(), 70.0f - 0.011f);
  // With no kick pending nothing accumulates to take back.
  EXPECT_FLOAT_EQ(pitch->kickPending(), 0.0f);
}

TEST_F(LookTest, EscapeFreesAndLocksThePointer) {
  make(1280, 720);
  EXPECT_FALSE(pitch->pointerFree());
  world->input().keyEvent("Escape");
  frames(1);
  EXPECT_TRUE(pitch->pointerFree());
  world->input().keyEvent("Escape");
  frames(1);
  EXPECT_FALSE(pitch->pointerFree());
}

TEST(LookSettingsTest, ReadsSensitivityAndInversionWithSafeDefaults) {
  struct Case {
    const char* sensitivity;  // nullptr: not set
    const char* invert;
    float expectSensitivity;
    bool expectInvert;
  };
  const Case cases[] = {
      {nullptr, nullptr, 1.0f, false}, {"1.5", "true", 1.5f, true},    {"0.25", "false", 0.25f, false}, {"0", "yes", 1.0f, true},
      {"-2", "maybe", 1.0f, false},    {"fast", nullptr, 1.0f, false}, {"nan", "1", 1.0f, true},
  };
  // ws::settings() is shared state, so it is put back after the loop for whatever runs next.
  ws::Settings saved = ws::settings();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sensitivity ? c.sensitivity : "-") + " / " + (c.invert ? c.invert : "-"));
    // Starts each case empty; otherwise a nullptr entry would read the value left by the case
    // before.
    ws::settings() = ws::Settings();
    if (c.sensitivity) ws::settings().set("look.sensitivity", c.sensitivity);
    if (c.invert) ws::settings().set("look.invert_y", c.invert);
    const ws::LookSettings s = ws::LookSettings::read();
    EXPECT_FLOAT_EQ(s.sensitivity, c.expectSensitivity);
    EXPECT_EQ(s.invertY, c.expectInvert);
  }
  ws::settings() = saved;
}

}  // namespace
}  // namespace wstest
