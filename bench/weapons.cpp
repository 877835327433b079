// The shot and the weapon cycle in a hunting level (level 0, its animals flying): one
// firebullet (a miss into the sky, a hit on the ground, a hit that leaves an impact mark), and
// one frame of the held gun's cycle, idle and with the trigger held.
#include <benchmark/benchmark.h>

#include "app/EngineFacilities.h"
#include "app/Game.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/genericShooter.h"
#include "weapons/raycastfire.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

namespace {

struct Level {
  ws::World world{1};
  Level() {
    ws::setStore(nullptr);
    ws::installPhysics(world);
    ws::registerScenes(world);
    ws::store().setInt(ws::keys::kLevelNumber, 0);
    world.loadScene("FowlField");
    // The intro hands over to the player rig; then the gun's ready clip.
    for (int i = 0; i < 1800 && !world.find("FirePosition"); ++i) world.frame(1.0 / 60.0);
    for (int i = 0; i < 90; ++i) world.frame(1.0 / 60.0);
  }
  ws::Transform& fire() { return world.find("FirePosition")->transform(); }
};

void BM_Firebullet(benchmark::State& state) {
  Level l;
  ws::raycastfire* rf = ws::raycastfire::instance.get();
  if (!rf) {
    state.SkipWithError("no player rig");
    return;
  }
  const ws::Vec3 aims[] = {{-80, 0, 0}, {60, 0, 0}, {0, 0, 0}};  // sky, ground, the scenery ahead
  l.fire().setLocalEulerAngles(aims[state.range(0)]);
  ws::Physics::syncTransforms();
  ws::RaycastHit hit;
  const bool any = ws::Physics::raycast(l.fire().position(), l.fire().forward(), hit, 10000, rf->mask);
  state.SetLabel(any && hit.transform() ? "hits " + hit.transform()->gameObject()->tag : "misses");
  int n = 0;
  for (auto _ : state) {
    rf->firebullet();
    if (++n % 256 == 0) {
      // Impact marks pile up: let the frame clear what this batch destroyed.
      state.PauseTiming();
      l.world.frame(0);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Firebullet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_WeaponCycleFrame(benchmark::State& state) {
  Level l;
  ws::genericShooter* gun = ws::genericShooter::instance.get();
  if (!gun) {
    state.SkipWithError("no gun");
    return;
  }
  l.fire().setLocalEulerAngles(ws::Vec3(-80, 0, 0));  // shots into the sky: the cycle, not the marks
  const bool held = state.range(0) != 0;
  l.world.input().setButton("Fire1", held);
  l.world.frame(1.0 / 60.0);
  for (auto _ : state) {
    gun->currentammo = 12;  // never reloads: the cycle's steady state
    gun->update();
    // With the trigger held, the rest of the frame runs too, timed, so the fire clip runs
    // out and the trigger fires again. (Pausing the timer around it made the library run
    // millions of untimed frames to gather its half second: minutes.)
    if (held) l.world.frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_WeaponCycleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
