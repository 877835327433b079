// The scope switches on the real player rig in a level: each gun's zoom, crosshair and
// buttons, the slot test, the carbine's narrowed view and its single-shot mode, and the
// scope camera standing in as the main camera.
#include <string>

#include "../level/LevelFixture.h"
#include "frontend/GamePlayShopManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBuilder.h"
#include "weapons/CQ_ScopeOnOff.h"
#include "weapons/Carbine_ScopeOnOff.h"
#include "weapons/GameConstant.h"
#include "weapons/GunManager.h"
#include "weapons/PDR_ScopeOnOff.h"
#include "weapons/Pistal1_ScopeOnOff.h"
#include "weapons/Pistal2_ScopeOnOff.h"
#include "weapons/QK_ScopeOnOff.h"
#include "weapons/WeaponSwitching.h"
#include "weapons/genericShooter.h"
#include "weapons/raycast.h"

using namespace ws;
using namespace wstest;

namespace {

class ScopeTest : public LevelTest {
 protected:
  // Level `level` played with `gun` held (all guns owned), once the intro has handed over.
  void play(int gun, int level = 3) {
    store().setInt(keys::kIsFirst, 1);
    store().setString(keys::kUnlockGuns, "012345678");
    for (int g = 0; g < 9; ++g) store().setInt(keys::gunOwnedKey(g), 1);
    store().setInt(keys::kPlayerGunIndex, gun);
    loadLevel(level);
    if (level != 0) startPlay();
    for (int i = 0; i < 1200 && !(GunManager::_instance && GunManager::_instance->gameObject()->activeInHierarchy()); ++i)
      frames(1);
    frames(2);
    ASSERT_EQ(GunManager::_instance->activeGun(), gun);
  }
  GameObject* gun(int i) { return GunManager::_instance->playerGuns[static_cast<size_t>(i)].get(); }
  Camera* mainCam() { return gun(0)->transform().parent()->parent()->gameObject()->getComponent<Camera>(); }
  static bool imageOn(const char* name) {
    GameObject* go = World::current().find(name);
    return go && go->getComponent<Image>()->enabled();
  }
  static bool shown(const Handle<GameObject>& h) { return h && h->activeSelf(); }
};

struct Member {
  int gun;
  const char* on;
  const char* off;
  float scopeFovOn, scopeFovOff;  // the zoom camera's field of view after each
  bool aimShown, scopeAimShown;   // while scoped
  Handle<GameObject> GamePlayController::*onBtn;
  Handle<GameObject> GamePlayController::*offBtn;
};

TEST_F(ScopeTest, EachScopedGunZoomsThroughItsCameraAndComesBack) {
  const Member members[] = {
      {0, "Pistal1_ScopeOnOff.Scope_ON", "Pistal1_ScopeOnOff.Scope_Off", 80, 80, false, true,
       &GamePlayController::Pistol1ScopeOn_Btn, &GamePlayController::Pistol1ScopeOff_Btn},
      {1, "Pistal2_ScopeOnOff.Scope_ON", "Pistal2_ScopeOnOff.Scope_Off", 80, 80, false, true,
       &GamePlayController::Pistol2ScopeOn_Btn, &GamePlayController::Pistol2ScopeOff_Btn},
      {2, "PDR_ScopeOnOff.Scope_ON", "PDR_ScopeOnOff.Scope_Off", 40, 60, true, false, &GamePlayController::PDRScopeOn_Btn,
       &GamePlayController::PDRScopeOff_Btn},
      {4, "QK_ScopeOnOff.QK_Scope_ON", "QK_ScopeOnOff.QK_Scope_Off", 25, 50, false, false, &GamePlayController::QK_ScopeOn_Btn,
       &GamePlayController::QK_ScopeOff_Btn},
      {6, "CQ_ScopeOnOff.CQ_Scope_ON", "CQ_ScopeOnOff.CQ_Scope_Off", 40, 50, false, false, &GamePlayController::CQ_ScopeOn_Btn,
       &GamePlayController::CQ_ScopeOff_Btn},
  };
  for (const Member& m : members) {
    SCOPED_TRACE("gun " + std::to_string(m.gun));
    play(m.gun);
    genericShooter* shooter = gun(m.gun)->getComponent<genericShooter>();
    // The gun camera frames the guns at 32 degrees; the scope's 60 of a 70-degree framing is
    // 27.43 of it.
    EXPECT_FLOAT_EQ(shooter->weaponnormalFOV, 32.0f);
    Camera* main = mainCam();
    EXPECT_TRUE(shown(hud().*m.onBtn));
    EXPECT_FALSE(shown(hud().*m.offBtn));

    ASSERT_TRUE(w().invokeOperation(m.on, {}));
    frames(1);
    const auto* sw = gun(m.gun)->getComponent<ScopeSwitch>();
    Camera* zoom = sw->ScopeCamera.get();
    ASSERT_TRUE(zoom);
    EXPECT_TRUE(zoom->enabled());
    EXPECT_FALSE(main->enabled());
    EXPECT_EQ(Camera::main(w()), zoom);  // the stand-in is the main camera
    EXPECT_FLOAT_EQ(zoom->fieldOfView, m.scopeFovOn);
    EXPECT_NEAR(shooter->weaponnormalFOV, 27.43f, 0.01f);
    EXPECT_EQ(imageOn("AIM"), m.aimShown);
    EXPECT_EQ(imageOn("ScopeAIM"), m.scopeAimShown);
    EXPECT_FALSE(shown(hud().*m.onBtn));
    EXPECT_TRUE(shown(hud().*m.offBtn));
    seconds(2);  // the weapon cycle's easing leaves the zoom alone
    EXPECT_FLOAT_EQ(zoom->fieldOfView, m.scopeFovOn);

    ASSERT_TRUE(w().invokeOperation(m.off, {}));
    frames(1);
    EXPECT_FALSE(zoom->enabled());
    EXPECT_TRUE(main->enabled());
    EXPECT_EQ(Camera::main(w()), main);
    EXPECT_FLOAT_EQ(zoom->fieldOfView, m.scopeFovOff);
    EXPECT_FLOAT_EQ(shooter->weaponnormalFOV, 32.0f);
    EXPECT_TRUE(imageOn("AIM"));
    EXPECT_FALSE(imageOn("ScopeAIM"));
    EXPECT_TRUE(shown(hud().*m.onBtn));
  }
}

TEST_F(ScopeTest, AScopeOnWhileAnotherGunIsHeldDoesNothing) {
  play(2);
  WeaponSwitching::instance->GunSwitch();  // the list starts at position 2: gun 2 goes, gun 3 comes
  frames(2);
  ASSERT_EQ(GunManager::_instance->activeGun(), 3);
  PDR_ScopeOnOff* pdr = PDR_ScopeOnOff::instance.get();
  ASSERT_TRUE(pdr);
  pdr->Scope_ON();
  EXPECT_TRUE(mainCam()->enabled());
  EXPECT_FALSE(pdr->ScopeCamera->enabled());
  EXPECT_FALSE(shown(hud().PDRScopeOff_Btn));
  EXPECT_FALSE(shown(hud().PDRScopeOn_Btn));  // leaving the gun hid both
}

TEST_F(ScopeTest, TheFirstPistolShowsNoScopeButtonInTheFirstLevel) {
  play(0, 0);
  EXPECT_FALSE(shown(hud().Pistol1ScopeOn_Btn));
  play(0, 1);
  EXPECT_TRUE(shown(hud().Pistol1ScopeOn_Btn));
  Pistal1_ScopeOnOff::instance->Scope_ON();
  EXPECT_EQ(store().getInt(keys::kIsFirstScope), 1);
  EXPECT_FALSE(hud().isScopeTut);
}

TEST_F(ScopeTest, TheCarbineNarrowsTheMainViewAndForcesSingleShots) {
  play(7);
  Carbine_ScopeOnOff& c = *Carbine_ScopeOnOff::instance;
  Camera* main = mainCam();
  const LayerMask before = main->cullingMask;
  GameObject* hudCanvas = w().find("HUD_Canvas");
  Button* burst = uib::button(hudCanvas, {.name = "Single_Brust_Btn"});
  hud().Single_Brust_Btn = burst;
  hud().isBrustMode = true;
  hud().isSingleMode = false;

  c.Carbine_Scope_ON();
  EXPECT_EQ(main->cullingMask,
            Layers::mask({"UI", "Other", "Default", "TransparentFX", "Ignore Raycast", "Water", "Characters", "Player", "Shells",
                          "Projectiles", "feet", "enemy", "Ladder", "Bird", "FlyBirds", "Scope"}));
  EXPECT_TRUE(main->enabled());
  EXPECT_TRUE(shown(c.scopeCameraUI));
  EXPECT_FALSE(imageOn("AIM"));
  EXPECT_FALSE(hud().isBrustMode);
  EXPECT_TRUE(hud().isSingleMode);
  EXPECT_FALSE(burst->gameObject()->activeSelf());
  EXPECT_TRUE(shown(hud().Carbine_ScopeOff_Btn));

  c.Carbine_Scope_Off();
  EXPECT_TRUE(burst->gameObject()->activeSelf());
  EXPECT_TRUE(hud().isSingleMode);  // single shots stay
  EXPECT_EQ(main->cullingMask, before);
  EXPECT_FALSE(shown(c.scopeCameraUI));
  EXPECT_TRUE(imageOn("AIM"));

  // A reload takes the carbine out of its scope.
  seconds(2);  // the gun's ready clip is over
  c.Carbine_Scope_ON();
  genericShooter* shooter = gun(7)->getComponent<genericShooter>();
  shooter->currentammo = 1;
  shooter->reload();
  EXPECT_FALSE(shown(c.scopeCameraUI));
  EXPECT_EQ(main->cullingMask, before);
}

TEST_F(ScopeTest, TheAimProbeThatHitsNothingLeavesFiringAsItWas) {
  play(0);
  GameObject* probe = w().createObject("Probe");
  probe->transform().localPosition = Vec3(0, 20000, 0);  // far above everything
  probe->addComponent<raycast>();
  for (bool allowed : {true, false}) {
    genericShooter::instance->canShoot = allowed;
    frames(3);
    EXPECT_EQ(genericShooter::instance->canShoot, allowed);
  }
}

}  // namespace
