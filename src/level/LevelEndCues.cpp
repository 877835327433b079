#include "level/LevelEndCues.h"

#include "frontend/BuyNewGunTutorial.h"
#include "frontend/GunCatalogue.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {
namespace {

struct GunOffer {
  int level;
  int gun;
};
constexpr GunOffer kOffers[] = {{1, 1}, {3, 2}, {6, 3}, {8, 4}};
constexpr int kRatingLevels[] = {4, 11};

}  // namespace

int LevelEndCues::newGunFor(int level) {
  for (const GunOffer& o : kOffers)
    if (o.level == level) return o.gun;
  return -1;
}

bool LevelEndCues::asksForRating(int level) {
  for (int l : kRatingLevels)
    if (l == level) return true;
  return false;
}

void LevelEndCues::update() {
  GameManager* gm = GameManager::instance.get();
  GamePlayController* gpc = GamePlayController::instance.get();
  if (!gm || !gpc) return;
  if (gpc->CompPanelOpen) sawOpenGate_ = true;
  // The gate closes when the win is taken: that is the victory moment.
  if (sawOpenGate_ && !gpc->CompPanelOpen && !victoryShown_) {
    victoryShown_ = true;
    gm->Victory_Panel();
    gm->SpawnVictoryParticle();
  }
  GameObject* menu = gm->Levelclear_menu.get();
  if (menu && menu->activeInHierarchy() && !promptShown_) {
    promptShown_ = true;
    openPrompt();
  }
  askForWalkOnceTaken();
}

// The walk leads to the gun in the shop, so it is worth asking for only once the gun is the
// player's; asked for on the offer alone, a turned-down gun would be its locked last step.
void LevelEndCues::askForWalkOnceTaken() {
  if (!walkGunOffered_ || !guns::owned(BuyNewGunTutorial::kGun)) return;
  walkGunOffered_ = false;
  if (store().getInt(keys::kNewGunOffered) == 0)
    store().setAll({{keys::kNewGunOffered, int32_t{1}}, {keys::kBuynewGun, int32_t{1}}});
}

void LevelEndCues::openPrompt() {
  GameManager* gm = GameManager::instance.get();
  const int L = store().getInt(keys::kLevelNumber);
  const int gun = newGunFor(L);
  if (gun > 0 && store().getInt(keys::gunOwnedKey(gun)) != 1) {
    Handle<GameObject> popUps[] = {gm->NewGun_PopUp, gm->NewGun2_PopUp, gm->NewGun3_PopUp, gm->NewGun4_PopUp};
    if (GameObject* p = popUps[gun - 1].get()) p->setActive(true);
    walkGunOffered_ = gun == BuyNewGunTutorial::kGun;
    return;
  }
  if (asksForRating(L) && gm->RateUsPanel) {
    if (GameObject* p = gm->LevelComp_Panel.get()) p->setActive(false);
    gm->RateUsPanel->setActive(true);
  }
}

}  // namespace ws
