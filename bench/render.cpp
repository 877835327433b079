// Drawing a frame with the GL renderer offscreen at 1280x720 (Mesa llvmpipe when there is no
// GPU): a scene of 200 meshes under fog and sky with a full HUD, and the demo scene. Reports
// frames a second, draw calls and triangles; the context carries the core count.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <thread>

#include "RenderBenchScene.h"
#include "app/EngineFacilities.h"
#include "platform/core/World.h"
#include "platform/headless/NullRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Demo.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprites.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/UiBuilder.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

using namespace ws;
using ws::bench::buildBenchScene;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void runScene(benchmark::State& state, void (*build)(World&, Scene&)) {
  spdlog::set_level(spdlog::level::warn);
  std::string why;
  if (!offscreenAvailable(&why)) {
    state.SkipWithError(("no GL context: " + why).c_str());
    return;
  }
  World w(3);
  w.screenWidth = kWidth;
  w.screenHeight = kHeight;
  w.registerScene("Bench", build);
  w.loadScene("Bench");
  w.frame(0);
  RenderStats s;
  for (int i = 0; i < 3; ++i) s = renderOffscreen(w, kWidth, kHeight);  // uploads and glyphs
  for (auto _ : state) {
    w.frame(1.0 / 60.0);
    s = renderOffscreen(w, kWidth, kHeight);
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["ui_draw_calls"] = s.uiDrawCalls;
  state.counters["triangles"] = s.triangles;
}

void BM_Frame200MeshesAndHud(benchmark::State& state) { runScene(state, buildBenchScene); }
BENCHMARK(BM_Frame200MeshesAndHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_FrameRenderDemo(benchmark::State& state) { runScene(state, buildRenderDemo); }
BENCHMARK(BM_FrameRenderDemo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The CPU side alone: working out the draw list and the HUD batches, as the headless run does.
void BM_PlanOnly200MeshesAndHud(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  World w(3);
  w.screenWidth = kWidth;
  w.screenHeight = kHeight;
  w.registerScene("Bench", buildBenchScene);
  w.loadScene("Bench");
  w.frame(0);
  NullRenderer headless;
  RenderStats s;
  for (auto _ : state) s = headless.render(w, kWidth, kHeight);
  state.counters["draw_calls"] = s.drawCalls;
}
BENCHMARK(BM_PlanOnly200MeshesAndHud)->Unit(benchmark::kMicrosecond);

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
