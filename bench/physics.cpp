// Physics on the hunting ground: 1,000 ray casts against a flock of kinematic capsules moved
// every frame, the terrain and the edge walls; and one physics step of the same scene.
// Flock sizes: 50 (the stress case) and 30 birds with 2 ground animals (the busiest level).
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "app/EngineFacilities.h"
#include "content/Terrain.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

namespace {

using namespace ws;

constexpr float kDt = 1.0f / 60.0f;

struct Scene {
  World world{42};
  PhysicsWorld* physics = nullptr;
  std::vector<GameObject*> birds;
  std::vector<GameObject*> walkers;
  Vec3 eye{0.0f};

  Scene(int birdCount, int walkerCount) {
    spdlog::set_level(spdlog::level::warn);
    physics = &installPhysics(world);
    world.registerScene("Bench", [&](World& w, ws::Scene&) {
      const content::HeightField field = content::makeHuntingGround(7);
      GameObject* ground = w.createObject("Terrain");
      ground->tag = "Terrain";
      ground->transform().setPosition({field.origin.x, 0, field.origin.y});
      auto* terrain = ground->addComponent<TerrainCollider>(field.width, field.depth, field.cellSize, field.heights);
      eye = {content::kPlayerSpot.x, terrain->heightAt(content::kPlayerSpot.x, content::kPlayerSpot.y) + 1.7f,
             content::kPlayerSpot.y};

      // The edge of the flight area, x 0..690 and z -60..690.
      struct WallSpec {
        Vec3 centre, size;
      };
      const WallSpec walls[] = {{{-1, 50, 315}, {2, 100, 754}},
                                {{691, 50, 315}, {2, 100, 754}},
                                {{345, 50, -61}, {694, 100, 2}},
                                {{345, 50, 691}, {694, 100, 2}}};
      for (const auto& s : walls) {
        GameObject* wall = w.createObject("Wall");
        wall->tag = "Wall";
        wall->transform().setPosition(s.centre);
        wall->addComponent<BoxCollider>(s.size)->setTrigger(true);
      }

      Random& rnd = w.random();
      for (int i = 0; i < birdCount; ++i) {
        GameObject* bird = w.createObject("Duck");
        bird->tag = "Duck";
        bird->transform().setPosition({rnd.range(40.0f, 650.0f), rnd.range(15.0f, 40.0f), rnd.range(0.0f, 650.0f)});
        bird->transform().setEulerAngles({0, rnd.range(0.0f, 360.0f), 0});
        bird->addComponent<CapsuleCollider>(0.3f, 1.0f, 2);
        auto* rb = bird->addComponent<Rigidbody>();
        rb->setIsKinematic(true);
        rb->setUseGravity(false);
        birds.push_back(bird);
      }
      for (int i = 0; i < walkerCount; ++i) {
        GameObject* deer = w.createObject("Deer");
        deer->tag = "Deer";
        const float x = 300.0f + 30.0f * float(i), z = 360.0f;
        deer->transform().setPosition({x, terrain->heightAt(x, z), z});
        deer->addComponent<CapsuleCollider>(0.6f, 2.0f, 2, Vec3(0, 1, 0));
        deer->addComponent<CapsuleCollider>(0.4f, 1.2f, 1, Vec3(0, 1.4f, 0.9f));
        deer->addComponent<Rigidbody>()->setIsKinematic(true);
        walkers.push_back(deer);
      }
    });
    world.loadScene("Bench");
    world.frame(0.0);
  }

  // What the birds' and animals' own code does each frame: fly on, turn at the edge, walk the ground.
  void move() {
    for (GameObject* b : birds) {
      Transform& t = b->transform();
      t.translate(t.forward() * (6.0f * kDt), true);
      const Vec3 p = t.position();
      if (content::flightAreaDistance(p.x, p.z) > 0) t.rotate({0, 180, 0});
    }
    for (GameObject* d : walkers) {
      Transform& t = d->transform();
      Vec3 p = t.position() + t.forward() * (3.0f * kDt);
      p.y = TerrainCollider::heightUnder(world, p).value_or(p.y);
      t.setPosition(p);
    }
  }
};

void BM_RayCasts1000(benchmark::State& state) {
  Scene scene(int(state.range(0)), int(state.range(1)));
  Random aim(9);
  // Half the rays aim near a bird, the rest sweep the ground and the sky.
  std::vector<Vec3> dirs(1000);
  for (int i = 1; i < 1000; i += 2)
    dirs[size_t(i)] = glm::normalize(Vec3(aim.range(-1.0f, 1.0f), aim.range(-0.4f, 0.6f), aim.range(-1.0f, 1.0f)));
  int hits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.move();
    Physics::syncTransforms();
    for (int i = 0; i < 1000; i += 2) {
      const Vec3 target = scene.birds[size_t(i / 2) % scene.birds.size()]->transform().position();
      dirs[size_t(i)] = glm::normalize(target - scene.eye + aim.insideUnitSphere() * 0.2f);
    }
    state.ResumeTiming();
    for (const Vec3& d : dirs) {
      RaycastHit hit;
      hits += Physics::raycast(scene.eye, d, hit, 300.0f);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits_per_1000"] = benchmark::Counter(double(hits) / double(state.iterations()));
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RayCasts1000)->Args({50, 0})->Args({30, 2})->Unit(benchmark::kMicrosecond);

// The birds move by code, then one 0.02 s step: pose sync, simulation, trigger tests, messages.
void BM_PhysicsStep(benchmark::State& state) {
  Scene scene(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    scene.move();
    state.ResumeTiming();
    scene.physics->step(Time::kFixedStep);
    scene.physics->deliver();
  }
}
BENCHMARK(BM_PhysicsStep)->Args({50, 0})->Args({30, 2})->Unit(benchmark::kMicrosecond);

// A whole frame of the busiest level as the game runs it: movement, the step and a few probes.
void BM_LevelFrame(benchmark::State& state) {
  Scene scene(30, 2);
  const Vec3 forward = glm::normalize(Vec3(0.2f, 0.1f, 1.0f));
  for (auto _ : state) {
    scene.move();
    scene.physics->step(Time::kFixedStep);
    scene.physics->deliver();
    RaycastHit hit;
    for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(Physics::raycast(scene.eye, forward, hit, 300.0f));
  }
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
