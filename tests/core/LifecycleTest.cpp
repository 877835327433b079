/*
 * Pins down when the world calls a component's lifecycle methods and how long objects, handles,
 * messages and routines last. Probes write "name:event" lines into a shared log, and the tests
 * compare the positions and counts of those lines. load() builds the scene from `content` and runs
 * a frame of zero length that activates it, so captured pointers are usable only afterwards.
 * Enabling and activating act at once, while starts, destruction and scene changes wait for a
 * frame, which is why many tests take a Handle first and step a frame before looking.
 */
#include "Fixture.h"

using namespace ws;
using namespace wstest;

TEST_F(WorldTest, SceneLoadRunsAwakeAndEnableBeforeAnyStart) {
  content = [&](World& w, Scene&) {
    GameObject* a = w.createObject("A");
    a->addComponent<Probe>(&log, "a");
    GameObject* b = w.createObject("B");
    b->addComponent<Probe>(&log, "b");
    GameObject* off = w.createObject("Off");
    off->addComponent<Probe>(&log, "off");
    // Switched off after its probe was added, and still awake must not run. This holds because
    // awakes wait while the scene is being built instead of running inside addComponent.
    off->setActive(false);
    GameObject* dis = w.createObject("Dis");
    dis->addComponent<Probe>(&log, "dis")->setEnabled(false);
  };
  load();
  // Awake runs for a disabled component on an active object, never on an inactive object.
  EXPECT_TRUE(log.has("dis:awake"));
  EXPECT_FALSE(log.has("dis:enable"));
  EXPECT_FALSE(log.has("off:awake"));
  EXPECT_LT(log.indexOf("a:awake"), log.indexOf("a:enable"));
  // The activating frame runs starts, after every awake of the scene.
  EXPECT_GT(log.indexOf("a:start"), log.indexOf("b:enable"));
  EXPECT_GT(log.indexOf("a:start"), log.indexOf("dis:awake"));
  EXPECT_EQ(log.count("a:start"), 1);
  frames(3);
  EXPECT_EQ(log.count("a:start"), 1);
  EXPECT_FALSE(log.has("dis:start"));
}

TEST_F(WorldTest, ComponentEnabledLaterStartsOnItsFirstEnabledFrame) {
  Probe* p = nullptr;
  GameObject* off = nullptr;
  content = [&](World& w, Scene&) {
    p = w.createObject("A")->addComponent<Probe>(&log, "a");
    p->setEnabled(false);
    off = w.createObject("Off");
    off->addComponent<Probe>(&log, "off");
    off->setActive(false);
  };
  load();
  frames(2);
  EXPECT_FALSE(log.has("a:start"));
  // Enabling calls onEnable at once, but start waits for the next frame, which then runs the first
  // update as well.
  p->setEnabled(true);
  EXPECT_TRUE(log.has("a:enable"));
  frames(1);
  EXPECT_EQ(log.count("a:start"), 1);
  EXPECT_EQ(p->updates, 1);
  // The first activation brings the delayed awake, followed by enable, with no frame in between.
  off->setActive(true);
  EXPECT_LT(log.indexOf("off:awake"), log.indexOf("off:enable"));
  off->setActive(false);
  // A second activation enables the component again but must not wake it again: awake runs once in
  // a component's life.
  off->setActive(true);
  EXPECT_EQ(log.count("off:awake"), 1);
  EXPECT_EQ(log.count("off:enable"), 2);
  EXPECT_EQ(log.count("off:disable"), 1);
}

TEST_F(WorldTest, ObjectCreatedDuringAFrameIsAwakeAtOnceAndStartsNextFrame) {
  Probe* spawner = nullptr;
  content = [&](World& w, Scene&) { spawner = w.createObject("Spawner")->addComponent<Probe>(&log, "spawner"); };
  load();
  Probe* made = nullptr;
  spawner->onUpdate = [&] {
    // The hook runs on every update, so this guard keeps it to a single duck.
    if (made) return;
    auto prefab = makePrefab("Duck", [&](GameObject& root) { made = root.addComponent<Probe>(&log, "duck"); });
    GameObject* go = world.instantiate(*prefab, Vec3(1, 2, 3), math::identity());
    EXPECT_EQ(go->name, "Duck(Clone)");
    EXPECT_TRUE(log.has("duck:awake"));
    EXPECT_TRUE(log.has("duck:enable"));
    EXPECT_EQ(go->transform().position(), Vec3(1, 2, 3));
  };
  frames(1);
  ASSERT_NE(made, nullptr);
  // Made in the middle of a frame, the duck gets neither start nor update in that frame; the next
  // one brings both.
  EXPECT_FALSE(log.has("duck:start"));
  EXPECT_EQ(made->updates, 0);
  frames(1);
  EXPECT_TRUE(log.has("duck:start"));
  EXPECT_EQ(made->updates, 1);
}

TEST_F(WorldTest, DestroyIsDelayedToTheEndOfTheFrameAndCallsDisableThenDestroy) {
  GameObject* parent = nullptr;
  Probe* killer = nullptr;
  content = [&](World& w, Scene&) {
    parent = w.createObject("Parent");
    parent->addComponent<Probe>(&log, "parent");
    GameObject* child = w.createObject("Child", &parent->transform());
    child->addComponent<Probe>(&log, "child");
    killer = w.createObject("Killer")->addComponent<Probe>(&log, "killer");
  };
  load();
  // Handles, not raw pointers, because both objects are gone after the next frame and only a
  // handle can tell.
  Handle<GameObject> hp(parent);
  Handle<GameObject> hc(world.find("Parent/Child"));
  ASSERT_TRUE(hc);
  bool stillThereInFrame = false;
  killer->onUpdate = [&] {
    if (!hp) return;
    world.destroy(hp.get());
    // Still set right after destroy(): the object stays usable for the rest of the frame, so other
    // code running in it does not lose it halfway.
    stillThereInFrame = bool(hp);
  };
  frames(1);
  EXPECT_TRUE(stillThereInFrame);
  EXPECT_FALSE(hp);
  // Only the parent was destroyed by name; the child goes with it.
  EXPECT_FALSE(hc);
  EXPECT_LT(log.indexOf("child:disable"), log.indexOf("child:destroy"));
  EXPECT_TRUE(log.has("parent:destroy"));
}

TEST_F(WorldTest, DestroyWithDelayUsesScaledTime) {
  GameObject* go = nullptr;
  content = [&](World& w, Scene&) { go = w.createObject("Feather"); };
  load();
  Handle<GameObject> h(go);
  world.destroy(go, 3.0f);
  frames(120);  // 2 s
  EXPECT_TRUE(h);
  world.setTimeScale(0);
  frames(300);
  EXPECT_TRUE(h);
  world.setTimeScale(1);
  // 120 frames count as 2 s, the 300 at time scale 0 as nothing, and these 61 bring the total to
  // 181 / 60 = 3.02 s, just past the delay of 3 s.
  frames(61);
  EXPECT_FALSE(h);
}

TEST_F(WorldTest, HandlesExpireWhenTheirSceneIsUnloaded) {
  content = [&](World& w, Scene&) { w.createObject("Thing")->addComponent<Probe>(&log, "thing"); };
  load("First");
  Handle<GameObject> thing(world.find("Thing"));
  Handle<Probe> probe(thing->getComponent<Probe>());
  ASSERT_TRUE(thing && probe);
  world.registerScene("Second", [](World& w, Scene&) { w.createObject("Other"); });
  world.loadScene("Second");
  // loadScene only asks for the change; this frame carries it out, even with a time step of zero.
  world.frame(0.0);
  EXPECT_EQ(world.activeSceneName(), "Second");
  EXPECT_FALSE(thing);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(log.has("thing:destroy"));
}

TEST_F(WorldTest, SurvivorsKeepTheirChildrenAcrossSceneChanges) {
  content = [&](World& w, Scene&) {
    GameObject* keeper = w.createObject("Keeper");
    w.createObject("Child", &keeper->transform());
    // Only the parent is marked to survive; the child must be carried along as part of its tree.
    w.dontDestroyOnLoad(keeper);
  };
  load("First");
  Handle<GameObject> keeper(world.find("Keeper"));
  Handle<GameObject> child(world.find("Keeper/Child"));
  world.registerScene("Second", [](World&, Scene&) {});
  world.loadScene("Second");
  world.frame(0.0);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(child);
  EXPECT_EQ(world.find("Keeper/Child"), child.get());
  std::vector<std::string> names;
  for (Scene* s : world.loadedScenes()) names.push_back(s->name());
  // Survivors must not show up as a further loaded scene, nor keep the first one in the list.
  EXPECT_EQ(names, std::vector<std::string>{"Second"});
}

TEST_F(WorldTest, FindSeesActiveObjectsByNamePathAndTag) {
  content = [&](World& w, Scene&) {
    GameObject* canvas = w.createObject("Canvas");
    GameObject* panel = w.createObject("Panel", &canvas->transform());
    w.createObject("Button", &panel->transform())->tag = "Finish";
    GameObject* hidden = w.createObject("Hidden");
    hidden->tag = "Finish";
    hidden->setActive(false);
  };
  load();
  // A path without a leading slash may begin at any object, so "Panel/Button" matches below
  // Canvas. A leading slash ties it to a root object, so "/Panel" finds nothing.
  struct Case {
    const char* query;
    const char* expectName;  // nullptr: not found
  } cases[] = {{"Button", "Button"},       {"Panel/Button", "Button"}, {"Canvas/Panel/Button", "Button"},
               {"/Canvas/Panel", "Panel"}, {"Other/Button", nullptr},  {"Hidden", nullptr},
               {"/Panel", nullptr}};
  for (auto& c : cases) {
    GameObject* g = world.find(c.query);
    if (c.expectName)
      EXPECT_TRUE(g && g->name == c.expectName) << c.query;
    else
      EXPECT_EQ(g, nullptr) << c.query;
  }
  // Two objects carry the tag, but the inactive one is not counted.
  EXPECT_EQ(world.findGameObjectsWithTag("Finish").size(), 1u);
  EXPECT_EQ(world.findWithTag("Finish")->name, "Button");
  // Transform::find sees inactive children too.
  world.find("Canvas/Panel")->setActive(false);
  // Button itself was never switched off; an inactive parent is enough to hide it from
  // World::find.
  EXPECT_EQ(world.find("Button"), nullptr);
  EXPECT_NE(world.find("Canvas")->transform().find("Panel/Button"), nullptr);
}

// Adds each amount it receives to a counter owned by the test, so several receivers can share one
// total. The operation is published in the constructor, before awake.
class Receiver : public Component {
  WS_COMPONENT(Receiver)
 public:
  explicit Receiver(int* hits) : hits_(hits) { publish("Hit", &Receiver::Hit); }
  void Hit(int amount) { *hits_ += amount; }

 private:
  int* hits_;
};

TEST_F(WorldTest, MessagesGoUpwardsAndNeedNoReceiver) {
  int hits = 0;
  GameObject* leaf = nullptr;
  content = [&](World& w, Scene&) {
    GameObject* root = w.createObject("Bird");
    root->addComponent<Receiver>(&hits);
    GameObject* mid = w.createObject("Body", &root->transform());
    leaf = w.createObject("Wing", &mid->transform());
    leaf->addComponent<Receiver>(&hits);
  };
  load();
  leaf->sendMessageUpwards("Hit", {Value(2.0)});
  // The message does not stop at the first receiver: Wing and Bird each add 2, and Body, which has
  // none, is passed over. The number is sent as a double and arrives as an int.
  EXPECT_EQ(hits, 4);
  leaf->sendMessageUpwards("Nobody");  // silent
  std::string err;
  EXPECT_TRUE(world.invokeOperation("Receiver.Hit", {Value(1.0)}, &err)) << err;
  // Unlike the message, an operation called by name reaches just one of the two receivers, so 4
  // becomes 5.
  EXPECT_EQ(hits, 5);
  // An unknown operation and a name without a dot are both reported by returning false.
  EXPECT_FALSE(world.invokeOperation("Receiver.Missing", {}, &err));
  EXPECT_FALSE(world.invokeOperation("NoDot", {}, &err));
}

TEST_F(WorldTest, DeactivatingAParentDisablesChildrenAndStopsTheirRoutines) {
  GameObject* parent = nullptr;
  content = [&](World& w, Scene&) {
    parent = w.createObject("P");
    GameObject* c = w.createObject("C", &parent->transform());
    c->addComponent<Probe>(&log, "c");
  };
  load();
  Probe* p = world.find("P/C")->getComponent<Probe>();
  int ticks = 0;
  // The counter is a parameter and not a capture because the lambda is a temporary that is gone
  // after this statement. A coroutine keeps its parameters in its own frame, while captures would
  // be read from the dead lambda.
  p->startRoutine([](int& t) -> Routine {
    for (;;) {
      ++t;
      co_await NextFrame{};
    }
  }(ticks));
  frames(3);
  int before = ticks;
  EXPECT_GE(before, 3);
  parent->setActive(false);
  EXPECT_TRUE(log.has("c:disable"));
  frames(3);
  parent->setActive(true);
  frames(3);
  // Activating the parent again does not resume the routine: it was ended, not paused, so the
  // count stands still and none is left in the world.
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(world.routineCount(), 0u);
}
