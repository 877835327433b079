/*
 * Lets the player pick a gun, buys one with coins and moves four stat bars towards the picked
 * gun's figures. SelectionDog sets selectedBird and gunActive together: update reads the first to
 * choose the bars' targets, UnHideBirds the second to show a child again. Buying and hiding work
 * on this object's children by index, while buttons, rings and models come from the lists. Picks,
 * purchases and the gun's name go to the store.
 */
#include "frontend/GunSelection.h"

#include <algorithm>

#include "frontend/ModelSpecs.h"
#include "frontend/ShopView.h"
#include "level/ObjectivesPanel.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {
namespace {

// Gives null for an index outside the list, so callers may pass any int and test one pointer.
GameObject* at(const std::vector<Handle<GameObject>>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

GunSelection::GunSelection() {
  // The catalogue has nine guns and these arrays ten slots, so slot 9 keeps 0 in each stat.
  for (size_t i = 0; i < guns::kGuns.size(); ++i) {
    ScopePoint[i] = guns::kGuns[i].scope;
    RangePoint[i] = guns::kGuns[i].range;
    StabilityPoint[i] = guns::kGuns[i].stability;
    DamagePoint[i] = guns::kGuns[i].damage;
  }
  publish("SelectionDog", &GunSelection::SelectionDog);
  publish("NameSelection", &GunSelection::NameSelection);
  publish("Buydog", &GunSelection::Buydog);
  publish("HideBirds", &GunSelection::HideBirds);
  publish("UnHideBirds", &GunSelection::UnHideBirds);
}

void GunSelection::start() {
  // Seeds the list with gun 0, so that buying gun 3 makes it "0,3" with no leading comma.
  if (store().getString(keys::kLockedGuns).empty()) store().setString(keys::kLockedGuns, "0");
}

void GunSelection::update() {
  // selectedBird comes unchecked from SelectionDog and indexes fixed arrays below.
  if (selectedBird < 0 || selectedBird >= kEntries) return;
  const float speed = 3.0f * world().time().deltaTime;
  const size_t i = static_cast<size_t>(selectedBird);
  shopview::glide(scope, ScopePoint[i] / FillMaxValue, speed);
  shopview::glide(range, RangePoint[i] / FillMaxValue, speed);
  shopview::glide(stability, StabilityPoint[i] / FillMaxValue, speed);
  shopview::glide(damage, DamagePoint[i] / FillMaxValue, speed);
}

void GunSelection::SelectionDog(int birdModel) {
  selectedBird = birdModel;
  store().setInt(keys::kGunSelected2, birdModel);
  gunActive = birdModel;
  if (GameObject* b = at(buttons, birdModel)) b->transform().localScale = Vec3(1.1f);
  // Runs to the longer list's end; at() yields null where the other is shorter.
  for (int i = 0; i < static_cast<int>(std::max(GunSelector.size(), GunModel.size())); ++i) {
    if (GameObject* s = at(GunSelector, i)) s->setActive(i == birdModel);
    if (GameObject* m = at(GunModel, i)) m->setActive(i == birdModel);
  }
  if (Button* b = NextBtn.get()) b->interactable = true;
  if (Text* t = gunSelectText.get()) t->text = "SELECTED";
}

void GunSelection::NameSelection(std::string name) {
  if (ObjectivesPanel* p = ObjectivesPanel::instance.get()) p->gun = name;
  store().setString(keys::kGunName, name);
}

void GunSelection::Buydog(int selected) {
  Transform& self = transform();
  if (selected < 0 || selected >= self.childCount()) return;
  const ModelSpecs* specs = self.child(selected)->gameObject()->getComponent<ModelSpecs>();
  // A child without ModelSpecs costs 0.
  const int32_t worth = specs ? specs->Worth : 0;
  const int32_t coins = store().getInt(keys::kTotalCoins);
  // Unlike the shops, coins equal to the price are not enough here.
  if (worth >= coins) {
    for (Transform* c : self.children()) c->gameObject()->setActive(false);
    return;
  }
  // One setAll for the three values, so coins are not taken without the gun being listed.
  store().setAll({{keys::kLockedGuns, store().getString(keys::kLockedGuns) + "," + std::to_string(selected)},
                  {keys::kTotalCoins, coins - worth},
                  {keys::kGunSelected2, int32_t{selected}}});
  if (GameObject* b = at(buttons, selected)) {
    b->transform().localScale = Vec3(1);
    if (Image* img = b->getComponent<Image>()) img->color = Vec4(1);
    if (b->transform().childCount() > 0) b->transform().child(0)->gameObject()->setActive(false);
  }
}

void GunSelection::HideBirds(int) {
  // gunActive is left alone, which is how UnHideBirds knows which child to show again.
  for (Transform* c : transform().children()) c->gameObject()->setActive(false);
}

void GunSelection::UnHideBirds() {
  Transform& self = transform();
  if (gunActive >= 0 && gunActive < self.childCount()) self.child(gunActive)->gameObject()->setActive(true);
}

}  // namespace ws
