/*
 * Shared steps for leaving a level and showing its result. A scene load starts with activation
 * off, and a routine on the host releases it later. Moving on works from the level number the
 * ladder has stored, and a free gun is written to the store, the shop and the held gun in one
 * call. The text writers skip a holder or text that does not resolve, so a partly wired screen is
 * tolerated.
 */
#include "level/LevelFlow.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdio>

#include "frontend/GunCatalogue.h"
#include "frontend/ShopManager.h"
#include "level/LevelPanels.h"
#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"

namespace ws::flow {

namespace {
// Both parameters are taken by value because the coroutine frame must keep its own copies after
// the caller has returned.
Routine allowAfter(AsyncLoadRef op, float realSeconds) {
  co_await WaitRealtime{realSeconds};
  op->allowSceneActivation = true;
}
}  // namespace

AsyncLoadRef loadBehindScreen(Component& host, const std::string& scene, float realSeconds) {
  AsyncLoadRef op = host.world().loadSceneAsync(scene);
  op->allowSceneActivation = false;
  // A load that is already done has nothing left to release, so no wait is started for it.
  if (!op->isDone) host.startRoutine(allowAfter(op, realSeconds));
  return op;
}

bool advance(World& w, const ladder::Ladder& lad) {
  // Read first, so the steps below work from the number stored on entry, whatever
  // keepUnlockAsCurrent writes.
  const int L = lad.storedLevel();
  lad.keepUnlockAsCurrent();
  if (lad.endsLadder(L)) {
    lad.chooseLevel(0);
    if (Scene* s = w.activeScene()) w.loadScene(s->buildIndex());
    // True reports that the ladder started over, even when there was no active scene to reload.
    return true;
  }
  lad.chooseLevel(L + 1);
  return false;
}

void openStoreLink(const char* settingKey) {
  std::string url = settings().get(settingKey);
  if (url.empty()) {
    spdlog::warn("no store page set for {}", settingKey);
    return;
  }
  appServices().openUrl(url);
}

void grantFreeGun(int gunIndex) {
  guns::grant(gunIndex);  // owned key and "UnlockGuns" together, so a kill between them loses neither
  // The shop may be absent; the gun is granted and held either way.
  if (ShopManager* shop = ShopManager::instance.get()) shop->gunIndex = gunIndex;
  GameConstant::playerGunIndex = gunIndex;
}

void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}

// Holder [1] is left alone here, since the time has its own writer below.
void writeGameOverInfo(const std::array<Handle<GameObject>, 3>& holders, int huntedBirds, int pointsScored) {
  if (GameObject* go = holders[0].get())
    if (Text* t = go->getComponentInChildren<Text>(true)) t->text = std::to_string(huntedBirds);
  if (GameObject* go = holders[2].get())
    if (Text* t = go->getComponentInChildren<Text>(true)) t->text = std::to_string(pointsScored);
}

void writeGameOverTime(const std::array<Handle<GameObject>, 3>& holders, float seconds) {
  // NaN, infinite and non-positive times become 0, as converting a NaN or infinity to int is
  // undefined. The fraction is cut off: 75.9 becomes 75 and prints as 1:15.
  const int s = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(seconds) : 0;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  if (GameObject* go = holders[1].get())
    if (Text* t = go->getComponentInChildren<Text>(true)) t->text = buf;
}

void busy() { appServices().setBusyIndicator(true); }

}  // namespace ws::flow

namespace ws {

void LevelPanels::renameResultTexts() {
  if (Text* t = BirdsHunted.get()) t->gameObject()->name = "BirdsHuntedLevelCleared";
  if (Text* t = Scorepoints.get()) t->gameObject()->name = "ScorePointsLevelCleared";
}

}  // namespace ws
