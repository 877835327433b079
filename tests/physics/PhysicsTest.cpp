/*
 * Runs the physics layer inside small headless worlds and checks ray casts, trigger and collision
 * messages, body motion, terrain heights and clean-up after destruction. Tests on the fixture set
 * a build function, call load() to have it run as a scene, then step frames and read back
 * positions, contact logs or statistics. Table-driven tests that need a clean start for each row
 * make their own World and install physics in it. Two helper components serve most of the message
 * tests: one records what it is told, the other moves its object by code. Expected values are
 * worked out by hand from sizes and positions, with tolerances for the solver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"

using namespace ws;

namespace {

// Writes down every physics message it gets, as "enter Wall", "exit Wall", "collide Ground".
class Contacts : public Component {
  WS_COMPONENT(Contacts)
 public:
  // In order of arrival, so tests can compare the whole sequence as well as count single entries.
  std::vector<std::string> events;
  std::vector<Vec3> enterPositions;  // the object's position at each trigger enter
  // Copies, so contact points and velocities can still be examined many frames after the message
  // came.
  std::vector<Collision> collisions;
  // Optional hooks that run after the message is recorded, so the record stands even when a hook
  // destroys the object.
  std::function<void(Collider&)> onEnter;
  std::function<void(const Collision&)> onCollide;

  void onTriggerEnter(Collider& other) override {
    events.push_back("enter " + other.gameObject()->name);
    enterPositions.push_back(transform().position());
    if (onEnter) onEnter(other);
  }
  void onTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject()->name); }
  void onCollisionEnter(const Collision& c) override {
    events.push_back("collide " + c.gameObject()->name);
    collisions.push_back(c);
    if (onCollide) onCollide(c);
  }
  // Matches the full text, so "enter Wall" does not count an exit or an object with a longer name.
  int count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
};

// Moves its object by game code each frame, as a flying bird does.
class Mover : public Component {
  WS_COMPONENT(Mover)
 public:
  explicit Mover(Vec3 v) : velocity(v) {}
  Vec3 velocity;
  // Steps the transform directly and sets no velocity on a body, so physics has to pick up the
  // movement from the transform. At 5 units a second and 60 frames a second that is 1/12 of a unit
  // per frame.
  void update() override { transform().translate(velocity * world().time().deltaTime, true); }
};

// Gives the layer's index. Objects take it as it is, while queries need it turned into a mask with
// Layers::bit().
int birdLayer() { return Layers::define(8, "Bird"); }

// Owns one world with physics installed from construction on. A test must fill build before it
// calls load(), since the scene function reads it while the scene is being made.
class PhysicsTest : public ::testing::Test {
 protected:
  World world{3};
  // Declared after world because members are initialised in order and the installation needs a
  // finished world.
  PhysicsWorld* physics = &installPhysics(world);
  std::function<void(World&)> build;

  void load() {
    world.registerScene("PhysicsTest", [this](World& w, Scene&) {
      if (build) build(w);
    });
    world.loadScene("PhysicsTest");
    // A frame of zero length carries out the scene load without advancing time, so objects are
    // still where build put them when the test begins.
    world.frame(0.0);
  }
  void run(double seconds, double dt = 1.0 / 60.0) {
    // The added 0.5 rounds to the nearest whole number of frames, so a quotient that lands just
    // under an integer does not lose one: 0.1 s at 1/60 gives 6 frames.
    for (int i = 0, n = int(seconds / dt + 0.5); i < n; ++i) world.frame(dt);
  }
  static GameObject* make(World& w, const char* name, Vec3 pos, Transform* parent = nullptr) {
    GameObject* go = w.createObject(name, parent);
    // The position is set after the parent is attached and is a world position: a child made at
    // (2, 0, 10) under a parent at (0, 0, 10) sits 2 units to its side, not at z = 20.
    go->transform().setPosition(pos);
    return go;
  }
};

// ---------------------------------------------------------------- ray casts

TEST_F(PhysicsTest, RayCastsFilterByLayerMaskTriggersAndLength) {
  // The layer index is needed both for the duck and for the masks in the table, so it is fetched
  // before the scene is built.
  const int bird = birdLayer();
  build = [&](World& w) {
    // Lane x = 0: an "Ignore Raycast" box in front of a wall.
    GameObject* ignored = make(w, "Ignored", {0, 0, 5});
    ignored->layer = Layers::kIgnoreRaycast;
    ignored->addComponent<BoxCollider>(Vec3(1));
    make(w, "Wall", {0, 0, 10})->addComponent<BoxCollider>(Vec3(1));
    // Lane x = 5: a trigger in front of a duck.
    make(w, "Gate", {5, 0, 3})->addComponent<BoxCollider>(Vec3(1))->setTrigger(true);
    GameObject* duck = make(w, "Duck", {5, 0, 20});
    duck->layer = bird;
    duck->addComponent<SphereCollider>(0.5f);
  };
  load();

  const LayerMask def = Layers::defaultRaycastMask();
  // A row is one query with the name and distance of the collider it should report; distance has
  // no meaning for a miss.
  struct Case {
    const char* what;
    Vec3 origin, dir;
    float maxDistance;
    LayerMask mask;
    bool hitTriggers;
    const char* hit;  // "" for a miss
    float distance;
  };
  // Distances run to the near face: the wall is centred at 10 with half a unit of depth, so 9.5,
  // and the duck is at 20 with radius 0.5, so 19.5. Lengths of 9.4 and 9.6 bracket the wall's
  // face. A ray that starts inside a shape does not report that shape.
  const Case cases[] = {
      {"default mask looks past Ignore Raycast", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, def, true, "Wall", 9.5f},
      {"every layer stops at Ignore Raycast",
       {0, 0, 0},
       {0, 0, 1},
       Physics::kInfinity,
       Layers::kEverything,
       true,
       "Ignored",
       4.5f},
      {"a mask without the layer misses", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Layers::bit(bird), true, "", 0},
      {"too short", {0, 0, 0}, {0, 0, 1}, 9.4f, def, true, "", 0},
      {"just long enough", {0, 0, 0}, {0, 0, 1}, 9.6f, def, true, "Wall", 9.5f},
      {"direction need not be unit length", {0, 0, 0}, {0, 0, 7}, 9.6f, def, true, "Wall", 9.5f},
      {"away from everything", {0, 0, 0}, {0, 0, -1}, Physics::kInfinity, Layers::kEverything, true, "", 0},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, Physics::kInfinity, Layers::kEverything, true, "", 0},
      {"zero length", {0, 0, 0}, {0, 0, 1}, 0.0f, Layers::kEverything, true, "", 0},
      {"starting inside a box", {0, 0, 10}, {0, 0, 1}, Physics::kInfinity, def, true, "", 0},
      {"starting inside a sphere", {5, 0, 20}, {0, 0, 1}, Physics::kInfinity, Layers::kEverything, true, "", 0},
      {"triggers are hit by default", {5, 0, 0}, {0, 0, 1}, Physics::kInfinity, def, true, "Gate", 2.5f},
      {"unless the query leaves them out", {5, 0, 0}, {0, 0, 1}, Physics::kInfinity, def, false, "Duck", 19.5f},
      {"the duck's layer only", {5, 0, 0}, {0, 0, 1}, Physics::kInfinity, Layers::bit(bird), true, "Duck", 19.5f},
      {"Default only, no triggers", {5, 0, 0}, {0, 0, 1}, Physics::kInfinity, Layers::bit(Layers::kDefault), false, "", 0},
      {"from far above, straight down onto the duck", {5, 500, 20}, {0, -1, 0}, Physics::kInfinity, def, true, "Duck", 499.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    const bool got = Physics::raycast(c.origin, c.dir, c.maxDistance, c.mask, c.hitTriggers, &hit);
    // Tests the first character of the name, which is the terminating zero for the empty string
    // that marks a miss.
    EXPECT_EQ(got, *c.hit != 0);
    if (!got || !*c.hit) continue;
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.gameObject()->name, c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The direction is normalised first because one row passes a vector of length 7; distances are
    // in world units, not multiples of that vector.
    EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.dir) * c.distance)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.dir)), -1.0f, 1e-3f);  // square-on faces
    // Nothing in this scene has a body, so a hit must leave the body empty.
    EXPECT_FALSE(hit.rigidbody);
  }
}

TEST_F(PhysicsTest, RaycastAllListsEveryColliderNearestFirst) {
  // Built with the farthest first, so a list in order of creation would fail the check on sorting.
  build = [&](World& w) {
    make(w, "Far", {0, 0, 30})->addComponent<BoxCollider>(Vec3(2));
    make(w, "Near", {0, 0, 10})->addComponent<SphereCollider>(1.0f);
    make(w, "Gate", {0, 0, 20})->addComponent<BoxCollider>(Vec3(2))->setTrigger(true);
  };
  load();
  auto names = [](const std::vector<RaycastHit>& hits) {
    std::string s;
    for (auto& h : hits) s += h.gameObject()->name + " ";
    return s;
  };
  EXPECT_EQ(names(Physics::raycastAll({0, 0, 0}, {0, 0, 1})), "Near Gate Far ");
  // The length of 25 drops Far, whose face is at 29, and leaving triggers out drops Gate, so one
  // name remains.
  EXPECT_EQ(names(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 25.0f, Layers::kEverything, false)), "Near ");
  auto hits = Physics::raycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 3u);
  // Centre minus half extent: 10 - 1, 20 - 1 and 30 - 1.
  EXPECT_NEAR(hits[0].distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hits[1].distance, 19.0f, 1e-3f);
  EXPECT_NEAR(hits[2].distance, 29.0f, 1e-3f);
}

// Covers a compound body, whose colliders sit on several objects: a hit must name the exact
// collider and its object, yet lead to the body's object through the transform. The collider must
// also follow when either the body or the child is moved.
TEST_F(PhysicsTest, ChildColliderHitReportsTheParentsBodyAndFollowsIt) {
  const int bird = birdLayer();
  Rigidbody* body = nullptr;
  BoxCollider* wing = nullptr;
  GameObject* root = nullptr;
  build = [&](World& w) {
    root = make(w, "Eagle", {0, 0, 10});
    root->layer = bird;
    body = root->addComponent<Rigidbody>();
    // Without this the eagle would fall during the frames run further down and the rays would miss
    // for the wrong reason.
    body->setUseGravity(false);
    root->addComponent<SphereCollider>(0.5f);
    GameObject* wingObj = make(w, "Wing", {2, 0, 10}, &root->transform());
    wing = wingObj->addComponent<BoxCollider>(Vec3(1));  // stays on Default
  };
  load();

  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({2, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), wing);
  EXPECT_EQ(hit.rigidbody.get(), body);
  EXPECT_EQ(hit.gameObject()->name, "Wing");
  EXPECT_EQ(hit.transform(), &root->transform());  // the body's object is what a shot tags
  EXPECT_EQ(wing->attachedRigidbody(), body);
  // Each child of the body is filtered by its own layer.
  EXPECT_FALSE(Physics::raycast({2, 0, 0}, {0, 0, 1}, Physics::kInfinity, Layers::bit(bird)));
  // The same mask that passes over the wing finds the eagle's own sphere, so the layer is read
  // from each collider's object and not from the body.
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, Layers::bit(bird)));
  EXPECT_EQ(hit.gameObject()->name, "Eagle");
  EXPECT_EQ(hit.rigidbody.get(), body);

  // Moving the body's object by code carries the child collider along.
  root->transform().setPosition({100, 0, 10});
  Physics::syncTransforms();
  // No frame has run since the move; syncTransforms() alone is enough for queries to see the new
  // place and to stop finding the old one.
  EXPECT_FALSE(Physics::raycast({2, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(Physics::raycast({102, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), wing);
  // So does moving the child within its body.
  wing->transform().localPosition = {0, 5, 0};
  // This time the change is picked up by ordinary frames. The parent is at (100, 0, 10), so a
  // local offset of (0, 5, 0) puts the wing at (100, 5, 10).
  run(0.1);
  EXPECT_FALSE(Physics::raycast({102, 0, 0}, {0, 0, 1}, hit, 20.0f));
  ASSERT_TRUE(Physics::raycast({100, 5, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), wing);
  // The box is centred at z = 10 and is 1 deep, so its face is 9.5 from the ray's start.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsTest, ShapesTakeTheirObjectsScaleAndRotation) {
  // A flat square of side 2 in the object's xz plane.
  auto quad = std::make_shared<MeshData>();
  quad->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  // Two triangles that share the diagonal from the first corner to the third.
  quad->indices = {0, 1, 2, 0, 2, 3};
  struct Case {
    const char* what;
    std::function<void(GameObject&)> add;
    Vec3 scale, euler;
    Vec3 origin, dir;
    float distance;  // < 0: a miss
  };
  // Worked from size, scale and ray start. The box is 2 high with its centre at 1; doubled, its
  // top is at 2 + 2 = 4, so a ray from 10 travels 6. The sphere has radius 0.5 * 3 = 1.5, giving
  // 8.5. The capsule scaled by 3 across has radius 1.5, so its caps outgrow half its height of 1
  // and the ray stops at 1.5, not at 1.
  const Case cases[] = {
      {"box grows with scale and its scaled centre",
       [](GameObject& g) { g.addComponent<BoxCollider>(Vec3(1, 2, 3), Vec3(0, 1, 0)); },
       {2, 2, 2},
       {0, 0, 0},
       {0, 10, 0},
       {0, -1, 0},
       6.0f},
      {"sphere takes the largest scale",
       [](GameObject& g) { g.addComponent<SphereCollider>(0.5f); },
       {1, 3, 1},
       {0, 0, 0},
       {10, 0, 0},
       {-1, 0, 0},
       8.5f},
      {"capsule height includes its caps",
       [](GameObject& g) { g.addComponent<CapsuleCollider>(0.5f, 2.0f); },
       {1, 2, 1},
       {0, 0, 0},
       {0, 10, 0},
       {0, -1, 0},
       8.0f},
      {"capsule radius takes the larger cross scale",
       [](GameObject& g) { g.addComponent<CapsuleCollider>(0.5f, 2.0f); },
       {3, 1, 1},
       {0, 0, 0},
       {0, 10, 0},
       {0, -1, 0},
       8.5f},
      {"capsule along z",
       [](GameObject& g) { g.addComponent<CapsuleCollider>(0.5f, 3.0f, 2); },
       {1, 1, 1},
       {0, 0, 0},
       {0, 0, 10},
       {0, 0, -1},
       8.5f},
      {"capsule turned with its object",
       [](GameObject& g) { g.addComponent<CapsuleCollider>(0.5f, 3.0f, 2); },
       {1, 1, 1},
       {0, 90, 0},
       {10, 0, 0},
       {-1, 0, 0},
       8.5f},
      {"mesh scaled",
       [&](GameObject& g) { g.addComponent<MeshCollider>(quad); },
       {2, 1, 2},
       {0, 0, 0},
       {1.5f, 10, 1.5f},
       {0, -1, 0},
       10.0f},
      {"mesh unscaled misses there",
       [&](GameObject& g) { g.addComponent<MeshCollider>(quad); },
       {1, 1, 1},
       {0, 0, 0},
       {1.5f, 10, 1.5f},
       {0, -1, 0},
       -1.0f},
      {"mesh stood up by its rotation",
       [&](GameObject& g) { g.addComponent<MeshCollider>(quad); },
       {1, 1, 1},
       {90, 0, 0},
       {0, 0.5f, -10},
       {0, 0, 1},
       10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A world for each row, so no shape from an earlier row can stand in the ray's way.
    World w{23};
    PhysicsWorld& p = installPhysics(w);
    GameObject* go = nullptr;
    w.registerScene("Shapes", [&](World& world, Scene&) {
      go = world.createObject("Thing");
      go->transform().localScale = c.scale;
      go->transform().setEulerAngles(c.euler);
      c.add(*go);
    });
    w.loadScene("Shapes");
    w.frame(0.0);
    RaycastHit hit;
    const bool got = p.raycast(c.origin, c.dir, Physics::kInfinity, Layers::kEverything, true, &hit);
    // A negative distance marks a row that should miss.
    EXPECT_EQ(got, c.distance >= 0);
    if (!got) continue;
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    // Scaling later rebuilds the shape (a flat mesh stays in its plane).
    if (go->getComponent<MeshCollider>()) continue;
    // Doubling makes the shape reach further towards the ray's start, so the second hit must be
    // nearer: the sphere of radius 1.5 becomes 3 and the distance drops from 8.5 to 7.
    go->transform().localScale *= 2.0f;
    p.syncTransforms();
    RaycastHit again;
    ASSERT_TRUE(p.raycast(c.origin, c.dir, Physics::kInfinity, Layers::kEverything, true, &again));
    EXPECT_LT(again.distance, hit.distance - 0.1f);
  }
}

// A hovering body must stay put for seconds, long enough to fall asleep, and still start to fall
// when its gravity is switched on. Its collider is switched off in the same moment, which must
// stop further hits without stopping the fall.
TEST_F(PhysicsTest, DeadBirdFallsWhenGravityComesOnAndCannotBeHitAgain) {
  struct Case {
    const char* what;
    bool kinematic;  // hovering as a kinematic body, released by turning that off
  };
  const Case cases[] = {{"hovering without gravity", false}, {"hovering as kinematic", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w{29};
    PhysicsWorld& p = installPhysics(w);
    Rigidbody* rb = nullptr;
    CapsuleCollider* body = nullptr;
    w.registerScene("Sky", [&](World& world, Scene&) {
      GameObject* duck = world.createObject("Duck");
      duck->transform().setPosition({0, 30, 0});
      body = duck->addComponent<CapsuleCollider>(0.3f, 1.0f, 2);
      rb = duck->addComponent<Rigidbody>();
      rb->setUseGravity(false);
      rb->setIsKinematic(c.kinematic);
    });
    w.loadScene("Sky");
    w.frame(0.0);
    for (int i = 0; i < 150; ++i) w.frame(0.02);  // long enough for Bullet to park it
    // Compared exactly, because a hovering body must not drift at all.
    EXPECT_EQ(rb->transform().position().y, 30.0f);
    // Shows that the ray does hit before the collider is disabled, so the miss below can only come
    // from disabling it.
    ASSERT_TRUE(p.raycast({0, 0, 0}, {0, 1, 0}, Physics::kInfinity, Layers::kEverything, true, nullptr));
    // The death: gravity on, collider off.
    rb->setUseGravity(true);
    if (c.kinematic) rb->setIsKinematic(false);
    body->setEnabled(false);
    // Checked before any further frame: disabling must count for queries at once.
    EXPECT_FALSE(p.raycast({0, 0, 0}, {0, 1, 0}, Physics::kInfinity, Layers::kEverything, true, nullptr));
    // Fifty steps of 0.02 s make one second. Summed step by step that is 9.81 * 0.0004 * 1275,
    // about 5.0 units of fall.
    for (int i = 0; i < 50; ++i) w.frame(0.02);
    EXPECT_NEAR(rb->transform().position().y, 30.0f - 5.0f, 0.1f);
  }
}

TEST_F(PhysicsTest, CollidersMadeBeforeInstallingJoinOnFirstQuery) {
  // Uses its own world because the fixture's has physics from the start, and here the collider has
  // to exist before the installation.
  World bare{5};
  bare.registerScene("Early", [](World& w, Scene&) { w.createObject("Rock")->addComponent<BoxCollider>(Vec3(2)); });
  bare.loadScene("Early");
  bare.frame(0.0);
  bare.frame(1.0 / 60.0);
  PhysicsWorld& p = installPhysics(bare);
  RaycastHit hit;
  // No frame runs between installing and asking, so the query itself has to bring in the colliders
  // already there. The box is 2 high around the origin, which puts its top at 1 and the hit at 9.
  ASSERT_TRUE(p.raycast({0, 10, 0}, {0, -1, 0}, Physics::kInfinity, Layers::kEverything, true, &hit));
  EXPECT_EQ(hit.gameObject()->name, "Rock");
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_EQ(p.stats().colliders, 1);
}

// ---------------------------------------------------------------- triggers

TEST_F(PhysicsTest, BirdFlyingIntoWallTriggerGetsExactlyOneEnterEachSide) {
  // enters is the number expected of each listener, and the exits must match it.
  struct Case {
    const char* what;
    int body;  // 0 none, 1 kinematic, 2 non-kinematic without gravity
    int enters;
  };
  const Case cases[] = {
      {"kinematic bird", 1, 1},
      {"non-kinematic bird without gravity", 2, 1},
      {"no body on either side", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w{11};
    installPhysics(w);
    Contacts *birdLog = nullptr, *birdOff = nullptr, *wallLog = nullptr;
    GameObject* bird = nullptr;
    w.registerScene("Field", [&](World& world, Scene&) {
      GameObject* wall = world.createObject("Wall");
      wall->tag = "Wall";
      wall->transform().setPosition({0, 0, 5});
      // One unit thick around z = 5, so it spans 4.5 to 5.5 and the bird crosses it completely.
      wall->addComponent<BoxCollider>(Vec3(10, 10, 1))->setTrigger(true);
      wallLog = wall->addComponent<Contacts>();
      bird = world.createObject("Bird");
      bird->addComponent<CapsuleCollider>(0.3f, 1.0f, 2);
      // Any value but 0 adds a body. The row without one shows that two bare colliders raise no
      // trigger messages even when one passes through the other.
      if (c.body) {
        auto* rb = bird->addComponent<Rigidbody>();
        rb->setIsKinematic(c.body == 1);
        rb->setUseGravity(false);
      }
      bird->addComponent<Mover>(Vec3(0, 0, 5));
      birdLog = bird->addComponent<Contacts>();
      // A second listener on the same object, to show that each component is told and not just the
      // first found.
      birdOff = bird->addComponent<Contacts>();
      birdOff->setEnabled(false);  // messages reach disabled components too
    });
    w.loadScene("Field");
    w.frame(0.0);
    // Three seconds at 5 units a second carry the bird about 15 units, well past the wall, so the
    // exit has time to arrive too.
    for (int i = 0; i < 180; ++i) w.frame(1.0 / 60.0);
    ASSERT_GT(bird->transform().position().z, 8.0f);  // flew right through
    EXPECT_EQ(birdLog->count("enter Wall"), c.enters);
    EXPECT_EQ(birdOff->count("enter Wall"), c.enters);
    EXPECT_EQ(wallLog->count("enter Bird"), c.enters);
    EXPECT_EQ(birdLog->count("exit Wall"), c.enters);
    EXPECT_EQ(wallLog->count("exit Bird"), c.enters);
    // One enter and one exit and nothing else, which also rules out repeated messages while the
    // bird is inside.
    EXPECT_EQ(int(birdLog->events.size()), 2 * c.enters);
    if (c.enters) {
      // The capsule's nose (z + 0.5) reaches the wall's face at z = 4.5; the message comes at the
      // first step after that, so at most one frame of flight (5 / 60) plus a step later.
      const float nose = birdLog->enterPositions[0].z + 0.5f;
      EXPECT_GE(nose, 4.5f);
      EXPECT_LE(nose, 4.5f + 2 * 5.0f / 60.0f);
    }
  }
}

TEST_F(PhysicsTest, ChildColliderEnteringTriggerAlsoTellsTheBodysObject) {
  Contacts *rootLog = nullptr, *childLog = nullptr, *gateLog = nullptr;
  build = [&](World& w) {
    GameObject* gate = make(w, "Bullet", {0, 0, 0});
    // Here the moving object is the trigger and the target is still, the reverse of the bird and
    // wall test.
    gate->addComponent<SphereCollider>(0.2f)->setTrigger(true);
    gateLog = gate->addComponent<Contacts>();
    GameObject* deer = make(w, "Deer", {0, 0, 10});
    deer->addComponent<Rigidbody>()->setIsKinematic(true);
    rootLog = deer->addComponent<Contacts>();
    // The only collider of the deer. The root has a body and no shape of its own, so whatever the
    // root hears must come by way of this child.
    GameObject* hit = make(w, "HitBox", {0, 0, 10}, &deer->transform());
    hit->addComponent<BoxCollider>(Vec3(1));
    childLog = hit->addComponent<Contacts>();
  };
  load();
  // Added after load() so the movement starts from a settled scene. In one second at 20 units a
  // second the sphere passes the box at z = 10 and comes out behind it.
  world.find("Bullet")->addComponent<Mover>(Vec3(0, 0, 20));
  run(1.0);
  EXPECT_EQ(childLog->count("enter Bullet"), 1);
  EXPECT_EQ(rootLog->count("enter Bullet"), 1);
  // The two sides differ: the child and the body's object are both told about the bullet, while
  // the bullet hears once, and of the child that owns the collider.
  EXPECT_EQ(gateLog->count("enter HitBox"), 1);
  EXPECT_EQ(gateLog->count("enter Deer"), 0);
}

// Three ways to take a collider out of play, on itself, on its object and on its parent, must all
// have the same effect on queries and on triggers.
TEST_F(PhysicsTest, DisabledOrInactiveCollidersAreNotHitAndRaiseNoTrigger) {
  struct Case {
    const char* what;
    std::function<void(GameObject& target)> switchOff;
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& t) { t.getComponent<BoxCollider>()->setEnabled(false); }},
      {"object inactive", [](GameObject& t) { t.setActive(false); }},
      {"parent inactive", [](GameObject& t) { t.transform().parent()->gameObject()->setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w{13};
    PhysicsWorld& p = installPhysics(w);
    GameObject* target = nullptr;
    Contacts* gateLog = nullptr;
    w.registerScene("Off", [&](World& world, Scene&) {
      // The target needs a parent so that one row can switch off the parent and leave the target's
      // own setting alone.
      GameObject* holder = world.createObject("Holder");
      target = world.createObject("Target", &holder->transform());
      target->addComponent<BoxCollider>(Vec3(1));
      // With a body the target would set off the gate when carried through it, so the silence at
      // the end is due to the switching off.
      target->addComponent<Rigidbody>()->setIsKinematic(true);
      GameObject* gate = world.createObject("Gate");
      gate->transform().setPosition({0, 0, 5});
      gate->addComponent<BoxCollider>(Vec3(4, 4, 1))->setTrigger(true);
      gateLog = gate->addComponent<Contacts>();
    });
    w.loadScene("Off");
    w.frame(0.0);
    // The ray finds the target first, so the miss after switchOff means something.
    ASSERT_TRUE(p.raycast({0, 10, 0}, {0, -1, 0}, Physics::kInfinity, Layers::kEverything, true, nullptr));
    c.switchOff(*target);
    EXPECT_FALSE(p.raycast({0, 10, 0}, {0, -1, 0}, Physics::kInfinity, Layers::kEverything, true, nullptr));
    // Carried through the gate by code while switched off: no message.
    for (int i = 0; i < 60; ++i) {
      // Sixty steps of 1/6 of a unit move it 10 units, from the origin through the gate around z =
      // 5 and out again.
      target->transform().translate({0, 0, 10.0f / 60.0f}, true);
      w.frame(1.0 / 60.0);
    }
    EXPECT_TRUE(gateLog->events.empty());
  }
}

// Disabling ends the overlap without telling anyone, and enabling counts as a new arrival. Code
// that pairs enters with exits cannot count on an exit in this case.
TEST_F(PhysicsTest, ColliderDisabledInsideTriggerSendsNoExitAndReentersWhenEnabledAgain) {
  BoxCollider* box = nullptr;
  Contacts* gateLog = nullptr;
  build = [&](World& w) {
    GameObject* gate = make(w, "Gate", {0, 0, 0});
    gate->addComponent<BoxCollider>(Vec3(4))->setTrigger(true);
    gateLog = gate->addComponent<Contacts>();
    // Made at the gate's centre, so the overlap is there from the start and the first enter needs
    // no movement.
    GameObject* duck = make(w, "Duck", {0, 0, 0});
    duck->addComponent<Rigidbody>()->setIsKinematic(true);
    box = duck->addComponent<BoxCollider>(Vec3(1));
  };
  load();
  run(0.1);
  EXPECT_EQ(gateLog->events, std::vector<std::string>{"enter Duck"});
  box->setEnabled(false);
  run(0.1);
  EXPECT_EQ(gateLog->events, std::vector<std::string>{"enter Duck"});
  // The pair is forgotten, not just silent; that is what lets a second enter be sent once the
  // collider is back.
  EXPECT_EQ(physics->stats().triggerPairs, 0);
  box->setEnabled(true);
  run(0.1);
  EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Duck", "enter Duck"}));
}

// ---------------------------------------------------------------- bodies

TEST_F(PhysicsTest, FrozenBodyStaysUnderGravityAndFallsOnceReleased) {
  Rigidbody* rb = nullptr;
  build = [&](World& w) {
    GameObject* duck = make(w, "Duck", {1, 20, 2});
    // A turn other than zero, so the check on rotation would notice a body that was reset to no
    // turn.
    duck->transform().setEulerAngles({0, 30, 0});
    duck->addComponent<CapsuleCollider>(0.3f, 1.0f, 2);
    rb = duck->addComponent<Rigidbody>();
    rb->freezeAll();
  };
  load();
  const Vec3 start = rb->transform().position();
  const Quat turn = rb->transform().rotation();
  // Pushes against the frozen rotation as well; gravity alone would only test the position.
  rb->addTorque({0, 50, 0});
  run(3.5);
  // Exact comparisons, since a frozen body may not creep even by rounding.
  EXPECT_EQ(rb->transform().position(), start);
  EXPECT_EQ(rb->transform().rotation(), turn);
  EXPECT_EQ(rb->velocity(), Vec3(0.0f));
  EXPECT_TRUE(rb->isSleeping());  // Bullet parks a still body after about 2 s

  // Must wake the body as well as free its axes: it has been still for long enough to sleep, and a
  // sleeping body would hang in the air.
  rb->releaseAll();
  run(1.0, 0.02);  // one step a frame
  // Fifty steps of semi-implicit Euler: 9.81 * 0.02^2 * (1 + 2 + ... + 50).
  EXPECT_NEAR(rb->transform().position().y, start.y - 9.81f * 0.0004f * 1275.0f, 0.05f);
  // Fifty steps each add 9.81 * 0.02 to the speed, which makes 9.81 after one second.
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
  EXPECT_FALSE(rb->isSleeping());
}

TEST_F(PhysicsTest, ConstraintsFreezeSingleAxes) {
  using C = RigidbodyConstraints;
  struct Case {
    uint32_t flags;
    Vec3 moves;  // 1 where the axis is free
  };
  // Includes a pair of flags joined with |, so each axis is shown to be handled by its own bit.
  // FreezeRotation leaves all three directions free to move.
  const Case cases[] = {
      {C::None, {1, 1, 1}},           {C::FreezePositionX, {0, 1, 1}}, {C::FreezePositionY | C::FreezePositionZ, {1, 0, 0}},
      {C::FreezePosition, {0, 0, 0}}, {C::FreezeRotation, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    World w{17};
    installPhysics(w);
    Rigidbody* rb = nullptr;
    w.registerScene("Axes", [&](World& world, Scene&) {
      GameObject* go = world.createObject("Shell");
      go->addComponent<SphereCollider>(0.2f);
      rb = go->addComponent<Rigidbody>();
      rb->setUseGravity(false);
      rb->setConstraints(c.flags);
    });
    w.loadScene("Axes");
    w.frame(0.0);
    // One second at 3 units a second takes a free axis to 3, while a frozen one stays at 0;
    // multiplying by moves gives both cases.
    rb->setVelocity({3, 3, 3});
    rb->setAngularVelocity({0, 2, 0});
    for (int i = 0; i < 50; ++i) w.frame(0.02);
    const Vec3 p = rb->transform().position();
    EXPECT_NEAR(p.x, 3.0f * c.moves.x, 1e-3f);
    EXPECT_NEAR(p.y, 3.0f * c.moves.y, 1e-3f);
    EXPECT_NEAR(p.z, 3.0f * c.moves.z, 1e-3f);
    // Freezing the position alone must leave the spin untouched, so only rows whose flags hold the
    // y rotation bit are expected not to turn.
    const bool spins = !(c.flags & C::FreezeRotationY);
    EXPECT_EQ(math::angle(rb->transform().rotation(), Quat(1, 0, 0, 0)) > 1.0f, spins);
  }
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step from (10, 0, 0) on a mass of 2
  };
  // With a push of 10, a mass of 2 and a step of 0.02 s the speeds are 0.1, 0.2, 5 and 10. Force
  // and Impulse divide by the mass; Force and Acceleration are scaled by the length of the step.
  const Case cases[] = {
      {ForceMode::Force, 10 * 0.02f / 2},
      {ForceMode::Acceleration, 10 * 0.02f},
      {ForceMode::Impulse, 10 / 2.0f},
      {ForceMode::VelocityChange, 10},
  };
  Rigidbody* rb = nullptr;
  build = [&](World& w) {
    GameObject* go = make(w, "Shell", {0, 0, 0});
    go->addComponent<BoxCollider>(Vec3(0.1f, 0.1f, 0.3f));
    rb = go->addComponent<Rigidbody>(2.0f);
    rb->setUseGravity(false);
  };
  load();
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    rb->setVelocity(Vec3(0));
    rb->addForce({10, 0, 0}, c.mode);
    EXPECT_EQ(rb->velocity(), Vec3(0));  // forces wait for the step
    // Stepped directly and not through a frame, so exactly one step of known length applies the
    // force.
    physics->step(0.02f);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
    // A second step without a new push must leave the speed alone; a force that was not cleared
    // would double it.
    physics->step(0.02f);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);  // applied once only
  }
}

TEST_F(PhysicsTest, RelativeForcesAndForceAtPointUseTheBodysAxesAndAddTorque) {
  Rigidbody* rb = nullptr;
  build = [&](World& w) {
    GameObject* go = make(w, "Shell", {0, 0, 0});
    go->transform().setEulerAngles({0, 90, 0});  // own forward is world right
    go->addComponent<SphereCollider>(0.5f);
    rb = go->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    // Drag would take a little off the spin within the step and blur the values compared below.
    rb->setAngularDrag(0);
  };
  load();
  // Forward in the body's own axes, which the turn of 90 degrees makes world x, so the speed must
  // show up there and not on z.
  rb->addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
  physics->step(0.02f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);

  // Linear and angular speed are cleared so that the first push does not show in the results of
  // the next.
  rb->setVelocity(Vec3(0));
  rb->setAngularVelocity(Vec3(0));
  rb->addRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);  // own z is world x
  physics->step(0.02f);
  EXPECT_NEAR(rb->angularVelocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity().z, 0.0f, 1e-4f);

  // A push on the right edge, forward: moves forward and turns about -y (r x F).
  rb->setAngularVelocity(Vec3(0));
  // The lever arm is (0.5, 0, 0) and the push (0, 0, 1); their cross product is (0, -0.5, 0),
  // which gives the sign expected for the spin.
  rb->addForceAtPosition({0, 0, 1}, rb->transform().position() + Vec3(0.5f, 0, 0), ForceMode::Impulse);
  physics->step(0.02f);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
  EXPECT_LT(rb->angularVelocity().y, -0.1f);

  // Spin is capped at 7 rad/s unless told otherwise.
  rb->addTorque({0, 1e6f, 0});
  physics->step(0.02f);
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 7.0f, 1e-3f);
}

TEST_F(PhysicsTest, TimeScaleZeroHoldsEverything) {
  Rigidbody* rb = nullptr;
  build = [&](World& w) {
    GameObject* go = make(w, "Rock", {0, 10, 0});
    go->addComponent<SphereCollider>(0.5f);
    rb = go->addComponent<Rigidbody>();
  };
  load();
  // With no game time passing, two seconds of frames must not move the rock even though gravity
  // acts on it.
  world.setTimeScale(0.0f);
  run(2.0);
  EXPECT_EQ(rb->transform().position(), Vec3(0, 10, 0));
  world.setTimeScale(0.5f);
  // At half speed this is 0.5 s of game time, a fall of about 9.81 * 0.25 / 2 = 1.2 units, so the
  // rock ends below 9. It also shows that physics takes up again after a standstill.
  run(1.0);
  EXPECT_LT(rb->transform().position().y, 9.0f);
}

// ---------------------------------------------------------------- collisions

TEST_F(PhysicsTest, CollisionEnterNeedsTwoSolidsAndOneNonKinematicBody) {
  struct Case {
    const char* what;
    int faller;  // 1 kinematic moved by code, 2 falling under gravity
    int ground;  // 0 static, 1 kinematic, 2 trigger
    int collisions;
    int triggers;
  };
  // Each row sets the two counts apart: solid contact with a moving body gives a collision, a
  // trigger gives an enter, and a kinematic body moved through static ground gives neither.
  const Case cases[] = {
      {"falling body on static ground", 2, 0, 1, 0},
      {"falling body on kinematic ground", 2, 1, 1, 0},
      {"kinematic body through static ground", 1, 0, 0, 0},
      {"falling body into trigger ground", 2, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w{19};
    installPhysics(w);
    Contacts *fallLog = nullptr, *groundLog = nullptr;
    GameObject* faller = nullptr;
    w.registerScene("Drop", [&](World& world, Scene&) {
      GameObject* ground = world.createObject("Ground");
      ground->addComponent<BoxCollider>(Vec3(20, 1, 20))->setTrigger(c.ground == 2);
      if (c.ground == 1) ground->addComponent<Rigidbody>()->setIsKinematic(true);
      groundLog = ground->addComponent<Contacts>();
      faller = world.createObject("Ball");
      faller->transform().setPosition({0, 3, 0});
      faller->addComponent<SphereCollider>(0.5f);
      auto* rb = faller->addComponent<Rigidbody>();
      if (c.faller == 1) {
        rb->setIsKinematic(true);
        // Downwards at 2 units a second for three seconds, from 3 to about -3, so it does pass
        // through the ground and the missing message is not for want of contact.
        faller->addComponent<Mover>(Vec3(0, -2, 0));
      }
      fallLog = faller->addComponent<Contacts>();
    });
    w.loadScene("Drop");
    w.frame(0.0);
    for (int i = 0; i < 180; ++i) w.frame(1.0 / 60.0);
    EXPECT_EQ(fallLog->count("collide Ground"), c.collisions);
    // Both objects are told, each with the other's name.
    EXPECT_EQ(groundLog->count("collide Ball"), c.collisions);
    EXPECT_EQ(fallLog->count("enter Ground"), c.triggers);
    EXPECT_EQ(groundLog->count("enter Ball"), c.triggers);
    if (c.collisions) {
      // The ball rests on the ground's top face (y = 0.5), and its contact normal points up at it.
      EXPECT_NEAR(faller->transform().position().y, 1.0f, 0.05f);
      // at() throws if nothing was recorded, where an index would read past the end.
      const Collision& hit = fallLog->collisions.at(0);
      ASSERT_FALSE(hit.contacts.empty());
      // A listener's normal points from the other object towards its own. The ball therefore sees
      // it going up, and the ground's record of the same contact has it going down.
      EXPECT_GT(hit.contacts[0].normal.y, 0.99f);
      EXPECT_EQ(hit.contacts[0].thisCollider.get(), faller->getComponent<SphereCollider>());
      // The value is positive although the ball was falling, so it is the ground's velocity seen
      // from the ball. A drop of 2 units gives about 6.3 units a second, and 4 leaves room for the
      // solver.
      EXPECT_GT(hit.relativeVelocity.y, 4.0f);  // it came down at about 6 m/s
      EXPECT_LT(groundLog->collisions.at(0).contacts[0].normal.y, -0.99f);
    }
  }
}

// ---------------------------------------------------------------- terrain

TEST_F(PhysicsTest, TerrainHeightMatchesTheFieldAndRaysDownHitIt) {
  // 4 x 3 vertices, 2-unit cells; vertex (0, 0) at world (10, 1, 20).
  const std::vector<float> heights = {0, 1, 2, 3,  //
                                      1, 2, 4, 2,  //
                                      0, 0, 1, 5};
  TerrainCollider* terrain = nullptr;
  build = [&](World& w) {
    GameObject* go = make(w, "Terrain", {0, 1, 0});
    go->tag = "Terrain";
    // The last argument is added to the object's position: (0, 1, 0) plus (10, 0, 20). With three
    // cells by two of 2 units each, the grid covers x from 10 to 16 and z from 20 to 24.
    terrain = go->addComponent<TerrainCollider>(4, 3, 2.0f, heights, Vec3(10, 0, 20));
  };
  load();
  struct Case {
    float x, z, y;
  };
  // Every height has the object's 1 added. Each cell is split along the diagonal from its (1, 0)
  // corner to its (0, 1) corner. The middle of cell (1, 1) tells the two splits apart: between 4
  // and 0 it is 2, while the other diagonal, between 2 and 1, would give 1.5.
  const Case cases[] = {
      {10, 20, 1 + 0},                  // vertex (0, 0)
      {12, 22, 1 + 2},                  // vertex (1, 1)
      {15.999f, 23.999f, 1 + 4.9965f},  // just inside the far corner: 5 - 0.0005 * 4 - 0.0005 * 3
      {14, 22, 1 + 4},                  // vertex (2, 1)
      {11, 20, 1 + 0.5f},               // half-way along the first edge
      {10.5f, 20.5f, 1 + 0.5f},         // lower triangle of cell (0, 0): 0 + 0.25 * 1 + 0.25 * 1
      {11.5f, 21.5f, 1 + 1.5f},         // upper triangle: 2 + 0.25 * (1 - 2) + 0.25 * (1 - 2)
      {13, 23, 1 + 2},                  // middle of the diagonal of cell (1, 1): between 4 and 0
      {13.5f, 23.5f, 1 + 1.5f},         // upper triangle of cell (1, 1): 1 + 0.25 * (0 - 1) + 0.25 * (4 - 1)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
    const float expected = c.y;
    EXPECT_NEAR(terrain->heightAt(c.x, c.z), expected, 1e-4f);
    RaycastHit hit;
    // The sampled height and the collision shape have to agree, or objects placed with heightAt
    // would float above the surface or sink below it.
    ASSERT_TRUE(Physics::raycast({c.x, 50, c.z}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name, "Terrain");
    EXPECT_NEAR(hit.point.y, expected, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.0f);
    // The y of the point, here 99, plays no part in the answer.
    EXPECT_NEAR(*TerrainCollider::heightUnder({c.x, 99, c.z}), expected, 1e-4f);
  }
  // Off the grid the nearest edge holds; a ray there misses.
  EXPECT_NEAR(terrain->heightAt(0, 20), 1.0f, 1e-4f);
  // The far corner's value of 5 plus the object's 1: coordinates past the grid are held at its
  // last vertex.
  EXPECT_NEAR(terrain->heightAt(100, 100), 6.0f, 1e-4f);
  // This is how a caller can tell a real height from one held at the edge.
  EXPECT_FALSE(terrain->contains(0, 20));
  EXPECT_FALSE(Physics::raycast({0, 50, 20}, {0, -1, 0}));
}

TEST_F(PhysicsTest, HeightUnderPicksTheTerrainHoldingThePoint) {
  TerrainCollider *west = nullptr, *east = nullptr;
  build = [&](World& w) {
    // Two flat squares of 10 by 10 side by side, west over x from 0 to 10 and east from 10 to 20,
    // with different heights so that the answer shows which one was used.
    west = make(w, "West", {0, 0, 0})->addComponent<TerrainCollider>(2, 2, 10.0f, std::vector<float>{1, 1, 1, 1});
    east = make(w, "East", {10, 0, 0})->addComponent<TerrainCollider>(2, 2, 10.0f, std::vector<float>{7, 7, 7, 7});
  };
  load();
  EXPECT_EQ(TerrainCollider::under(world, {15, 0, 5}), east);
  EXPECT_NEAR(*TerrainCollider::heightUnder(world, {15, 0, 5}), 7.0f, 1e-5f);
  EXPECT_NEAR(*TerrainCollider::heightUnder(world, {5, 0, 5}), 1.0f, 1e-5f);
  west->gameObject()->setActive(false);
  EXPECT_EQ(TerrainCollider::under(world, {5, 0, 5}), east);  // no terrain holds it: the first active one
  // With neither terrain usable there is nothing to fall back on and the result is empty, so
  // callers must test it before reading the height.
  east->setEnabled(false);
  EXPECT_FALSE(TerrainCollider::heightUnder(world, {5, 0, 5}).has_value());
}

// ---------------------------------------------------------------- teardown

TEST_F(PhysicsTest, DestroyingObjectsMidContactLeavesNothingBehind) {
  Contacts *groundLog = nullptr, *gateLog = nullptr;
  GameObject *crate = nullptr, *pig = nullptr;
  build = [&](World& w) {
    GameObject* ground = make(w, "Ground", {0, 0, 0});
    ground->addComponent<BoxCollider>(Vec3(20, 1, 20));
    groundLog = ground->addComponent<Contacts>();
    GameObject* gate = make(w, "Gate", {0, 1, 0});
    gate->addComponent<BoxCollider>(Vec3(10, 2, 10))->setTrigger(true);
    gateLog = gate->addComponent<Contacts>();
    // A resting crate with a child collider, and a body that destroys itself on landing.
    crate = make(w, "Crate", {0, 1.5f, 0});
    crate->addComponent<Rigidbody>();
    // Crate and lid are two colliders on one body, so they count twice among the colliders and
    // once among the bodies and collision objects.
    crate->addComponent<BoxCollider>(Vec3(1));
    make(w, "Lid", {0, 2.1f, 0}, &crate->transform())->addComponent<BoxCollider>(Vec3(1, 0.2f, 1));
    pig = make(w, "Pig", {4, 2, 4});
    pig->addComponent<Rigidbody>();
    pig->addComponent<SphereCollider>(0.5f);
    // Destroys its own object from inside the message, while physics is still working through the
    // contacts of that step.
    pig->addComponent<Contacts>()->onCollide = [this, &pig](const Collision&) { world.destroy(pig); };
  };
  // Taken before the scene exists, as the figure the counters have to come back to at the end.
  const PhysicsStats empty = physics->stats();
  load();
  run(1.0);
  EXPECT_EQ(world.find("Pig"), nullptr);  // destroyed from its own collision message
  ASSERT_EQ(groundLog->count("collide Crate"), 1);
  EXPECT_EQ(gateLog->count("enter Crate"), 1);
  // The lid starts with its underside at 2.0, level with the gate's top, and drops into it with
  // the crate; it gets an enter of its own beside the crate's.
  EXPECT_EQ(gateLog->count("enter Lid"), 1);
  PhysicsStats s = physics->stats();
  // Ground, gate, crate and lid; the pig's collider and body must already be gone.
  EXPECT_EQ(s.colliders, 4);
  EXPECT_EQ(s.bodies, 1);
  EXPECT_EQ(s.collisionObjects, 3);  // ground, gate, crate body
  EXPECT_EQ(s.contactPairs, 1);      // the crate's box on the ground; the lid rides on top
  // Take the lid off the body mid-contact, then the whole crate.
  world.destroy(world.find("Crate/Lid"));
  run(0.1);
  EXPECT_EQ(physics->stats().colliders, 3);
  // The crate keeps its own box when the body loses one of its colliders, so it neither falls
  // through the ground nor jumps.
  EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f);  // still resting on the ground
  world.destroy(crate);
  run(0.1);
  s = physics->stats();
  EXPECT_EQ(s.colliders, 2);
  EXPECT_EQ(s.bodies, 0);
  EXPECT_EQ(s.collisionObjects, 2);
  // The remaining shapes are those of the ground and the gate; the crate's and the lid's were
  // released with their colliders.
  EXPECT_EQ(s.shapes, 2);
  EXPECT_EQ(s.contactPairs, 0);
  EXPECT_EQ(s.triggerPairs, 0);
  EXPECT_EQ(gateLog->count("exit Crate"), 0);                                                // gone things send no exit
  // The ray ends at y = 1. A crate still resting there would have its top at 1.5 and be hit at
  // 8.5, so the miss shows that it has left the query world as well.
  EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, -1, 0}, 9.0f, Layers::kEverything, false));  // the ground is 9.5 down
  // Unloading the scene clears the rest.
  world.registerScene("Empty", [](World&, Scene&) {});
  world.loadScene("Empty");
  world.frame(1.0 / 60.0);
  s = physics->stats();
  EXPECT_EQ(s.colliders, empty.colliders);
  // Leaving the scene also removes ground and gate, which nobody destroyed one by one.
  EXPECT_EQ(s.collisionObjects, 0);
  EXPECT_EQ(s.shapes, 0);
}

// Destroys the body component alone. The collider has to stay in the world as a static one, at the
// height the fall had reached, and later hits must no longer name a body.
TEST_F(PhysicsTest, RemovingTheBodyLeavesItsCollidersStatic) {
  Rigidbody* rb = nullptr;
  build = [&](World& w) {
    GameObject* go = make(w, "Bird", {0, 10, 0});
    go->addComponent<SphereCollider>(0.5f);
    rb = go->addComponent<Rigidbody>();
  };
  load();
  run(0.2);
  // Read after a short fall, so the height differs from the starting one and a collider left
  // behind at 10 would be noticed.
  const float y = rb->transform().position().y;
  EXPECT_LT(y, 10.0f);
  world.destroy(rb);
  run(0.5);
  GameObject* bird = world.find("Bird");
  ASSERT_NE(bird, nullptr);
  // Exactly equal after another half second: with the body gone nothing may move the object any
  // more.
  EXPECT_EQ(bird->transform().position().y, y);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 20, 0}, {0, -1, 0}, hit));
  EXPECT_FALSE(hit.rigidbody);
  // The sphere's top is its centre plus the radius of 0.5, so the static collider stands where the
  // object is now.
  EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
}

}  // namespace
