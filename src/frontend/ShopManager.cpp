/*
 * Lets the player browse guns by index and buy them, with the whole screen following gunIndex. The
 * arrows and GunSelected() change the index and call GunPrewieu(), which redraws what depends on
 * it; Buy() calls it again after a purchase. update() moves the four stat bars towards the same
 * gun's values. A previewed index is stored at once, but GameConstant::playerGunIndex changes only
 * when the gun is owned.
 */
#include "frontend/ShopManager.h"

#include "frontend/Localisation.h"
#include "frontend/ShopView.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"

namespace ws {

ShopManager::ShopManager() {
  // Filled in the constructor, so names, prices and stats are there before start() draws the first
  // preview.
  shopview::fillCatalogue(gunName, playerGunPrice, ScopePoint, RangePoint, StabilityPoint, DamagePoint);
  publish("GunSelected", &ShopManager::GunSelected);
  publish("NextGun", &ShopManager::NextGun);
  publish("PrevGun", &ShopManager::PrevGun);
  publish("GunPrewieu", &ShopManager::GunPrewieu);
  publish("UpdateCoinsText", &ShopManager::UpdateCoinsText);
  publish("Buy", &ShopManager::Buy);
  publish("NotEnoughCoins", &ShopManager::NotEnoughCoins);
  publish("Next", &ShopManager::Next);
}

void ShopManager::start() {
  guns::firstStart();
  gunIndex = store().getInt(keys::kPlayerGunIndex);
  GunPrewieu();
}

void ShopManager::update() {
  // Scaled by the frame time so the bars keep a similar pace at different frame rates: at 60
  // frames per second the step is 3 / 60 = 0.05.
  lerpSpeed = 3.0f * world().time().deltaTime;
  if (!guns::valid(gunIndex)) return;
  const size_t i = static_cast<size_t>(gunIndex);
  shopview::glide(scope, ScopePoint[i] / FillMaxValue, lerpSpeed);
  shopview::glide(range, RangePoint[i] / FillMaxValue, lerpSpeed);
  shopview::glide(stability, StabilityPoint[i] / FillMaxValue, lerpSpeed);
  shopview::glide(damage, DamagePoint[i] / FillMaxValue, lerpSpeed);
}

void ShopManager::GunSelected(int index) {
  gunIndex = index;
  GunPrewieu();
}

void ShopManager::NextGun() {
  // With nine entries the last index is 8: a call at 7 moves to 8 and disables the right arrow,
  // and one more call stays at 8. An empty list gives -1, so the index does not move.
  const int last = static_cast<int>(playerGun.size()) - 1;
  if (gunIndex < last) gunIndex++;
  GunPrewieu();
  store().setInt(keys::kGun0, gunIndex);
  if (gunIndex == last)
    if (Button* b = RightButton.get()) b->interactable = false;
  if (Button* b = LeftButton.get()) b->interactable = true;
}

void ShopManager::PrevGun() {
  if (gunIndex > 0) gunIndex--;
  GunPrewieu();
  store().setInt(keys::kGun0, gunIndex);
  if (gunIndex == 0)
    if (Button* b = LeftButton.get()) b->interactable = false;
  if (Button* b = RightButton.get()) b->interactable = true;
}

void ShopManager::GunPrewieu() {
  store().setInt(keys::kPlayerGunIndex, gunIndex);
  const bool own = guns::owned(gunIndex);
  if (own) GameConstant::playerGunIndex = gunIndex;
  // An index outside the catalogue gives empty texts below instead of reading past the arrays.
  const bool known = guns::valid(gunIndex);
  if (Text* t = GunPrice.get()) t->text = known ? std::to_string(playerGunPrice[static_cast<size_t>(gunIndex)]) : "";
  UpdateCoinsText();

  for (size_t i = 0; i < playerGunModel.size(); ++i) {
    const bool shown = static_cast<int>(i) == gunIndex;
    shopview::show(playerGunModel[i], shown);
    if (i < gunSelector.size()) shopview::show(gunSelector[i], shown);
    // Runs on every redraw, so the shown gun's reload sound also plays after a purchase.
    if (shown) shopview::playReload(gunReloadAudioSource, gunsReloadClip, i);
  }

  // An owned gun shows the next button. One not owned shows the lock and exactly one way to get
  // it, the coin price or the video offer.
  if (Button* b = NextBtn.get()) b->gameObject()->setActive(own);
  shopview::show(Locked, !own);
  shopview::show(gunPriceImage, !own && !guns::byVideo(gunIndex));
  shopview::show(GunVideoBuy, !own && guns::byVideo(gunIndex));

  if (Text* t = GunRequireText.get()) {
    const guns::GunEntry* g = known ? &guns::kGuns[static_cast<size_t>(gunIndex)] : nullptr;
    t->text = g ? g->menuRequirement : "";
    // The built-in text set above stands unless the entry names a key and the table holds it. The
    // test reads the key's first character, so an entry without a key needs an empty string, not
    // null.
    if (g && *g->menuRequireKey)
      if (const char* s = localised(g->menuRequireKey)) t->text = s;
  }
  if (Text* t = GunNameText.get()) t->text = known ? gunName[static_cast<size_t>(gunIndex)] : "";
}

void ShopManager::UpdateCoinsText() {
  const std::string coins = std::to_string(store().getInt(keys::kTotalCoins));
  for (const Handle<Text>& h : Coin)
    if (Text* t = h.get()) t->text = coins;
}

void ShopManager::Buy() {
  // The range check has to come first, because the index is used to look up the price.
  if (!guns::valid(gunIndex)) return;
  if (!guns::buyWithCoins(gunIndex, playerGunPrice[static_cast<size_t>(gunIndex)])) {
    // The message takes the place of the gun models until NotEnoughCoins() swaps them back.
    shopview::show(NotEnoughCoinsText, true);
    shopview::show(GunModels, false);
    return;
  }
  // Draws the gun again as owned, with the lock gone and the coin labels read afresh from the
  // store.
  GunPrewieu();
}

void ShopManager::NotEnoughCoins() {
  shopview::show(NotEnoughCoinsText, false);
  // The message hid the models; closing it brings them back.
  shopview::show(GunModels, true);
}

void ShopManager::Next() {
  // Goes by build order, so moving scenes in the build list changes where this leads.
  if (Scene* s = world().activeScene()) world().loadScene(s->buildIndex() + 1);
}

}  // namespace ws
