// Building a hunting scene with its scenery (budget: under 200 ms), and one frame of a
// level with its controllers running.
#include <benchmark/benchmark.h>

#include "app/EngineFacilities.h"
#include "app/Game.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

namespace {

void BM_LoadHuntingScene(benchmark::State& state) {
  ws::setStore(nullptr);
  ws::World world(1);
  ws::registerScenes(world);
  const int level = static_cast<int>(state.range(0));
  ws::store().setInt(ws::keys::kLevelNumber, level);
  for (auto _ : state) {
    world.loadScene(level == 8 ? "Winter_Mode_Scripts" : "FowlField");
    world.frame(1.0 / 60.0);  // the hunting scene: built, started
    world.frame(1.0 / 60.0);  // its scenery, loaded additively
  }
}
BENCHMARK(BM_LoadHuntingScene)->Arg(0)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state) {
  ws::setStore(nullptr);
  ws::World world(1);
  ws::registerScenes(world);
  ws::store().setInt(ws::keys::kLevelNumber, 5);
  world.loadScene("FowlField");
  world.frame(0);
  world.frame(0);
  for (auto _ : state) world.frame(1.0 / 60.0);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
