// The render model without a GL context: cameras, culling, draw order, lighting per world,
// materials, particles, static combining and what the headless renderer counts.
#include <new>

#include "RenderFixture.h"
#include "platform/headless/NullRenderer.h"
#include "platform/render/Demo.h"
#include "platform/render/Primitives.h"
#include "platform/render/StaticBatching.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wsrender;

namespace {

// The default tag makes the new camera a candidate for Camera::main(); tests that want a second
// view pass another tag.
GameObject* camera(World& w, Vec3 pos, Vec3 euler = Vec3(0), const char* tag = "MainCamera") {
  GameObject* go = w.createObject("Cam");
  go->tag = tag;
  go->transform().localPosition = pos;
  go->transform().localRotation = math::euler(euler);
  go->addComponent<Camera>();
  return go;
}

// The default argument is evaluated at each call, so cubes made without a material do not share
// one. Pass the same Material to make them share, as copies of it refer to the same data.
MeshRenderer* cube(World& w, const std::string& name, Vec3 pos, Material m = Material(ShaderKind::Standard), int layer = 0) {
  GameObject* go = w.createObject(name);
  go->layer = layer;
  go->transform().localPosition = pos;
  return addMesh(go, primitives::box(Vec3(1)), m);
}

// Keeps the order of the list, which is what the sorting tests compare.
std::vector<std::string> names(const std::vector<DrawItem>& items) {
  std::vector<std::string> r;
  for (auto& d : items) r.push_back(d.renderer->gameObject()->name);
  return r;
}

}  // namespace

// Three cameras each differ in one point: one has the wrong tag, one is disabled, one meets all
// conditions. Turning them on and off shows that main() follows the present state, with no frame
// needed in between.
TEST_F(RenderWorld, MainCameraIsTheEnabledOneOnAnActiveObjectTaggedMainCamera) {
  GameObject *plain = nullptr, *off = nullptr, *tagged = nullptr;
  content = [&](World& w, Scene&) {
    plain = camera(w, Vec3(0), Vec3(0), "Untagged");
    off = camera(w, Vec3(0));
    off->getComponent<Camera>()->setEnabled(false);
    tagged = camera(w, Vec3(0));
  };
  load();
  EXPECT_EQ(Camera::main(), tagged->getComponent<Camera>());
  tagged->setActive(false);
  // The untagged camera is still enabled here, yet must not step in.
  EXPECT_EQ(Camera::main(), nullptr);
  off->getComponent<Camera>()->setEnabled(true);
  EXPECT_EQ(Camera::main(), off->getComponent<Camera>());
}

TEST_F(RenderWorld, CameraLooksAlongPlusZWithYUpAndXRight) {
  Camera* cam = nullptr;
  content = [&](World& w, Scene&) { cam = camera(w, Vec3(0, 1, -10))->getComponent<Camera>(); };
  load();
  // The screen centre is then (400, 300), which the sign checks below subtract.
  world.screenWidth = 800, world.screenHeight = 600;
  struct Case {
    Vec3 point;
    int side;  // -1 left of centre, 0 centre, 1 right (x); same for y below
    int above;
    bool inFront;
  } cases[] = {
      {{0, 1, 0}, 0, 0, true}, {{3, 1, 0}, 1, 0, true},   {{-3, 1, 0}, -1, 0, true},
      {{0, 4, 0}, 0, 1, true}, {{0, -2, 0}, 0, -1, true}, {{0, 1, -20}, 0, 0, false},
  };
  for (auto& c : cases) {
    Vec3 s = cam->worldToScreenPoint(c.point);
    // Half a pixel either way counts as the centre, so rounding does not turn a 0 into a side.
    auto sign = [](float v) { return v > 0.5f ? 1 : v < -0.5f ? -1 : 0; };
    EXPECT_EQ(sign(s.x - 400), c.side) << c.point.x << "," << c.point.y << "," << c.point.z;
    // Height is compared just for points in front. The one behind, at z -20, is told by its
    // negative depth; it lies on the camera's axis, so its x still lands on the centre.
    if (c.inFront) EXPECT_EQ(sign(s.y - 300), c.above) << c.point.y;
    EXPECT_EQ(s.z > 0, c.inFront);
  }
  // A ray through a projected point passes through the point again.
  Vec3 p(2, 3, 5);
  Vec3 s = cam->worldToScreenPoint(p);
  CameraRay ray = cam->screenPointToRay(Vec2(s));
  Vec3 toP = p - ray.origin;
  // The cross product of two unit vectors has the length of the sine of their angle. It is also
  // zero for a ray pointing the opposite way, which the dot product below rules out.
  EXPECT_NEAR(glm::length(glm::cross(glm::normalize(toP), ray.direction)), 0.0f, 1e-4f);
  EXPECT_GT(glm::dot(toP, ray.direction), 0.0f);
}

TEST(RenderFrustum, BoxesOutsideAnyPlaneAreCulled) {
  // Half the 60-degree angle has a tangent of 0.577, so at z 10 the view reaches 5.77 to the side.
  // The box centred on 6.2 begins at 5.7 and is partly inside. The one at 100.4 begins at 99.9,
  // just before the far plane at 100.
  Mat4 vp = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 100.0f);
  struct Case {
    Vec3 centre;
    bool visible;
  } cases[] = {{{0, 0, 10}, true},    {{0, 0, -10}, false},  {{50, 0, 10}, false},
               {{0, 0, 150}, false},  {{6.2f, 0, 10}, true},  // straddles the right plane
               {{0, 0, 100.4f}, true}};                       // straddles the far plane
  for (auto& c : cases) {
    Bounds b{c.centre - Vec3(0.5f), c.centre + Vec3(0.5f)};
    EXPECT_EQ(boxInFrustum(vp, b), c.visible) << c.centre.x << "," << c.centre.z;
  }
}

// Opaque objects are drawn near to far, so that near ones hide far ones before they are shaded.
// Transparent ones go far to near, since blending needs what lies behind to be drawn already. The
// cubes are created out of order so that creation order cannot pass for sorting.
TEST_F(RenderWorld, DrawListCullsByLayerAndFrustumAndSortsForDrawing) {
  Material glass(ShaderKind::Standard, Vec4(1, 1, 1, 0.5f));
  // Set explicitly, beside the alpha of 0.5: this flag is what the test relies on to put the cubes
  // in the transparent list.
  glass.setTransparent(true);
  content = [&](World& w, Scene&) {
    camera(w, Vec3(0), Vec3(0));
    cube(w, "Far", Vec3(0, 0, 30));
    cube(w, "Near", Vec3(0, 0, 5));
    cube(w, "Mid", Vec3(0, 0, 15));
    cube(w, "Behind", Vec3(0, 0, -5));
    cube(w, "OnHiddenLayer", Vec3(0, 0, 8), Material(ShaderKind::Standard), 9);
    cube(w, "GlassNear", Vec3(1, 0, 6), glass);
    cube(w, "GlassFar", Vec3(1, 0, 20), glass);
  };
  load();
  // Set after load(), because the camera does not exist before it.
  Camera::main()->cullingMask = Layers::kEverything & ~Layers::bit(9);
  FramePlan plan = collectDrawList(world, 640, 360);
  ASSERT_EQ(plan.passes.size(), 1u);
  const CameraPass& p = plan.passes[0];
  EXPECT_EQ(names(p.opaque), (std::vector<std::string>{"Near", "Mid", "Far"}));
  EXPECT_EQ(names(p.transparent), (std::vector<std::string>{"GlassFar", "GlassNear"}));
  // The cube on the masked layer is left out without being counted as culled; the count covers the
  // frustum test.
  EXPECT_EQ(p.culled, 1);  // Behind
  Camera::main()->cullingMask = Layers::bit(9);
  plan = collectDrawList(world, 640, 360);
  EXPECT_EQ(names(plan.passes[0].opaque), (std::vector<std::string>{"OnHiddenLayer"}));
}

// A renderer's far mesh is drawn while its bounds span fewer pixels of the camera's height
// than it asks, at whatever screen size: a unit cube under a 60-degree camera spans
// 0.866 * H / d pixels.
TEST_F(RenderWorld, TheFarMeshIsDrawnWhileTheObjectLooksSmall) {
  // The far mesh has the same shape as the near one, so the test tells them apart by address, not
  // by look.
  auto coarse = std::make_shared<const MeshData>(primitives::box(Vec3(1)));
  content = [&](World& w, Scene&) {
    camera(w, Vec3(0), Vec3(0));
    for (float z : {5.0f, 10.0f, 20.0f}) {
      MeshRenderer* r = cube(w, "Cube" + std::to_string(int(z)), Vec3(0, 0, z));
      r->farMesh = coarse;
      r->farBelowPixels = 40.0f;
    }
  };
  load();
  Camera::main()->fieldOfView = 60.0f;
  struct Case {
    int height;
    std::vector<std::string> far;
  };
  // At 360 px high a cube spans 62, 31 and 16 px; at 1080, 187, 94 and 47.
  for (const Case& c : {Case{360, {"Cube10", "Cube20"}}, Case{1080, {}}}) {
    // The width follows at 16:9 (360 gives 640), but the choice of mesh depends on the height
    // alone.
    FramePlan plan = collectDrawList(world, c.height * 16 / 9, c.height);
    std::vector<std::string> far;
    for (const DrawItem& d : plan.passes[0].opaque)
      if (d.mesh == coarse.get()) far.push_back(d.renderer->gameObject()->name);
    EXPECT_EQ(far, c.far) << c.height;
  }
}

// The gun camera is created first and still drawn second, because its depth of 1 decides. Clearing
// depth alone, it draws over the main picture instead of wiping it.
TEST_F(RenderWorld, CamerasDrawInDepthOrderAndDisabledOnesNotAtAll) {
  content = [&](World& w, Scene&) {
    GameObject* gun = camera(w, Vec3(0), Vec3(0), "Untagged");
    gun->name = "GunCamera";
    gun->getComponent<Camera>()->depth = 1;
    gun->getComponent<Camera>()->clearFlags = CameraClearFlags::DepthOnly;
    camera(w, Vec3(0))->name = "Main";
    GameObject* scope = camera(w, Vec3(0), Vec3(0), "Untagged");
    scope->name = "Scope";
    scope->getComponent<Camera>()->setEnabled(false);
  };
  load();
  // Builds a new plan at each call, so a camera switched on or off shows in the order at once.
  auto order = [&] {
    std::vector<std::string> r;
    for (auto& p : collectDrawList(world, 100, 100).passes) r.push_back(p.camera->gameObject()->name);
    return r;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{"Main", "GunCamera"}));
  // The scope replaces the main view.
  world.find("Main")->getComponent<Camera>()->setEnabled(false);
  world.find("Scope")->getComponent<Camera>()->setEnabled(true);
  EXPECT_EQ(order(), (std::vector<std::string>{"Scope", "GunCamera"}));
}

// Only "Lit" carries lighting of its own. What happens to the settings on loading the other two
// therefore depends on how they are loaded, not on what they contain.
TEST_F(RenderWorld, LightingResetsWhenASceneReplacesTheLastButNotForAdditiveOnes) {
  world.registerScene("Lit", [](World& w, Scene&) {
    auto* l = w.createObject("Lighting")->addComponent<SceneLighting>();
    l->settings.fog = true;
    l->settings.fogEndDistance = 123;
  });
  world.registerScene("Scenery", [](World& w, Scene&) { w.createObject("Rocks"); });
  world.registerScene("Plain", [](World& w, Scene&) { w.createObject("Nothing"); });
  world.loadScene("Lit");
  world.frame(0);
  EXPECT_TRUE(renderSettings().fog);
  EXPECT_EQ(renderSettings().fogEndDistance, 123);
  // A level sets its own fog at run time; an additive scenery scene keeps it.
  renderSettings().fogStartDistance = 90.3f;
  // The second argument makes the load additive: the running scene and its settings stay.
  world.loadScene("Scenery", true);
  world.frame(0);
  EXPECT_EQ(renderSettings().fogStartDistance, 90.3f);
  world.loadScene("Plain");
  world.frame(0);
  EXPECT_FALSE(renderSettings().fog);
  EXPECT_EQ(renderSettings().fogStartDistance, 0.0f);
  // A reset goes back to the defaults, which include a usable sky, not to an empty state.
  EXPECT_TRUE(renderSettings().skybox.valid());
}

// Placement new puts both worlds at the same address. Anything kept by world address that outlived
// the first world would turn up in the second; separate allocations would show that by chance at
// most.
TEST(RenderWorlds, ANewWorldAtAnOldAddressStartsWithFreshLightingAndGlobals) {
  alignas(World) unsigned char storage[sizeof(World)];
  World* a = new (storage) World(1);
  renderSettings(*a).fog = true;
  ShaderGlobals::setGlobalFloat("AGW_WindToggle", 1.0f);
  // The storage is a plain array, so the destructor must be called by hand, and before the second
  // world is built in the same bytes.
  a->~World();
  World* b = new (storage) World(2);
  // Confirms the premise; with different addresses the checks below would prove nothing.
  ASSERT_EQ(static_cast<void*>(a), static_cast<void*>(b));
  EXPECT_FALSE(renderSettings(*b).fog);
  EXPECT_EQ(ShaderGlobals::getGlobalFloat("AGW_WindToggle"), 0.0f);
  b->~World();
}

TEST(RenderMaterial, CopiesShareTheirDataAndClonesDoNot) {
  Material sky(ShaderKind::Sky);
  Material current = sky;  // what the lighting holds
  // Written through the copy and read through the original: a change to the lighting's sky also
  // changes the material it was taken from. Use clone() where that is not wanted.
  current.setFloat("_Rotation", 42);
  EXPECT_EQ(sky.getFloat("_Rotation"), 42);
  EXPECT_TRUE(current == sky);
  Material own = sky.clone();
  own.setFloat("_Rotation", 7);
  EXPECT_EQ(sky.getFloat("_Rotation"), 42);
  EXPECT_FALSE(own == sky);
  Material empty;
  EXPECT_FALSE(empty.valid());
  // Reading from an empty material gives the caller's fallback.
  EXPECT_EQ(empty.getFloat("_Rotation", -1), -1);
  // The first write gives an empty material data of its own, so it becomes valid.
  empty.setColor(Vec4(1, 0, 0, 1));
  EXPECT_TRUE(empty.valid());
}

// With no randomness and no cone the particles fly straight up, which makes their positions
// predictable. The test then follows one second of life in steps: 0.5 s of flight, a freeze, and
// the rest.
TEST_F(RenderWorld, ParticlesEmitMoveFallAndDieInGameTime) {
  ParticleSystem* ps = nullptr;
  content = [&](World& w, Scene&) {
    GameObject* go = w.createObject("Fx");
    go->transform().localRotation = math::euler(-90, 0, 0);  // +z up
    ps = go->addComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->randomness = 0;
    ps->coneAngle = 0;
    ps->startSpeed = 10;
    ps->startLifetime = 1.0f;
    ps->gravityModifier = 1;
    ps->maxParticles = 5;
  };
  load();
  ps->emit(8);
  EXPECT_EQ(ps->particleCount(), 5);  // capped
  frames(15);                         // 0.5 s
  ASSERT_EQ(ps->particleCount(), 5);
  const auto& p = ps->particles()[0];
  // Without gravity, 0.5 s at 10 units per second would climb 5. A pull of about 9.8 takes off
  // some 1.2, which leaves the height above the bound of 3.
  EXPECT_GT(p.position.y, 3.0f);   // flew up
  EXPECT_LT(p.velocity.y, 10.0f);  // slowed by gravity
  world.setTimeScale(0);
  // 60 frames are 2 s of real time, twice the lifetime, so particles ageing by the real clock
  // would be gone.
  frames(60);
  EXPECT_EQ(ps->particleCount(), 5);  // frozen with game time
  world.setTimeScale(1);
  // 20 frames add 0.67 s to the 0.5 s already lived, past the lifetime of 1 s.
  frames(20);
  EXPECT_EQ(ps->particleCount(), 0);
  // Emission by rate while playing, plus a burst at the start.
  ps->rateOverTime = 30;
  ps->burstCount = 2;
  ps->maxParticles = 1000;
  // Long enough that none dies in the second measured below, so the count is what was emitted.
  ps->startLifetime = 10;
  ps->play();
  // The burst appears in play() itself, before a frame has run.
  EXPECT_EQ(ps->particleCount(), 2);
  frames(30);  // 1 s
  // 2 from the burst and 30 from the rate; one either way allows for rounding in the summed frame
  // times.
  EXPECT_NEAR(ps->particleCount(), 32, 1);
}

TEST_F(RenderWorld, StaticCombiningMergesMeshesPerMaterialAndKeepsThemInPlace) {
  Material stone(ShaderKind::Standard, Vec4(0.5f)), wood(ShaderKind::Standard, Vec4(0.6f, 0.4f, 0.2f, 1));
  GameObject* root = nullptr;
  content = [&](World& w, Scene&) {
    root = w.createObject("Environment");
    // Away from the origin, so that a merge mixing up local and world positions shows in the
    // bounds checked below.
    root->transform().localPosition = Vec3(100, 0, 0);
    for (int i = 0; i < 3; ++i) {
      GameObject* r = w.createObject("Rock" + std::to_string(i), &root->transform());
      r->transform().localPosition = Vec3(i * 10.0f, 0, 0);
      addMesh(r, primitives::box(Vec3(1)), stone);
    }
    GameObject* post = w.createObject("Post", &root->transform());
    post->transform().localPosition = Vec3(0, 0, 5);
    // A negative scale turns the triangles inside out; the merge must reverse their winding to
    // keep the faces visible from outside.
    post->transform().localScale = Vec3(-1, 1, 1);  // mirrored
    addMesh(post, primitives::box(Vec3(1)), wood);
    GameObject* post2 = w.createObject("Post2", &root->transform());
    addMesh(post2, primitives::box(Vec3(1)), wood);
  };
  load();
  NullRenderer headless;
  camera(world, Vec3(110, 0, -30));
  int before = headless.render(world, 320, 180).drawCalls;
  // A cell size of 0 merges without regard to place, one mesh per material: stone and wood make 2.
  EXPECT_EQ(StaticBatching::combine(root, 0), 2);
  RenderStats after = headless.render(world, 320, 180);
  EXPECT_EQ(before, 1 + 5);  // the sky and five meshes
  EXPECT_EQ(after.drawCalls, 1 + 2);
  MeshRenderer* merged = nullptr;
  // The source renderers stay in the hierarchy but disabled, so the enabled one with this material
  // is the merged mesh.
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>())
    if (r->enabled() && r->material == stone) merged = r;
  ASSERT_NE(merged, nullptr);
  // A box has 24 vertices, four for each of its six faces, because corners are not shared between
  // normals.
  EXPECT_EQ(merged->mesh->vertexCount(), 3 * 24u);
  // The third rock still sits 20 units along x from the first, in world space.
  Bounds b = merged->localBounds();
  Vec3 worldMax = merged->transform().transformPoint(b.max);
  // Root at 100, third rock at 20, half a cube of 0.5: 120.5.
  EXPECT_NEAR(worldMax.x, 120.5f, 1e-4f);
  // The mirrored post stays outward-facing: every triangle's winding agrees with its normal.
  MeshRenderer* posts = nullptr;
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>())
    if (r->enabled() && r->material == wood) posts = r;
  ASSERT_NE(posts, nullptr);
  const MeshData& m = *posts->mesh;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    // The cross product of two edges points to the side from which the winding faces; a positive
    // dot product means that the stored normal points there too.
    Vec3 n = glm::cross(m.positions[m.indices[t + 1]] - m.positions[m.indices[t]],
                        m.positions[m.indices[t + 2]] - m.positions[m.indices[t]]);
    EXPECT_GT(glm::dot(n, m.normals[m.indices[t]]), 0.0f) << "triangle " << t / 3;
  }
}

TEST_F(RenderWorld, StaticCombiningGroupsByCellOfTheGround) {
  Material stone(ShaderKind::Standard, Vec4(0.5f));
  struct Case {
    const char* what;
    std::vector<Vec3> at;  // world positions of rocks sharing one material
    float cellSize;
    int meshes;
  };
  // Cells come from rounding position / size down. At size 120, x 100 is cell 0 and x 130 is cell
  // 1; at size 60, x 70 is already cell 1. Rounding towards zero would put z -5 and 5 into one
  // cell. The expected number counts merged meshes, so a rock alone in its cell adds none.
  const Case cases[] = {
      {"same cell", {{10, 0, 10}, {100, 0, 110}}, 120, 1},
      {"two cells along x", {{10, 0, 10}, {20, 0, 10}, {130, 0, 10}, {140, 0, 10}}, 120, 2},
      {"two cells along z, either side of zero", {{10, 0, -5}, {20, 0, -5}, {10, 0, 5}, {20, 0, 5}}, 120, 2},
      {"one alone in its cell stays as it is", {{10, 0, 10}, {20, 0, 10}, {500, 0, 10}}, 120, 1},
      {"no cells: one mesh per material", {{10, 0, 10}, {130, 0, 10}, {-400, 0, 900}}, 0, 1},
      {"smaller cells split what larger ones keep together", {{10, 0, 10}, {20, 0, 10}, {70, 0, 10}, {80, 0, 10}}, 60, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Filled anew by load() in each round, since the scene is rebuilt and the old pointer is dead.
    GameObject* root = nullptr;
    content = [&](World& w, Scene&) {
      root = w.createObject("Environment");
      root->transform().localPosition = Vec3(-20, 0, 0);  // cells follow world positions, not the root's
      for (size_t i = 0; i < c.at.size(); ++i) {
        GameObject* r = w.createObject("Rock" + std::to_string(i), &root->transform());
        // Takes the root's offset off, so each rock ends up at its listed world position. In the
        // first case x 100 becomes local 120: grouping by local position would move that rock to
        // the next cell and fail.
        r->transform().localPosition = c.at[i] - Vec3(-20, 0, 0);
        addMesh(r, primitives::box(Vec3(1)), stone);
      }
    };
    load();
    EXPECT_EQ(StaticBatching::combine(root, c.cellSize), c.meshes);
    // Adds up merged meshes and rocks left alone alike. A source left enabled beside its merged
    // copy would raise the sum; a lost rock would lower it.
    size_t drawn = 0;
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>())
      if (r->enabled()) drawn += r->mesh->vertexCount();
    EXPECT_EQ(drawn, c.at.size() * 24u) << "every rock drawn exactly once";
  }
}

TEST_F(RenderWorld, StaticCombiningCutsTheGroundIntoCellsTheCameraCanCull) {
  Material grass(ShaderKind::Standard, Vec4(0.2f, 0.6f, 0.2f, 1));
  GameObject* root = nullptr;
  content = [&](World& w, Scene&) {
    root = w.createObject("Environment");
    GameObject* ground = w.createObject("TerrainMesh", &root->transform());
    // The plane is centred on its object, so it covers 0 to 1000 along x and z.
    ground->transform().localPosition = Vec3(500, 0, 500);
    addMesh(ground, primitives::plane(1000, 40), grass);
  };
  load();
  // Taken before combining, while the ground is still the one mesh below the root.
  const size_t triangles = root->getComponentInChildren<MeshRenderer>()->mesh->triangleCount();
  int pieces = StaticBatching::combine(root, 100);
  EXPECT_GE(pieces, 9);
  size_t total = 0;
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
    if (!r->enabled()) continue;
    total += r->mesh->triangleCount();
    Bounds b = r->localBounds();
    // A quad is 1000 / 40 = 25 wide and is not cut, so it may stick out of its block: 2 * 100 + 25
    // = 225 at most.
    EXPECT_LE(b.max.x - b.min.x, 2 * 100 + 1000 / 40 + 1e-3f) << "each piece's bounds stay within its block";
  }
  // Together with the bounds above: the pieces are smaller, yet no triangle is lost or doubled.
  EXPECT_EQ(total, triangles);
  // The original is switched off, not removed, so its object can still be found by name.
  EXPECT_FALSE(root->transform().find("TerrainMesh")->gameObject()->getComponent<MeshRenderer>()->enabled());
  // From the middle looking along z, the half behind the camera is left out.
  NullRenderer headless;
  camera(world, Vec3(500, 2, 500));
  RenderStats s = headless.render(world, 320, 180);
  EXPECT_GT(s.culled, 0);
  size_t drawn = 0;
  for (const DrawItem& d : headless.lastPlan().passes.at(0).opaque) drawn += d.mesh->triangleCount();
  EXPECT_GT(drawn, 0u);
  // About half the ground lies behind the camera. The margin up to 60% is for pieces that straddle
  // the edge of the view and are drawn whole.
  EXPECT_LT(drawn, triangles * 6 / 10);
}

TEST_F(RenderWorld, HeadlessRendererCountsWhatTheGlRendererDraws) {
  content = buildRenderDemo;
  load();
  frames(10);
  NullRenderer headless;
  RenderStats s = headless.render(world, 1280, 720);
  EXPECT_EQ(s.cameras, 1);
  EXPECT_GT(s.uiDrawCalls, 0);
  int meshes = 0, outlines = 0;
  for (auto& p : headless.lastPlan().passes)
    for (auto& d : p.opaque) ++meshes, outlines += d.outline ? 1 : 0;
  // The demo has one outlined object, "Target"; its outline costs a second draw on top of the
  // mesh.
  EXPECT_EQ(outlines, 1);
  // Sky + meshes + one outline + the sparks + UI batches.
  EXPECT_EQ(s.drawCalls, 1 + meshes + outlines + 1 + s.uiDrawCalls);
  // The headless renderer also fills in the shared record of the last render, so code reading it
  // works without GL.
  EXPECT_EQ(lastRenderStats().drawCalls, s.drawCalls);
  // Switching the outline off costs one draw less.
  world.find("Target")->getComponent<Outline>()->setEnabled(false);
  // Rendered again without a world frame in between: the plan is rebuilt on each render and sees
  // the change at once.
  EXPECT_EQ(headless.render(world, 1280, 720).drawCalls, s.drawCalls - 1);
}
