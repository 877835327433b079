/*
 * Runs the in-level gun selection: browsing, buying with coins or a rewarded advert, and releasing
 * the level. NextGun, PrevGun and GunSelected change gunIndex and pass through GunPrewieu, which
 * stores the choice and redraws the labels, models and buttons; update only glides the four stat
 * values towards that gun's figures. The music is stopped in start and begins again in Select,
 * which also enables the bird spawner.
 */
#include "frontend/GamePlayShopManager.h"

#include "frontend/BuyPanel.h"
#include "frontend/Localisation.h"
#include "frontend/ShopView.h"
#include "level/BirdSpawner.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/ObjectivesPanel.h"
#include "online/AdAutoLoad.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"

namespace ws {

GamePlayShopManager::GamePlayShopManager() {
  // Filled in the constructor because start, update and Buy index these arrays by gun.
  shopview::fillCatalogue(GunName, playerGunPrice, ScopePoint, RangePoint, StabilityPoint, DamagePoint);
  publish("GunSelected", &GamePlayShopManager::GunSelected);
  publish("NextGun", &GamePlayShopManager::NextGun);
  publish("PrevGun", &GamePlayShopManager::PrevGun);
  publish("GunPrewieu", &GamePlayShopManager::GunPrewieu);
  publish("UpdateCoinsText", &GamePlayShopManager::UpdateCoinsText);
  publish("Buy", &GamePlayShopManager::Buy);
  publish("NotEnoughCoins", &GamePlayShopManager::NotEnoughCoins);
  publish("Select", &GamePlayShopManager::Select);
  publish("BuyGun", &GamePlayShopManager::BuyGun);
  publish("BuyGunsWithVideo", &GamePlayShopManager::BuyGunsWithVideo);
}

void GamePlayShopManager::start() {
  GameManager* gm = GameManager::instance.get();
  if (gm)
    if (AudioSource* m = gm->BG_Music.get()) m->stop();
  guns::firstStart();
  if (gm)
    if (GameObject* hud = gm->HUD_Canvas.get()) hud->setActive(true);
  // Preview the level's gun first: the preview stores it, so it is the one that stays shown.
  if (int g = guns::levelGun(store().getInt(keys::kLevelNumber)); g >= 0) {
    gunIndex = g;
    GunPrewieu();
  }
  // Reads back what GunPrewieu has just stored when the level has a gun of its own; otherwise this
  // is the gun left from the last preview.
  gunIndex = store().getInt(keys::kPlayerGunIndex);
  GunPrewieu();
}

void GamePlayShopManager::update() {
  // The share of the glide made this frame: at 60 frames a second, 3 / 60 = 0.05.
  lerpSpeed = 3.0f * world().time().deltaTime;
  if (!guns::valid(gunIndex)) return;
  const size_t i = static_cast<size_t>(gunIndex);
  shopview::glide(scope, ScopePoint[i] / FillMaxValue, lerpSpeed);
  shopview::glide(range, RangePoint[i] / FillMaxValue, lerpSpeed);
  shopview::glide(stability, StabilityPoint[i] / FillMaxValue, lerpSpeed);
  shopview::glide(damage, DamagePoint[i] / FillMaxValue, lerpSpeed);
}

// The index is taken unchecked, so code that reads the catalogue arrays must test guns::valid
// first, as update, GunPrewieu and Buy do.
void GamePlayShopManager::GunSelected(int index) {
  gunIndex = index;
  GunPrewieu();
}

void GamePlayShopManager::NextGun() {
  // Stepping past the last entry wraps to gun 0.
  gunIndex = gunIndex + 1 >= static_cast<int>(playerGun.size()) ? 0 : gunIndex + 1;
  GunPrewieu();
  store().setInt(keys::kGun0, gunIndex);
}

void GamePlayShopManager::PrevGun() {
  gunIndex = gunIndex - 1 < 0 ? kLastGun : gunIndex - 1;
  store().setInt(keys::kGun0, gunIndex);
  GunPrewieu();
}

// Every browsed gun is stored under kPlayerGunIndex, even a locked one, but
// GameConstant::playerGunIndex and the equipment keys change only for an owned gun. Browsing past
// a locked gun therefore leaves the last owned one as the gun carried.
void GamePlayShopManager::GunPrewieu() {
  store().setInt(keys::kPlayerGunIndex, gunIndex);
  const bool own = guns::owned(gunIndex);
  if (own) GameConstant::playerGunIndex = gunIndex;
  const bool known = guns::valid(gunIndex);
  // The gun carried into the level is the mission's equipment.
  if (own && known) {
    const std::string& name = GunName[static_cast<size_t>(gunIndex)];
    store().setInt(keys::kGunSelected2, gunIndex);
    store().setString(keys::kGunName, name);
    if (ObjectivesPanel* p = ObjectivesPanel::instance.get()) p->gun = name;
  }
  if (Text* t = GunPrice.get()) t->text = known ? std::to_string(playerGunPrice[static_cast<size_t>(gunIndex)]) : "";
  UpdateCoinsText();

  // Exactly one model is shown for an index in range, and its reload sound plays on each preview,
  // including the refresh after a purchase.
  for (size_t i = 0; i < playerGunModel.size(); ++i) {
    const bool shown = static_cast<int>(i) == gunIndex;
    shopview::show(playerGunModel[i], shown);
    if (i < gunSelector.size()) shopview::show(gunSelector[i], shown);
    if (shown) shopview::playReload(gunReloadAudioSource, gunsReloadClip, i);
  }

  if (Button* b = NextBtn.get()) b->gameObject()->setActive(own);
  shopview::show(Locked, !own);
  // A locked gun offers one way to buy, coins or video, never both; an owned gun shows neither.
  shopview::show(gunPriceImage, !own && !guns::byVideo(gunIndex));
  shopview::show(gunVideoButton, !own && guns::byVideo(gunIndex));

  if (Text* t = GunRequireText.get()) {
    t->gameObject()->setActive(!own);
    const guns::GunEntry* g = known ? &guns::kGuns[static_cast<size_t>(gunIndex)] : nullptr;
    t->text = g ? g->levelRequireText : "";
    // The catalogue's own text stands unless a localised string is found for its key.
    if (g && *g->levelRequireKey)
      if (const char* s = localised(g->levelRequireKey)) t->text = s;
  }
  if (Text* t = GunnNameTexT.get()) t->text = known ? GunName[static_cast<size_t>(gunIndex)] : "";
}

void GamePlayShopManager::UpdateCoinsText() {
  if (Text* t = Coin.get()) t->text = std::to_string(store().getInt(keys::kTotalCoins));
}

void GamePlayShopManager::Buy() {
  if (!guns::valid(gunIndex)) return;
  const int32_t price = playerGunPrice[static_cast<size_t>(gunIndex)];
  // A balance equal to the price is enough: 500 coins buy a gun at 500, while 499 bring up the
  // refusal and hide the models until NotEnoughCoins restores them.
  if (store().getInt(keys::kTotalCoins) < price) {
    shopview::show(NotEnoughCoinsText, true);
    shopview::show(GunModels, false);
    return;
  }
  if (BuyPanel* p = buyPanel_Script.get()) p->setEnabled(true);
  shopview::show(GunSelectionPanel, false);
  guns::buyWithCoins(gunIndex, price);
  GunPrewieu();
  // Must follow GunPrewieu, which shows this button for an owned gun; it stays hidden during the
  // celebration.
  if (Button* b = NextBtn.get()) b->gameObject()->setActive(false);
  if (BuyPanel* p = buyPanel_Script.get())
    if (static_cast<size_t>(gunIndex) < p->BuyPanel_GunModels.size())
      shopview::show(p->BuyPanel_GunModels[static_cast<size_t>(gunIndex)], true);
}

void GamePlayShopManager::NotEnoughCoins() {
  shopview::show(NotEnoughCoinsText, false);
  shopview::show(GunModels, true);
}

void GamePlayShopManager::BuyGun() {
  AdAutoLoad* ad = AdAutoLoad::instance.get();
  // Without a loaded advert or a valid gun the press does nothing.
  if (!ad || !ad->hasReady() || !guns::valid(gunIndex)) return;
  // The gun previewed now is the one this advert pays for, whatever is browsed meanwhile.
  ad->showRewarded(
      this, "BuyGunsWithVideo",
      {.label = reward_label::kUnlockGun, .grant = guns::grantOf(gunIndex), .granted = [this] { BuyGunsWithVideo(); }});
}

void GamePlayShopManager::BuyGunsWithVideo() {
  // The gun is already owned: written with the reward's journal entry.
  GunPrewieu();
}

// Saves no gun itself, since the preview of an owned gun has already set the one to carry. It only
// closes the selection and starts what the level was waiting for.
void GamePlayShopManager::Select() {
  if (GamePlayController* gpc = GamePlayController::instance.get()) gpc->isStart = true;
  shopview::show(GunSelectionPanel, false);
  if (GameManager* gm = GameManager::instance.get()) {
    if (BirdSpawner* s = gm->spawner.get()) s->setEnabled(true);
    if (AudioSource* m = gm->BG_Music.get()) m->play();
  }
  if (Component* c = camAnim.get()) c->setEnabled(true);
  if (Component* c = AnimCamera.get()) c->setEnabled(true);
  shopview::show(FaderCanvas, true);
}

}  // namespace ws
