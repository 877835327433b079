// The roster on a holder of nine guns: the switch button walks "UnlockGuns" (duplicates and
// all) from a position that starts at the held gun's catalogue index.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/Fixture.h"
#include "../level/LevelFixture.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"
#include "weapons/GunManager.h"
#include "weapons/WeaponSwitching.h"

namespace {

using namespace ws;

class Roster : public ::testing::Test {
 protected:
  void SetUp() override { setStore(nullptr); }
  // A fresh holder with nine guns, started with the given list and held gun.
  WeaponSwitching& holder(const std::string& unlock, int held) {
    store().setString(keys::kUnlockGuns, unlock);
    GameConstant::playerGunIndex = held;
    world_ = std::make_unique<World>(1);
    GameObject* h = world_->createObject("Guns");
    for (int i = 0; i < 9; ++i)
      world_->createObject("Gun" + std::to_string(i), &h->transform())->addComponent<wstest::Probe>(&log_, std::to_string(i));
    WeaponSwitching* ws = h->addComponent<WeaponSwitching>();
    world_->frame(1.0 / 60);
    log_.lines.clear();
    return *ws;
  }
  int active() const {
    int found = -1;
    for (Transform* t : WeaponSwitching::instance->transform().children())
      if (t->gameObject()->activeSelf()) found = found == -1 ? t->siblingIndex() : -2;
    return found;
  }
  wstest::Log log_;
  std::unique_ptr<World> world_;
};

TEST_F(Roster, TheSwitchButtonWalksTheUnlockedList) {
  struct Case {
    const char* unlock;
    int held;
    std::vector<int> presses;  // the gun held after each press
    int reselections;          // guns made active by the presses
  } cases[] = {
      {"0134", 1, {3, 4, 0, 1, 3}, 5},  // the position starts at index 1, which holds 1
      {"03", 3, {0, 3, 0}, 3},          // position 3 is past the end: back to the start
      {"2", 2, {2, 2}, 0},              // one gun: kept, never reselected
      {"00", 0, {0, 0}, 0},             // a duplicate: the same gun, not reselected
      {"0010", 0, {0, 1, 0, 0}, 2},
      {"0x3", 3, {0, 3}, 2},  // a damaged list keeps its digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unlock) + " held " + std::to_string(c.held));
    WeaponSwitching& ws = holder(c.unlock, c.held);
    EXPECT_EQ(active(), c.held);
    for (int expected : c.presses) {
      ws.GunSwitch();
      EXPECT_EQ(ws.SelectedWeapon, expected);
      EXPECT_EQ(active(), expected);
    }
    int enables = 0;
    for (const std::string& l : log_.lines) enables += l.find(":enable") != std::string::npos;
    EXPECT_EQ(enables, c.reselections);
  }
}

TEST_F(Roster, AnEmptyListLeavesTheHeldGun) {
  WeaponSwitching& ws = holder("", 4);
  EXPECT_EQ(active(), 4);
  ws.GunSwitch();
  EXPECT_EQ(active(), 4);
  EXPECT_TRUE(log_.lines.empty());
}

// The carbine is the gun whose scope switch tests slot 7; the reload and the bullet camera ask
// the roster the same question.
TEST_F(Roster, TheCarbineIsSlotSeven) {
  for (int gun : {3, 7}) {
    SCOPED_TRACE("held " + std::to_string(gun));
    holder("037", gun);
    GunManager* gm = WeaponSwitching::instance->gameObject()->addComponent<GunManager>();
    for (Transform* t : gm->transform().children()) gm->playerGuns.push_back(t->gameObject());
    EXPECT_EQ(gm->activeGun(), gun);
    EXPECT_EQ(GunManager::carbineActive(), gun == 7);
  }
}

}  // namespace

namespace {

class RosterInLevel : public wstest::LevelTest {
 protected:
  // The gun held, whether or not the rig is shown yet (the intro flight comes first).
  static int held() {
    const auto& guns = ws::GunManager::_instance->playerGuns;
    for (size_t i = 0; i < guns.size(); ++i)
      if (guns[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
};

// In a level: the gun taken in through the gun selection is held, and the HUD's switch button
// moves through the list.
TEST_F(RosterInLevel, TheLevelStartsOnTheChosenGunAndTheSwitchButtonCyclesTheList) {
  using namespace ws;
  store().setInt(keys::kIsFirst, 1);
  store().setString(keys::kUnlockGuns, "0134");
  for (int g : {0, 1, 3, 4}) store().setInt(keys::gunOwnedKey(g), 1);
  store().setInt(keys::kPlayerGunIndex, 1);
  loadLevel(1);
  EXPECT_EQ(GameConstant::playerGunIndex, 1);
  startPlay();
  ASSERT_TRUE(GunManager::_instance);
  // The intro flight hands over to the player's rig.
  for (int i = 0; i < 1200 && !GunManager::_instance->gameObject()->activeInHierarchy(); ++i) frames(1);
  frames(1);
  EXPECT_EQ(held(), 1);
  Button* b = gm().GunSwitch_Btn->getComponent<Button>();
  for (int expected : {3, 4, 0, 1}) {
    b->click();
    frames(1);
    EXPECT_EQ(held(), expected);
  }
}

}  // namespace
