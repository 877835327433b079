// The busiest hunting level (level 20 by its number shown: 30 birds at once) with every
// animal alive, seen from the player's spot after the intro: a frame drawn offscreen at
// 1280x720 (Mesa llvmpipe when there is no GPU) against the render benchmark's 200-mesh scene
// in the same run, and one frame of its logic and physics headless.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <thread>

#include "RenderBenchScene.h"
#include "app/EngineFacilities.h"
#include "app/Game.h"
#include "platform/core/World.h"
#include "platform/headless/NullRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/sdl/Offscreen.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

using namespace ws;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kBusiestLevel = 19;

// The level started as the gun selection's Select starts it, the intro skipped to the
// hand-over, so the player's camera looks over the flight box.
void startBusiestLevel(World& w) {
  setStore(nullptr);
  store().setInt(keys::kLevelNumber, kBusiestLevel);
  registerScenes(w);
  w.screenWidth = kWidth;
  w.screenHeight = kHeight;
  w.loadScene("FowlField");
  for (int i = 0; i < 3; ++i) w.frame(1.0 / 60.0);
  w.invokeOperation("GamePlayShopManager.Select", {});
  for (int i = 0; i < 3; ++i) w.frame(1.0 / 60.0);
  w.invokeOperation("SmoothCameraMovement.EnablePlayer", {});
  for (int i = 0; i < 3; ++i) w.frame(1.0 / 60.0);
}

void report(benchmark::State& state, const RenderStats& s) {
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["ui_draw_calls"] = s.uiDrawCalls;
  state.counters["triangles"] = s.triangles;
  state.counters["culled"] = s.culled;
}

bool needGl(benchmark::State& state) {
  std::string why;
  if (offscreenAvailable(&why)) return true;
  state.SkipWithError(("no GL context: " + why).c_str());
  return false;
}

void BM_BusiestLevelFrame(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  if (!needGl(state)) return;
  World w(3);
  startBusiestLevel(w);
  RenderStats s;
  for (int i = 0; i < 3; ++i) s = renderOffscreen(w, kWidth, kHeight);
  for (auto _ : state) {
    w.frame(1.0 / 60.0);
    s = renderOffscreen(w, kWidth, kHeight);
  }
  report(state, s);
  state.counters["birds"] = double(w.findGameObjectsWithTag("Duck").size() + w.findGameObjectsWithTag("Eagle").size());
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_RenderBench200Meshes(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  if (!needGl(state)) return;
  World w(3);
  w.screenWidth = kWidth;
  w.screenHeight = kHeight;
  w.registerScene("Bench", bench::buildBenchScene);
  w.loadScene("Bench");
  w.frame(0);
  RenderStats s;
  for (int i = 0; i < 3; ++i) s = renderOffscreen(w, kWidth, kHeight);
  for (auto _ : state) {
    w.frame(1.0 / 60.0);
    s = renderOffscreen(w, kWidth, kHeight);
  }
  report(state, s);
}
BENCHMARK(BM_RenderBench200Meshes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Logic and physics: one frame of the world (updates, physics steps, animation, tweens), no
// drawing. The birds fly on and turn at the walls all the while.
void BM_BusiestLevelLogic(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  World w(3);
  startBusiestLevel(w);
  for (auto _ : state) w.frame(1.0 / 60.0);
  state.counters["birds"] = double(w.findGameObjectsWithTag("Duck").size() + w.findGameObjectsWithTag("Eagle").size());
  NullRenderer headless;
  report(state, headless.render(w, kWidth, kHeight));
}
BENCHMARK(BM_BusiestLevelLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
  std::string gl = offscreenRendererInfo();
  benchmark::AddCustomContext("gl", gl.empty() ? "none" : gl);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
