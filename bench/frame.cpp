// One frame of the engine with 1,000 objects carrying two trivial components.
#include <benchmark/benchmark.h>

#include "app/EngineFacilities.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

namespace {

class Spin : public ws::Component {
  WS_COMPONENT(Spin)
 public:
  // Scaled by the frame time: a 1/60 s frame turns the object by 1.5 degrees.
  void update() override { transform().rotate(ws::Vec3(0, 90.0f * world().time().deltaTime, 0)); }
};

class Count : public ws::Component {
  WS_COMPONENT(Count)
 public:
  int n = 0;
  // Touches only its own field, so its cost is nearly all the engine's call to update.
  void update() override { ++n; }
};

void BM_FrameThousandObjects(benchmark::State& state) {
  ws::World world(1);
  world.registerScene("Bench", [](ws::World& w, ws::Scene&) {
    for (int i = 0; i < 1000; ++i) {
      ws::GameObject* go = w.createObject("Object" + std::to_string(i));
      go->addComponent<Spin>();
      go->addComponent<Count>();
    }
  });
  world.loadScene("Bench");
  // A zero-length frame before the timed loop keeps the scene's building and starting out of the
  // measurement.
  world.frame(0);
  for (auto _ : state) world.frame(1.0 / 60.0);
  // Counts objects, not updates: an object has two components, so a frame makes 2,000 update calls
  // for 1,000 items.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
