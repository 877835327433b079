// The level intro's flight, fade and hand-over, and the HUD radar.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "frontend/FadeInImage.h"
#include "frontend/HUDNavigation.h"
#include "frontend/SmoothCameraMovement.h"
#include "level/Level1_Handler.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"
#include "wildlife/BirdsMoving.h"

using namespace ws;

namespace wstest {
namespace {

class Intro : public LevelTest {
 protected:
  SmoothCameraMovement* intro() { return w().find("AnimCamera")->getComponent<SmoothCameraMovement>(); }
  Transform& end() { return w().find("IntroPoses/IntroEnd")->transform(); }
};

// The level's fade dips to black in 0.5 s and holds 0.15 s: the hand-over comes then.
TEST_F(Intro, ArrivesAtTheEndPoseAfterTwoSecondsAndHandsOverOnceTheFadeIsBlack) {
  loadLevel(4);
  startPlay();
  SmoothCameraMovement* m = intro();
  ASSERT_TRUE(m && m->enabled());
  Transform& cam = m->transform();
  EXPECT_FALSE(w().find("Player(Clone)")) << "the rig is hidden during the flight";
  EXPECT_GT(math::distance(cam.position(), end().position()), 10.0f);
  seconds(2.0);
  EXPECT_LT(math::distance(cam.position(), end().position()), 1e-3f);
  EXPECT_LT(math::angle(cam.rotation(), end().rotation()), 0.1f);
  Image* fade = w().find("FaderCanvas/Fade")->getComponent<Image>();
  seconds(0.3);
  EXPECT_LT(math::distance(cam.position(), end().position()), 1e-3f) << "stays at the end pose";
  EXPECT_GT(fade->color.a, 0.4f) << "the fade has begun";
  EXPECT_FALSE(m->handedOver());
  seconds(0.4);
  EXPECT_EQ(fade->color.a, 1.0f);
  EXPECT_TRUE(m->handedOver());
  EXPECT_FALSE(m->gameObject()->activeSelf());
  EXPECT_TRUE(w().find("Player(Clone)"));
  EXPECT_TRUE(shown(gm().UIControls));
  EXPECT_TRUE(shown(gm().Target_Panel));
  EXPECT_TRUE(shown(gm().RadarPanel));
  EXPECT_TRUE(gm().hUD->enabled());
  EXPECT_FALSE(w().find("FaderCanvas"));
}

// Without a fade the hand-over waits the 3 s after arrival.
TEST(SmoothCameraMovement, HandsOverThreeSecondsAfterArrivalWithTheFadesDefaults) {
  World w;
  GameObject* go = w.createObject("Cam");
  auto* m = go->addComponent<SmoothCameraMovement>();
  EXPECT_FLOAT_EQ(m->handOverDelay(), 3.0f);
  m->fader = w.createObject("Fade")->addComponent<FadeInImage>();
  EXPECT_FLOAT_EQ(m->handOverDelay(), 3.0f);  // 2 s in, 1 s held
}

TEST_F(Intro, TheSkipButtonHandsOverInTheMiddleOfTheFlight) {
  loadLevel(4);
  startPlay();
  frames(2);
  GameObject* skip = w().find("HUD_Canvas/CutScene_Skip_Btn");
  ASSERT_TRUE(skip && skip->activeInHierarchy());
  seconds(0.5);
  skip->getComponent<Button>()->click();
  frames(1);
  EXPECT_TRUE(w().find("Player(Clone)"));
  EXPECT_TRUE(shown(gm().UIControls));
  EXPECT_FALSE(w().find("FaderCanvas"));
  EXPECT_FALSE(w().find("AnimCamera"));
}

TEST_F(Intro, HalfTimeScaleSlowsTheFlightAndTheHandOverAlike) {
  loadLevel(2);
  startPlay();
  w().setTimeScale(0.5f);
  Transform& cam = intro()->transform();
  seconds(3.9);
  EXPECT_GT(math::distance(cam.position(), end().position()), 1e-3f);
  seconds(0.2);
  EXPECT_LT(math::distance(cam.position(), end().position()), 1e-3f);
  seconds(1.0);  // 1.3 s of real time make the fade's 0.65 s of game time
  EXPECT_FALSE(intro() ? intro()->handedOver() : true);
  seconds(0.4);
  EXPECT_TRUE(w().find("Player(Clone)"));
}

// On the first level the hand-over hides the first-level handler's fade canvas, not the gun
// selection's.
TEST_F(Intro, TheFirstLevelHidesItsOwnFadeCanvas) {
  loadLevel(0);
  GameObject* other = w().createObject("OtherFader");
  // The first level's gun selection never opens; its manager sits on the inactive panel.
  GamePlayShopManager* shop = nullptr;
  w().forEachObject([&](GameObject* go) {
    if (!shop) shop = go->getComponent<GamePlayShopManager>();
  });
  ASSERT_TRUE(shop);
  shop->FaderCanvas = other;
  Handle<GameObject> own = Level1_Handler::instance->fader;
  ASSERT_TRUE(shown(own));
  seconds(5.1);
  EXPECT_FALSE(shown(own));
  EXPECT_TRUE(other->activeSelf());
}

struct Bearing {
  const char* name;
  Vec3 forward;
  Vec3 animal;
  Vec2 at;
};

class RadarPlace : public ::testing::TestWithParam<Bearing> {};

// Range 160 at a rim of 112: ahead is up, right is right, beyond the range sits on the rim.
TEST_P(RadarPlace, PutsTheAnimalByBearingAndDistance) {
  const Bearing& b = GetParam();
  const Vec2 p = HUDNavigation::place(Vec3(10, 2, 10), b.forward, Vec3(10, 30, 10) + b.animal, 160.0f, 112.0f);
  EXPECT_NEAR(p.x, b.at.x, 1e-3f);
  EXPECT_NEAR(p.y, b.at.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Radar, RadarPlace,
                         ::testing::Values(Bearing{"Ahead", {0, 0, 1}, {0, 0, 80}, {0, 56}},
                                           Bearing{"Right", {0, 0, 1}, {80, 0, 0}, {56, 0}},
                                           Bearing{"Behind", {0, 0, 1}, {0, 0, -40}, {0, -28}},
                                           Bearing{"FarAheadOnTheRim", {0, 0, 1}, {0, 0, 1000}, {0, 112}},
                                           Bearing{"TurnedRightTheNorthIsLeft", {1, 0, 0}, {0, 0, 80}, {-56, 0}},
                                           Bearing{"LookingDownStillAhead", {0, -0.9f, 0.3f}, {0, 0, 80}, {0, 56}}),
                         [](const auto& i) { return std::string(i.param.name); });

class Radar : public LevelTest {};

TEST_F(Radar, ShowsEveryLiveAnimalWithItsSpeciesShape) {
  loadLevel(3);  // ducks and deer
  startPlay();
  w().invokeOperation("SmoothCameraMovement.EnablePlayer", {});
  frames(2);
  HUDNavigation* nav = w().findObjectOfType<HUDNavigation>();
  ASSERT_TRUE(nav && nav->enabled());
  auto count = [&](const char* tag) {
    int n = 0;
    for (const auto& b : nav->blips()) n += std::string(b.tag) == tag;
    return n;
  };
  EXPECT_EQ(count("Duck"), 12);
  EXPECT_EQ(count("Deer"), 2);
  GameObject* blip = w().find("RadarPanel/Blip_Deer");
  ASSERT_TRUE(blip);
  EXPECT_EQ(blip->getComponent<Image>()->sprite, "RadarDeer");
  // A dead duck leaves the radar.
  w().findWithTag("Duck")->getComponent<BirdsMoving>()->DieBird();
  frames(1);
  EXPECT_EQ(count("Duck"), 11);
}

}  // namespace
}  // namespace wstest
