/*
 * Runs scenery components in a small world and checks what they leave in shader globals, a camera,
 * transforms and the skybox. A test assigns a content callback that builds the objects, then calls
 * load() and frames(), and reads results only after that. Callbacks that hand back pointers hold
 * references to the test's locals, so load() must run while those locals are alive.
 */
#include "../core/Fixture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "scenery/AGGlobalWind.h"
#include "scenery/CameraNearFar.h"
#include "scenery/RotateWith_Axis.h"
#include "scenery/skyboxmove.h"

using namespace ws;
using namespace wstest;

class SceneryTest : public WorldTest {
 protected:
  // A new in-memory store for each test keeps a level number saved by one test from reaching the
  // next.
  void SetUp() override { setStore(makeMemoryStore()); }
  void TearDown() override { setStore(nullptr); }
};

TEST_F(SceneryTest, WindSwitchedOffWritesZeroToggleButStillWritesTheRest) {
  AGGlobalWind* wind = nullptr;
  content = [&](World& w, Scene&) {
    GameObject* go = w.createObject("Wind");
    go->transform().setEulerAngles(Vec3(0, 90, 0));
    wind = go->addComponent<AGGlobalWind>();
    wind->EnableGlobalWind = false;
    wind->WindTreeAmplitude = 0.7f;
    wind->WindGrassSpeed = 3.0f;
  };
  load();
  frames(1);
  EXPECT_FLOAT_EQ(ShaderGlobals::getGlobalFloat("AGW_WindToggle"), 0.0f);
  EXPECT_FLOAT_EQ(wind->windToggle(), 0.0f);
  EXPECT_FLOAT_EQ(ShaderGlobals::getGlobalFloat("AGW_WindAmplitude"), 0.7f);
  EXPECT_FLOAT_EQ(ShaderGlobals::getGlobalFloat("AGW_WindGrassSpeed"), 3.0f);
  // The test assigns no tree stiffness, so 0.5 is the component's own default, written although
  // the wind is off.
  EXPECT_FLOAT_EQ(ShaderGlobals::getGlobalFloat("AGW_WindTreeStiffness"), 0.5f);
  Vec4 dir = ShaderGlobals::getGlobalVector("AGW_WindDirection");
  EXPECT_NEAR(dir.x, 1.0f, 1e-5f);  // the object's forward, turned 90 degrees
  EXPECT_NEAR(dir.w, 0.0f, 1e-6f);
  wind->EnableGlobalWind = true;
  frames(1);
  EXPECT_FLOAT_EQ(ShaderGlobals::getGlobalFloat("AGW_WindToggle"), 1.0f);
}

TEST_F(SceneryTest, DesertLevelsGetTheLongerFarClipOthersKeepTheirs) {
  // The levels sit at the edges of two ranges: 3 and 6, 16 and 19 change, while their outer
  // neighbours 2, 7, 15 and 20 keep the 800 set below.
  struct Case {
    int level;
    float far;
  } cases[] = {{3, 2500}, {6, 2500}, {16, 2500}, {19, 2500}, {2, 800}, {7, 800}, {15, 800}, {20, 800}};
  for (auto& c : cases) {
    store().setInt(keys::kLevelNumber, c.level);
    Camera* cam = nullptr;
    content = [&](World& w, Scene&) {
      GameObject* camObj = w.createObject("Main Camera");
      camObj->tag = "MainCamera";
      cam = camObj->addComponent<Camera>();
      cam->farClip = 800;
      auto* nf = w.createObject("FarClip")->addComponent<CameraNearFar>();
      nf->cameraTag = "MainCamera";
      nf->newFarClipPlane = 2500;
    };
    load("Level" + std::to_string(c.level));
    frames(1);
    EXPECT_FLOAT_EQ(cam->farClip, c.far) << "level " << c.level;
  }
}

TEST_F(SceneryTest, CoinsKeepTheirPoseOthersTurnEveryFrame) {
  GameObject *coin = nullptr, *gem = nullptr;
  content = [&](World& w, Scene&) {
    coin = w.createObject("Coin");
    coin->tag = "Coins";
    coin->addComponent<RotateWith_Axis>()->Axies = Vec3(0, 30, 0);
    gem = w.createObject("Gem");
    gem->addComponent<RotateWith_Axis>()->Axies = Vec3(0, 30, 0);
  };
  load();
  frames(5);
  EXPECT_NEAR(coin->transform().eulerAngles().y, 30.0f, 1e-3f);
  // Five frames would give 150 degrees, so 180 includes one step beyond the five asked for.
  EXPECT_NEAR(gem->transform().eulerAngles().y, 180.0f, 1e-2f);  // 6 frames x 30 degrees
}

TEST_F(SceneryTest, SkyTurnsWithGameTime) {
  content = [&](World& w, Scene&) { w.createObject("Sky")->addComponent<skyboxmove>(); };
  load();
  renderSettings().skybox = makeDefaultSkybox();
  frames(60);
  float at1 = renderSettings().skybox.getFloat("_Rotation");
  EXPECT_NEAR(at1, world.time().time * 1.2f, 1e-3f);
  // With time stopped, 60 more frames must add nothing: the angle follows game time, not the frame
  // count.
  world.setTimeScale(0);
  frames(60);
  EXPECT_FLOAT_EQ(renderSettings().skybox.getFloat("_Rotation"), at1);
}
