/*
 * Turns the live state of a hunting level into JSON sections for the automation's snapshots. Each
 * provider looks up its singletons afresh on every call and gives null when its main one is
 * absent, so a scene without that object lacks the section. The list at the end pairs the section
 * names with these functions.
 */
#include "app/HuntingSnapshots.h"

#include <nlohmann/json.hpp>

#include "app/Automation.h"
#include "level/BirdSpawner.h"
#include "level/Clock.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/PlayerLeveler.h"
#include "level/SimpleTimer.h"
#include "level/TargetPanel_Enabler.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "weapons/raycastfire.h"

namespace ws {
namespace {

using Json = nlohmann::json;

Json vec(const Vec4& v) { return Json::array({v.r, v.g, v.b, v.a}); }

Json levelSection(World& w) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  Json j;
  // What the renderer will use, whoever set it.
  const RenderSettings& r = renderSettings(w);
  j["ambient"] = vec(r.ambientLight);
  j["skybox"] = r.skybox.name();
  // Every mode but linear reads "other", and the distances are written even while fog is off.
  j["fog"] = {{"enabled", r.fog},
              {"mode", r.fogMode == FogMode::Linear ? "linear" : "other"},
              {"start", r.fogStartDistance},
              {"end", r.fogEndDistance},
              {"halo", r.haloStrength},
              {"color", vec(r.fogColor)}};
  j["isRewarded"] = gm->isRewarded;
  j["newGunOpen"] = gm->newGunOpen;
  // True only while a load exists and is unfinished; with no operation it is false.
  j["loading"] = gm->operation && !gm->operation->isDone;
  BirdSpawner* sp = gm->spawner.get();
  // A missing spawner reads false, just like a disabled one, so both keys are always present.
  j["spawner_enabled"] = sp && sp->enabled();
  j["spawner_populated"] = sp && sp->populated();
  // Without a controller these two keys are left out, not set to false.
  if (GamePlayController* gpc = GamePlayController::instance.get()) {
    j["CompPanelOpen"] = gpc->CompPanelOpen;
    j["isStart"] = gpc->isStart;
  }
  return j;
}

// The rank keeper outlives the level, so it has its own section.
Json rankSection(World&) {
  PlayerLeveler* p = PlayerLeveler::Instace.get();
  if (!p) return nullptr;
  return {{"title", p->currentLevel}, {"level", p->level}};
}

Json tallySection(World&) {
  raycastfire* rf = raycastfire::instance.get();
  if (!rf) return nullptr;
  // The four kill counts are static, but the points belong to the instance, hence the null check
  // above.
  return {{"Duck", raycastfire::DuckkillCounter},
          {"Eagle", raycastfire::EaglekillCounter},
          {"Deer", raycastfire::DeerkillCounter},
          {"Bear", raycastfire::BearkillCounter},
          {"points", rf->totalhitPoints}};
}

// The board's stars and the level's countdown, whichever it carries.
Json boardSection(World&) {
  TargetPanel_Enabler* b = TargetPanel_Enabler::instance.get();
  if (!b) return nullptr;
  // The three flags become an array in target order, 1 to 3.
  Json j{{"stars_earned", b->starsEarned()}, {"popping", {b->target1, b->target2, b->target3}}};
  // Clock and timer are tested separately, so either, both or neither may appear.
  if (Clock* c = Clock::Instance.get())
    j["clock"] = {{"Totalmin", c->Totalmin},
                  {"totalsec", c->totalsec},
                  {"playfirst", c->playfirst},
                  {"revive", c->revive},
                  {"revivesec", c->revivesec}};
  if (SimpleTimer* t = SimpleTimer::instance.get()) j["timer"] = {{"targetTime", t->targetTime}, {"oneTime", t->oneTime}};
  return j;
}

}  // namespace

std::vector<SnapshotSection> huntingSnapshotSections() {
  return {{"board", boardSection}, {"tally", tallySection}, {"level", levelSection}, {"rank", rankSection}};
}

}  // namespace ws
