/*
 * Drives a whole world frame by frame to check its clocks, delayed calls, coroutine routines and
 * scene loads. A test first stores a builder in content, then calls load(), which runs it and
 * fills the captured pointers; those pointers are null until then. After that, time moves only
 * when the test steps frames, so the checks between steps see exact moments. Scaled and real time
 * are told apart by setting the time scale to 0.
 */
#include "Fixture.h"

using namespace ws;
using namespace wstest;

TEST_F(WorldTest, FrameIntervalIsClampedToAThirdOfASecond) {
  load();
  struct Case {
    double real;
    float scale;
    float dt, unscaled;
  } cases[] = {{0.1, 1, 0.1f, 0.1f}, {2.0, 1, 1 / 3.f, 1 / 3.f}, {2.0, 0.5f, 1 / 6.f, 1 / 3.f}, {0.1, 0, 0, 0.1f}};
  // The clamp comes before the scale: 2.0 s is cut to 1/3 and then halved to 1/6. The real-time
  // clock still advances by the full 2.0 s, and is compared as a difference because it runs on
  // across the cases.
  for (auto& c : cases) {
    world.setTimeScale(c.scale);
    double realBefore = world.time().realtimeSinceStartup;
    world.frame(c.real);
    EXPECT_NEAR(world.time().deltaTime, c.dt, 1e-6) << c.real << " x" << c.scale;
    EXPECT_NEAR(world.time().unscaledDeltaTime, c.unscaled, 1e-6);
    EXPECT_NEAR(world.time().realtimeSinceStartup - realBefore, c.real, 1e-9);
  }
}

TEST_F(WorldTest, DelayedCallsRunOnScaledTimeAndNeverInsideTheSchedulingCall) {
  Probe* p = nullptr;
  content = [&](World& w, Scene&) { p = w.createObject("A")->addComponent<Probe>(&log, "a"); };
  load();
  int zero = 0, once = 0, repeats = 0;
  // Even a zero delay waits for the next frame, so the counter is still 0 right after the call.
  p->invoke([&] { ++zero; }, 0.0f);
  EXPECT_EQ(zero, 0);
  p->invoke([&] { ++once; }, 1.0f);
  p->invokeRepeating([&] { ++repeats; }, 0.5f, 0.25f);
  // This frame also puts scaled time 1/60 s ahead of the round times noted below, which keeps
  // rounding from pushing a due call into the next frame.
  frames(1);
  EXPECT_EQ(zero, 1);
  world.setTimeScale(0);
  frames(200);
  EXPECT_EQ(once, 0);
  EXPECT_EQ(repeats, 0);
  world.setTimeScale(1);
  frames(30, 1.0 / 60);  // t = 0.5
  EXPECT_EQ(repeats, 1);
  frames(30);  // t = 1.0
  EXPECT_EQ(once, 1);
  // Calls fell due at 0.5, 0.75 and 1.0 s; the next, at 1.25 s, comes while the component is
  // disabled.
  EXPECT_EQ(repeats, 3);
  // Disabling does not cancel; destroying does.
  p->setEnabled(false);
  frames(15);
  EXPECT_EQ(repeats, 4);
  p->cancelInvoke();
  frames(60);
  EXPECT_EQ(repeats, 4);
  p->invokeRepeating([&] { ++repeats; }, 0.1f, 0.1f);
  // Destroyed before the first 0.1 s has passed, so the new repeat must not run even once.
  world.destroy(p);
  frames(60);
  EXPECT_EQ(repeats, 4);
}

TEST_F(WorldTest, ScaledWaitsStopAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  Probe* p = nullptr;
  content = [&](World& w, Scene&) { p = w.createObject("A")->addComponent<Probe>(&log, "a"); };
  load();
  std::vector<std::string> seen;
  // The vector comes in as a reference parameter, not a capture, so the coroutine doesn't depend
  // on the lambda object; the vector itself must outlive the routine.
  auto scaled = [](std::vector<std::string>& s) -> Routine {
    s.push_back("scaled:begin");
    co_await WaitSeconds{1.0f};
    s.push_back("scaled:end");
  };
  auto real = [](std::vector<std::string>& s) -> Routine {
    co_await WaitRealtime{1.0f};
    s.push_back("real:end");
  };
  world.setTimeScale(0);
  p->startRoutine(scaled(seen));
  EXPECT_EQ(seen, std::vector<std::string>{"scaled:begin"});  // synchronous up to the first wait
  p->startRoutine(real(seen));
  // 90 frames are 1.5 real seconds, enough for the real-time wait, while scaled time has not
  // moved.
  frames(90);
  EXPECT_EQ(seen, (std::vector<std::string>{"scaled:begin", "real:end"}));
  world.setTimeScale(1);
  frames(61);
  EXPECT_EQ(seen.back(), "scaled:end");
}

TEST_F(WorldTest, RoutinesWaitForConditionsNestAndStopThemselves) {
  Probe* p = nullptr;
  content = [&](World& w, Scene&) { p = w.createObject("A")->addComponent<Probe>(&log, "a"); };
  load();
  bool gate = false;
  std::vector<int> order;
  auto child = [](std::vector<int>& o) -> Routine {
    o.push_back(2);
    co_await NextFrame{};
    o.push_back(3);
  };
  // The captured reference lives in the lambda object, not in the coroutine frame, so parent must
  // stay alive until the routine has passed its last use of child.
  auto parent = [&child](std::vector<int>& o, bool& g) -> Routine {
    o.push_back(1);
    co_await child(o);
    o.push_back(4);
    co_await WaitUntil{[&g] { return g; }};
    o.push_back(5);
  };
  p->startRoutine(parent(order, gate));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  frames(1);
  // When the child ends, the parent goes on in the same frame; otherwise 4 would arrive one frame
  // later.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  frames(5);
  EXPECT_EQ(order.size(), 4u);
  gate = true;
  frames(1);
  EXPECT_EQ(order.back(), 5);

  // A routine that stops all routines of its component from inside itself.
  int after = 0;
  auto selfStop = [](Probe* pr, int& a) -> Routine {
    co_await NextFrame{};
    // The routine is still running here, so stopping must not pull its frame away beneath it. It
    // runs on to the next wait and is not resumed from there.
    pr->stopAllRoutines();
    co_await NextFrame{};
    ++a;
  };
  p->startRoutine(selfStop(p, after));
  frames(4);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(WorldTest, AsyncLoadHeldBackForFiveRealSecondsAtTimeScaleZero) {
  Probe* p = nullptr;
  content = [&](World& w, Scene&) { p = w.createObject("Menu")->addComponent<Probe>(&log, "menu"); };
  load("Menu");
  bool newSceneAwake = false;
  world.registerScene("Level", [&](World& w, Scene&) { w.createObject("LevelThing")->addComponent<Probe>(&log, "level"); });
  world.setTimeScale(0);
  AsyncLoadRef op = world.loadSceneAsync("Level");
  // Set before any frame runs, so the load has no chance to activate the scene first.
  op->allowSceneActivation = false;
  auto release = [](AsyncLoadRef o) -> Routine {
    co_await WaitRealtime{5.0f};
    o->allowSceneActivation = true;
  };
  p->startRoutine(release(op));
  double start = world.time().realtimeSinceStartup;
  // The 10 second limit ends the loop if the load hangs, so the test fails instead of running
  // forever.
  while (!op->isDone && world.time().realtimeSinceStartup - start < 10) {
    world.frame(1.0 / 30);
    newSceneAwake = log.has("level:awake");
    if (!op->isDone) {
      EXPECT_FALSE(newSceneAwake);
      EXPECT_EQ(world.activeSceneName(), "Menu");
      // The first 0.2 s are left for progress to climb; after that it must rest at 0.9 until
      // activation is allowed.
      if (world.time().realtimeSinceStartup - start > 0.2) EXPECT_NEAR(op->progress, 0.9f, 1e-6);
    }
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_GE(world.time().realtimeSinceStartup - start, 5.0);
  EXPECT_LT(world.time().realtimeSinceStartup - start, 5.2);
  EXPECT_EQ(world.activeSceneName(), "Level");
  EXPECT_TRUE(log.has("menu:destroy"));
  // The loop ends on the very frame that activates the scene, so no level time has built up yet.
  EXPECT_NEAR(world.time().timeSinceLevelLoad, 0.0, 1e-9);
}

TEST_F(WorldTest, AdditiveLoadsKeepTheActiveSceneAndUnloadOnTheirOwn) {
  content = [&](World& w, Scene&) { w.createObject("Controller"); };
  load("FowlField");
  world.registerScene("Jungle_Mode", [](World& w, Scene&) { w.createObject("Trees"); });
  world.loadScene("Jungle_Mode", true);
  // The load takes effect in a frame, not in the call. A step of 0.0 lets it happen without moving
  // time.
  world.frame(0.0);
  EXPECT_EQ(world.activeSceneName(), "FowlField");
  ASSERT_EQ(world.loadedScenes().size(), 2u);
  EXPECT_EQ(world.loadedScenes()[1]->name(), "Jungle_Mode");
  EXPECT_NE(world.find("Trees"), nullptr);
  EXPECT_NE(world.find("Controller"), nullptr);
  world.unloadScene("Jungle_Mode");
  EXPECT_EQ(world.find("Trees"), nullptr);
  EXPECT_EQ(world.activeSceneName(), "FowlField");
  // Reload of the active scene drops additive scenes and rebuilds it.
  world.loadScene("Jungle_Mode", true);
  world.frame(0.0);
  // The rebuilt scene has a Controller of the same name, so finding one proves nothing by itself;
  // the handle turning false shows that the old object went away.
  Handle<GameObject> old(world.find("Controller"));
  world.reloadActiveScene();
  world.frame(0.0);
  EXPECT_FALSE(old);
  EXPECT_NE(world.find("Controller"), nullptr);
  EXPECT_EQ(world.loadedScenes().size(), 1u);
  EXPECT_EQ(world.sceneNameByIndex(0), "FowlField");
}

TEST_F(WorldTest, NamedConditionWaitsMayCaptureOwningPointers) {
  Probe* p = nullptr;
  content = [&](World& w, Scene&) { p = w.createObject("A")->addComponent<Probe>(&log, "a"); };
  load();
  auto shared = std::make_shared<int>(0);
  int seen = 0;
  auto wait = [](std::shared_ptr<int> v, int& out) -> Routine {
    WaitUntil ready{[v] { return *v >= 3; }};
    co_await ready;
    out = *v;
  };
  p->startRoutine(wait(shared, seen));
  for (int i = 0; i < 5; ++i) {
    ++*shared;
    frames(1);
  }
  EXPECT_EQ(seen, 3);
  // The parameter and the condition's capture each held a copy. A count of 1 shows that the
  // finished routine released both.
  EXPECT_EQ(shared.use_count(), 1);  // nothing kept, nothing freed twice
}
