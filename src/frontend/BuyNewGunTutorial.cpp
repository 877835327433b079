#include "frontend/BuyNewGunTutorial.h"

#include "frontend/GunCatalogue.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

BuyNewGunTutorial::BuyNewGunTutorial() {
  publish("MainButton", &BuyNewGunTutorial::MainButton);
  publish("GunButton", &BuyNewGunTutorial::GunButton);
  publish("GunSelectButton", &BuyNewGunTutorial::GunSelectButton);
}

bool BuyNewGunTutorial::pending() const { return running_ && store().getInt(keys::kBuynewGun) == 1; }

void BuyNewGunTutorial::show(int i, bool on) {
  if (i >= 0 && static_cast<size_t>(i) < Panels.size())
    if (GameObject* g = Panels[static_cast<size_t>(i)].get()) g->setActive(on);
}

void BuyNewGunTutorial::gunsClickable(bool on) {
  for (auto& b : Guns)
    if (Button* g = b.get()) g->interactable = on;
  if (ScrollView* s = GunscrollRect.get()) s->vertical = on;
}

void BuyNewGunTutorial::start() {
  for (size_t i = 0; i < Panels.size(); ++i) show(static_cast<int>(i), false);
  // A walk to a locked gun would end on a tile that selects nothing: it keeps its flag and
  // runs on the first visit after the gun is owned.
  running_ = store().getInt(keys::kBuynewGun) == 1 && guns::owned(kGun);
  // Not pending: the guns are left to the first visit's tutorial, which locks all but one
  // while it runs and opens them all once it is done.
  if (!pending()) return;
  gunsClickable(false);
  if (Guns.size() > static_cast<size_t>(kGun))
    if (Button* b = Guns[static_cast<size_t>(kGun)].get()) b->interactable = true;
  show(0, true);
}

void BuyNewGunTutorial::MainButton() {
  if (!pending()) return;
  show(0, false);
  show(1, true);
}

void BuyNewGunTutorial::GunButton() {
  if (!pending()) return;
  show(1, false);
  show(2, true);
}

void BuyNewGunTutorial::GunSelectButton() {
  if (!pending()) return;
  show(2, false);
  if (ScrollView* s = GunscrollRect.get()) s->vertical = true;
  store().setInt(keys::kBuynewGun, 0);
  gunsClickable(true);
}

}  // namespace ws
