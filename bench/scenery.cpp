// The busiest scenery (the jungle: the most props) from the player's stand with 30 birds in
// view, at 1280x720: draw calls, triangles and GPU frame time offscreen; and the cost of
// building a scenery scene over the hunting ground.
#include <benchmark/benchmark.h>

#include "app/EngineFacilities.h"
#include "app/Game.h"
#include "app/scenes/HuntingGround.h"
#include "content/Assets.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "content/prefabs/PlayerRig.h"
#include "platform/core/World.h"
#include "platform/headless/NullRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/sdl/Offscreen.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

namespace {

using namespace ws;

// Generating and registering every sound and picture: the first call of the process does the
// work, later ones only register the cached results.
void BM_RegisterAssets(benchmark::State& state) {
  // The benchmark runs this more than once; the first run of all is the one that generates.
  static content::AssetReport first{};
  static bool once = true;
  for (auto _ : state) {
    content::AssetReport r = content::registerAssets();
    if (once) first = r;
    once = false;
  }
  state.counters["first_call_s"] = first.seconds;
  state.counters["sounds"] = first.sounds;
  state.counters["voices"] = first.voices;
  state.counters["sprites"] = first.sprites;
}
BENCHMARK(BM_RegisterAssets)->Unit(benchmark::kMicrosecond);

// A world showing `look` from the stand with 30 birds ahead, ready to draw.
std::unique_ptr<World> busyWorld(content::Look look) {
  content::registerAssets();
  auto w = std::make_unique<World>(1);
  installPhysics(*w);
  w->registerScene("Hunt", [look](World& w, Scene& s) { scenes::buildHuntingGround(w, s, look); });
  registerScenes(*w);
  w->loadScene("Hunt");
  w->frame(1.0 / 60);
  w->loadScene(look == content::Look::Desert ? "Desert_Mode" : look == content::Look::Snow ? "Winter_Mode" : "Jungle_Mode", true);
  w->frame(1.0 / 60);
  w->frame(1.0 / 60);
  GameObject* player = w->instantiate(content::playerPrefab(), scenes::playerStandPosition(), math::identity());
  Transform* eye = player->transform().find("ViewRig/MainCamera");
  eye->setLocalEulerAngles(Vec3(-10, 0, 0));
  const auto birds = content::birdSpawnTemplates();
  for (int i = 0; i < 30; ++i) {
    const Vec3 at = eye->position() + Vec3(-45 + float(i % 10) * 10, 8 + float(i / 10) * 7, 60 + float(i % 3) * 20);
    w->instantiate(birds[size_t(i) % birds.size()], at, math::euler(0, float(i) * 37, 0));
  }
  w->frame(1.0 / 60);
  return w;
}

void BM_SceneryFrame(benchmark::State& state) {
  std::string why;
  if (!offscreenAvailable(&why)) {
    state.SkipWithError(("no GL context: " + why).c_str());
    return;
  }
  auto w = busyWorld(content::Look(state.range(0)));
  RenderStats s{};
  for (auto _ : state) {
    w->frame(1.0 / 60);
    s = renderOffscreen(*w, 1280, 720);
  }
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["triangles"] = s.triangles;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(content::lookName(content::Look(state.range(0))));
}
BENCHMARK(BM_SceneryFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame without drawing: game, physics and animation of 30 birds and the scenery.
void BM_SceneryLogic(benchmark::State& state) {
  auto w = busyWorld(content::Look::Jungle);
  NullRenderer counter;
  RenderStats s{};
  for (auto _ : state) {
    w->frame(1.0 / 60);
    s = counter.render(*w, 1280, 720);
  }
  state.counters["draw_calls"] = s.drawCalls;
}
BENCHMARK(BM_SceneryLogic)->Unit(benchmark::kMicrosecond);

void BM_BuildScenery(benchmark::State& state) {
  content::registerAssets();
  World w(1);
  w.registerScene("Hunt", [](World& w, Scene& s) { scenes::buildHuntingGround(w, s, content::Look::Jungle); });
  registerScenes(w);
  for (auto _ : state) {
    w.loadScene("Hunt");
    w.frame(1.0 / 60);
    w.loadScene("Jungle_Mode", true);
    w.frame(1.0 / 60);  // built and activated
    w.frame(1.0 / 60);  // combined when it starts
  }
}
BENCHMARK(BM_BuildScenery)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
