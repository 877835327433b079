// Engine pieces the look controls, the weapon cycle and the shot resolution lean on: points in
// messages, the opposite axes, press/release and drag hooks of the touch controls, the call
// of a published operation from a hook, and the pointer lock.
#include "Fixture.h"
#include "platform/app/AppServices.h"
#include "platform/input/Input.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wstest;

namespace {

class PointReceiver : public Component {
  WS_COMPONENT(PointReceiver)
 public:
  void awake() override {
    publish("hitvector", &PointReceiver::hitvector);
    publish("Damage", &PointReceiver::damage);
  }
  void hitvector(Vec3 p) { points.push_back(p); }
  void damage(float d) { damages.push_back(d); }
  std::vector<Vec3> points;
  std::vector<float> damages;
};

}  // namespace

class EngineGapsTest : public WorldTest {};

TEST_F(EngineGapsTest, AMessageCarriesAPointUpwardsAndOtherValuesReadAsZero) {
  PointReceiver* body = nullptr;
  GameObject* hitPart = nullptr;
  content = [&](World& w, Scene&) {
    GameObject* animal = w.createObject("Animal");
    body = animal->addComponent<PointReceiver>();
    hitPart = w.createObject("Leg", &animal->transform());
  };
  load();
  struct Case {
    Value sent;
    Vec3 point;
    float damage;
  } cases[] = {
      {Vec3(1.5f, -2, 30), Vec3(1.5f, -2, 30), 0},  // a point is no number
      {Value(50.0), Vec3(0), 50},                   // a number is no point
      {Value(std::string("x")), Vec3(0), 0},
      {Value(), Vec3(0), 0},
  };
  for (const Case& c : cases) {
    body->points.clear();
    body->damages.clear();
    hitPart->sendMessageUpwards("hitvector", {c.sent});
    hitPart->sendMessageUpwards("Damage", {c.sent});
    ASSERT_EQ(body->points.size(), 1u);
    EXPECT_EQ(body->points[0], c.point);
    ASSERT_EQ(body->damages.size(), 1u);
    EXPECT_EQ(body->damages[0], c.damage);
  }
  // No argument at all reads as the zero point too.
  body->points.clear();
  hitPart->sendMessageUpwards("hitvector");
  EXPECT_EQ(body->points.at(0), Vec3(0));
}

TEST(EngineAxes, TheOppositeAxesTurnTheWayTheLookControlsExpect) {
  struct Case {
    Vec3 axis;
    float degrees;
    Vec3 in, out;
  } cases[] = {
      {math::kLeft, 90, math::kForward, math::kUp},     // positive about left looks up
      {math::kRight, 90, math::kForward, math::kDown},  // and about right looks down
      {math::kDown, 90, math::kForward, math::kLeft},   // about down turns to the left
      {math::kBack, 90, math::kRight, math::kDown},     // about back rolls right into down
      {math::kUp, 180, math::kForward, math::kBack},
  };
  for (const Case& c : cases) {
    Vec3 r = math::rotate(math::angleAxis(c.degrees, c.axis), c.in);
    EXPECT_NEAR(glm::length(r - c.out), 0.0f, 1e-5f) << c.axis.x << "," << c.axis.y << "," << c.axis.z;
  }
}

class TouchControlsTest : public WorldTest {
 protected:
  OnScreenButton* fire = nullptr;
  OnScreenPad* pad = nullptr;
  std::vector<std::string> events;
  void SetUp() override {
    world.screenWidth = 1920;
    world.screenHeight = 1080;
    content = [&](World& w, Scene&) {
      GameObject* c = uib::canvas(w, "Canvas");
      GameObject* padGo = uib::panel(c, "LookPad", Vec4(0, 0, 0, 0.001f));
      pad = padGo->addComponent<OnScreenPad>();
      pad->onBeginDrag.push_back([this] { events.push_back("begin"); });
      pad->onEndDrag.push_back([this] { events.push_back("end"); });
      GameObject* btn = uib::image(c, "FireButton", uib::kCenter, Vec2(0), Vec2(200), "")->gameObject();
      fire = btn->addComponent<OnScreenButton>();
      fire->buttonName = "Fire1";
      fire->onPress.push_back([this] { events.push_back("press"); });
      fire->onRelease.push_back([this] { events.push_back("release"); });
    };
    load();
  }
  // One step of a finger's path per frame: 'd' down, 'm' move by (30, 0), 'u' up.
  void finger(const std::string& path, Vec2 at) {
    for (char s : path) {
      if (s == 'd') world.input().touchDown(0, at);
      if (s == 'm') world.input().touchMove(0, at += Vec2(30, 0));
      if (s == 'u') world.input().touchUp(0, at);
      frames(1);
    }
  }
  std::string seen() const {
    std::string r;
    for (auto& e : events) r += (r.empty() ? "" : " ") + e;
    return r;
  }
};

TEST_F(TouchControlsTest, AHoldButtonReportsPressAndReleaseOnceEachWhereverTheFingerLifts) {
  struct Case {
    const char* path;
    Vec2 at;
    const char* events;
  } cases[] = {
      {"du", {960, 540}, "press release"},       // a tap
      {"dmmmmmu", {960, 540}, "press release"},  // slides off the button before lifting
      {"du", {200, 200}, ""},                    // on the look pad: no hold
  };
  for (const Case& c : cases) {
    events.clear();
    finger(c.path, c.at);
    frames(1);
    EXPECT_EQ(seen(), c.events) << c.path;
    EXPECT_FALSE(world.input().getButton("Fire1")) << c.path;
  }
}

TEST_F(TouchControlsTest, DisablingAHeldButtonEndsTheHoldOnceAndLetsTheInputButtonGo) {
  finger("d", {960, 540});
  frames(1);
  EXPECT_TRUE(world.input().getButton("Fire1"));
  fire->gameObject()->setActive(false);
  frames(1);
  EXPECT_EQ(seen(), "press release");
  EXPECT_FALSE(world.input().getButton("Fire1"));
  finger("u", {960, 540});
  EXPECT_EQ(seen(), "press release");  // lifting later ends nothing more
}

TEST_F(TouchControlsTest, APadReportsADragOnlyWhenThePressMoves) {
  struct Case {
    const char* path;
    const char* events;
  } cases[] = {
      {"du", ""},  // a tap on the pad is no drag
      {"dmu", "begin end"},
      {"dmmmu", "begin end"},  // one begin however long the drag
      {"dmudmu", "begin end begin end"},
  };
  for (const Case& c : cases) {
    events.clear();
    finger(c.path, {200, 200});
    EXPECT_EQ(seen(), c.events) << c.path;
    EXPECT_FALSE(pad->isDragging()) << c.path;
  }
}

TEST_F(TouchControlsTest, AFirePadHoldsItsButtonWhilePressedAndStillAims) {
  pad->buttonName = "Fire1";
  float yaw = 0;
  Probe* reader = world.createObject("Reader")->addComponent<Probe>(&log, "reader");
  reader->onUpdate = [&] { yaw += world.input().getAxis("Mouse X"); };
  finger("d", {200, 200});
  frames(1);
  EXPECT_TRUE(world.input().getButton("Fire1"));
  finger("mm", {200, 200});
  EXPECT_TRUE(world.input().getButton("Fire1"));
  finger("u", {260, 200});
  frames(2);
  EXPECT_FALSE(world.input().getButton("Fire1"));
  EXPECT_NEAR(yaw, 60 * pad->sensitivity, 1e-4f);
}

TEST_F(TouchControlsTest, DisablingADraggedPadEndsTheDragOnce) {
  pad->buttonName = "Fire1";
  finger("dm", {200, 200});
  EXPECT_TRUE(pad->isDragging());
  pad->setEnabled(false);
  frames(1);
  EXPECT_EQ(seen(), "begin end");
  EXPECT_FALSE(world.input().getButton("Fire1"));
  finger("u", {230, 200});
  EXPECT_EQ(seen(), "begin end");
}

TEST_F(EngineGapsTest, AnOperationCallReachesThePublishedOperationUntilItsOwnerIsGone) {
  PointReceiver* r = nullptr;
  content = [&](World& w, Scene&) { r = w.createObject("Target")->addComponent<PointReceiver>(); };
  load();
  auto hit = uib::operationCall(r, "Damage", {Value(25.0)});
  hit();
  EXPECT_EQ(r->damages, std::vector<float>{25});
  world.destroy(r->gameObject());
  frames(1);
  // The owner is gone: nothing happens, not even to a newcomer that took over its slot.
  PointReceiver* newcomer = world.createObject("Newcomer")->addComponent<PointReceiver>();
  frames(1);
  hit();
  EXPECT_TRUE(newcomer->damages.empty());
}

namespace {

class CursorRecorder : public AppServices {
 public:
  std::vector<std::pair<CursorLock, bool>> applied;

 protected:
  void applyCursor(CursorLock mode, bool visible) override { applied.emplace_back(mode, visible); }
};

}  // namespace

TEST(EngineCursor, TheRuntimeHearsOnlyOfChangesToThePointerLock) {
  CursorRecorder s;
  EXPECT_EQ(s.cursorLock(), CursorLock::None);
  EXPECT_TRUE(s.cursorVisible());
  // The look controls ask every frame; three frames locked, then the Escape toggle.
  for (int i = 0; i < 3; ++i) s.setCursorLock(CursorLock::Locked);
  s.setCursorLock(CursorLock::Confined);
  s.setCursorVisible(true);
  s.setCursorVisible(false);
  s.setCursorVisible(false);
  std::vector<std::pair<CursorLock, bool>> want = {
      {CursorLock::Locked, true}, {CursorLock::Confined, true}, {CursorLock::Confined, false}};
  EXPECT_EQ(s.applied, want);
  EXPECT_EQ(s.cursorLock(), CursorLock::Confined);
  EXPECT_FALSE(s.cursorVisible());
}
