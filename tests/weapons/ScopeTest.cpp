// The scope switches on the real player rig, in both ladders (one implementation): each
// gun's zoom read from the renderer's projection, the sight picture under the HUD with the
// held gun hidden, the carbine scope's narrowed view, what scope-off gives back (the
// camera's own layers, the gun's framing), the slot test, hold-to-aim, and the main
// ladder's tutorial and single-shot steps.
#include <algorithm>
#include <string>

#include "../level/LevelFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBuilder.h"
#include "weapons/Carbine_ScopeOnOff.h"
#include "weapons/GunManager.h"
#include "weapons/PDR_ScopeOnOff.h"
#include "weapons/Pistal1_ScopeOnOff.h"
#include "weapons/WeaponSwitching.h"
#include "weapons/genericShooter.h"
#include "weapons/raycast.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterQK_ScopeOnOff.h"

using namespace ws;
using namespace wstest;

namespace {

enum class Ladder { Main, Winter };
const char* name(Ladder l) { return l == Ladder::Main ? "main ladder" : "winter ladder"; }
constexpr Ladder kLadders[] = {Ladder::Main, Ladder::Winter};

// The HUD's scope buttons of each scoped gun, by the names the scenes give them.
struct Scoped {
  int gun;
  const char* on;
  const char* off;
  float magnifies;  // at least, against the 65-degree main view
};
constexpr Scoped kScoped[] = {
    {0, "Pistol1ScopeOn_Btn", "Pistol1ScopeOff_Btn", 1.5f},   {1, "Pistol2ScopeOn_Btn", "Pistol2ScopeOff_Btn", 1.75f},
    {2, "PDRScopeOn_Btn", "PDRScopeOff_Btn", 3.0f},           {4, "QK_ScopeOn_Btn", "QK_ScopeOff_Btn", 4.0f},
    {6, "CQ_ScopeOn_Btn", "CQ_ScopeOff_Btn", 3.5f},           {7, "Carbine_ScopeOn_Btn", "Carbine_ScopeOff_Btn", 8.0f},
};

class ScopeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    installPhysics(*world);
    w().screenWidth = 1280;
    w().screenHeight = 720;
  }

  // A level of `ladder` played with `gun` held (all guns owned), once the rig stands.
  void play(Ladder ladder, int gun, int level = 3) {
    store().setInt(keys::kIsFirst, 1);
    store().setString(keys::kUnlockGuns, "012345678");
    for (int g = 0; g < 9; ++g) store().setInt(keys::gunOwnedKey(g), 1);
    store().setInt(keys::kPlayerGunIndex, gun);
    GameConstant::playerGunIndex = gun;
    if (ladder == Ladder::Main) {
      loadLevel(level);
      if (level != 0) startPlay();
    } else {
      store().setInt(keys::kWinterLevelNumber, level);
      w().loadScene("Fowlfieldwinter");
      frames(2);
      WinterGameManager::instance->ObjectiveOkBtn();
    }
    for (int i = 0; i < 1200 && !(GunManager::_instance && GunManager::_instance->gameObject()->activeInHierarchy()); ++i)
      frames(1);
    seconds(1.5);  // the gun's ready clip is over
    ASSERT_EQ(GunManager::_instance->activeGun(), gun);
  }
  GameObject* gun(int i) { return GunManager::_instance->playerGuns[static_cast<size_t>(i)].get(); }
  genericShooter& shooter(int i) { return *gun(i)->getComponent<genericShooter>(); }
  Camera* mainCam() { return gun(0)->transform().parent()->parent()->gameObject()->getComponent<Camera>(); }
  bool click(const char* button) {
    GameObject* b = w().find(button);
    if (!b) return false;
    b->getComponent<Button>()->click();
    return true;
  }
  bool imageOn(const char* n) {
    GameObject* go = w().find(n);
    return go && go->getComponent<Image>()->enabled();
  }
  GameObject* sight() { return w().find("ScopeCanvas")->transform().find("ScopeOverlay")->gameObject(); }

  // The pixel width of `animal` on the 1280x720 screen, through the camera whose picture the
  // frame shows, as the renderer projects it.
  float widthOnScreen(GameObject& animal) {
    const FramePlan plan = collectDrawList(w(), w().screenWidth, w().screenHeight);
    const CameraPass* p = framingPass(plan);
    if (!p) return 0;
    float lo = 1e9f, hi = -1e9f;
    for (MeshRenderer* r : animal.getComponentsInChildren<MeshRenderer>()) {
      const Mat4 m = p->viewProjection * r->transform().localToWorldMatrix();
      const Bounds& b = r->localBounds();
      for (int k = 0; k < 8; ++k) {
        const Vec3 c(k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z);
        const Vec4 clip = m * Vec4(c, 1.0f);
        if (clip.w <= 0) continue;
        lo = std::min(lo, clip.x / clip.w);
        hi = std::max(hi, clip.x / clip.w);
      }
    }
    return hi > lo ? (hi - lo) * 0.5f * float(p->width) : 0.0f;
  }
  // An animal of the level, stood `metres` ahead of the view.
  GameObject* animalAhead(Ladder ladder, float metres = 40.0f) {
    const std::vector<GameObject*> all = w().findGameObjectsWithTag(ladder == Ladder::Main ? "Deer" : "Bird");
    if (all.empty()) return nullptr;
    // Its body's middle on the line of sight.
    const Transform& view = Camera::main(w())->transform();
    const Vec3 at = view.position() + view.forward() * metres;
    Transform& t = all[0]->transform();
    t.setPosition(at);
    Vec3 middle(0);
    int n = 0;
    for (MeshRenderer* r : all[0]->getComponentsInChildren<MeshRenderer>()) {
      middle += Vec3(r->transform().localToWorldMatrix() * Vec4(r->localBounds().center(), 1.0f));
      ++n;
    }
    if (n > 0) t.setPosition(at + (at - middle / float(n)));
    return all[0];
  }
};

TEST_F(ScopeTest, EveryScopeMagnifiesTheAnimalByItsFactorInBothLadders) {
  for (Ladder ladder : kLadders)
    for (const Scoped& s : kScoped) {
      SCOPED_TRACE(std::string(name(ladder)) + ", gun " + std::to_string(s.gun));
      play(ladder, s.gun);
      GameObject* animal = animalAhead(ladder);
      ASSERT_TRUE(animal);
      const float wide = widthOnScreen(*animal);
      ASSERT_GT(wide, 2.0f);
      ASSERT_TRUE(click(s.on));
      EXPECT_GE(widthOnScreen(*animal), s.magnifies * wide);
      // And it holds (the weapon cycle's easing leaves the zoom alone) until scope-off gives
      // the wide view back, measured on the animal where it has walked or flown to.
      seconds(1);
      animal = animalAhead(ladder);
      const float scoped = widthOnScreen(*animal);
      ASSERT_TRUE(click(s.off));
      EXPECT_GE(scoped, s.magnifies * widthOnScreen(*animal));
      EXPECT_NEAR(Camera::main(w())->fieldOfView, 65.0f, 0.5f);
    }
}

TEST_F(ScopeTest, AScopeShowsTheSightUnderTheHudAndHidesTheGunAndScopeOffGivesAllBack) {
  for (Ladder ladder : kLadders)
    for (const Scoped& s : kScoped) {
      SCOPED_TRACE(std::string(name(ladder)) + ", gun " + std::to_string(s.gun));
      play(ladder, s.gun);
      genericShooter& g = shooter(s.gun);
      Camera* main = mainCam();
      const LayerMask ownLayers = main->cullingMask;
      ASSERT_FALSE(main->drawsLayer(Layers::nameToLayer("Gun")));
      EXPECT_TRUE(w().find(s.on));
      EXPECT_FALSE(w().find(s.off));

      ASSERT_TRUE(click(s.on));
      EXPECT_TRUE(sight()->activeSelf());  // the carbine scope's overlay too, in winter
      EXPECT_FALSE(g.weaponcamera->enabled());
      EXPECT_FALSE(imageOn("AIM"));
      EXPECT_TRUE(imageOn("ScopeAIM"));
      EXPECT_FALSE(w().find(s.on));
      EXPECT_TRUE(w().find(s.off));
      // Beneath the HUD: board, clock and buttons stay readable over the sight.
      EXPECT_LT(w().find("ScopeCanvas")->getComponent<Canvas>()->sortingOrder,
                w().find("HUD_Canvas")->getComponent<Canvas>()->sortingOrder);

      ASSERT_TRUE(click(s.off));
      frames(1);
      EXPECT_FALSE(sight()->activeSelf());
      EXPECT_TRUE(g.weaponcamera->enabled());
      EXPECT_EQ(main->cullingMask, ownLayers);  // the held gun is not drawn a second time
      EXPECT_TRUE(main->enabled());
      EXPECT_EQ(Camera::main(w()), main);
      EXPECT_TRUE(imageOn("AIM"));
      EXPECT_FALSE(imageOn("ScopeAIM"));
      seconds(2);
      EXPECT_NEAR(main->fieldOfView, 65.0f, 0.1f);
      EXPECT_NEAR(g.weaponcamera->fieldOfView, 32.0f, 0.1f);  // framed as before
    }
}

TEST_F(ScopeTest, TheSightsCentreMarkTurnsGreenOnAnAnimalInBothLadders) {
  for (Ladder ladder : kLadders) {
    SCOPED_TRACE(name(ladder));
    play(ladder, 2);
    ASSERT_TRUE(click("PDRScopeOn_Btn"));
    Image* mark = w().find("ScopeAIM")->getComponent<Image>();
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(animalAhead(ladder, 10.0f));  // short of the play area's edge
      frames(1);
    }
    EXPECT_EQ(mark->color, Vec4(0, 1, 0, 1));
  }
}

TEST_F(ScopeTest, AReloadLeavesTheScopeAndKeepsTheGunsFramingInBothLadders) {
  for (Ladder ladder : kLadders)
    for (int gunIndex : {4, 7}) {
      SCOPED_TRACE(std::string(name(ladder)) + ", gun " + std::to_string(gunIndex));
      play(ladder, gunIndex);
      const Scoped& s = *std::find_if(std::begin(kScoped), std::end(kScoped), [&](const Scoped& x) { return x.gun == gunIndex; });
      genericShooter& g = shooter(gunIndex);
      ASSERT_TRUE(click(s.on));
      g.currentammo = 1;
      g.reload();
      EXPECT_FALSE(sight()->activeSelf());
      EXPECT_TRUE(g.weaponcamera->enabled());
      EXPECT_TRUE(w().find(s.on));
      seconds(4);
      EXPECT_NEAR(g.weaponcamera->fieldOfView, 32.0f, 0.1f);
      EXPECT_NEAR(Camera::main(w())->fieldOfView, 65.0f, 0.1f);
    }
}

TEST_F(ScopeTest, AScopeOnWhileAnotherGunIsHeldDoesNothing) {
  for (Ladder ladder : kLadders) {
    SCOPED_TRACE(name(ladder));
    play(ladder, 2);
    WeaponSwitching::instance->GunSwitch();  // the list starts at position 2: gun 2 goes, gun 3 comes
    frames(2);
    ASSERT_EQ(GunManager::_instance->activeGun(), 3);
    auto* pdr = gun(2)->getComponent<ScopeSwitch>();
    ASSERT_TRUE(pdr);
    EXPECT_FALSE(pdr->scopeOn());
    EXPECT_TRUE(mainCam()->enabled());
    EXPECT_FALSE(pdr->ScopeCamera->enabled());
    EXPECT_FALSE(sight()->activeSelf());
    EXPECT_FALSE(w().find("PDRScopeOff_Btn"));
    EXPECT_FALSE(w().find("PDRScopeOn_Btn"));  // leaving the gun hid both
  }
}

TEST_F(ScopeTest, AGunWithoutItsZoomCameraZoomsTheMainOneRatherThanDrawNothing) {
  play(Ladder::Main, 2);
  gun(2)->getComponent<ScopeSwitch>()->ScopeCamera = Handle<Camera>();
  ASSERT_TRUE(click("PDRScopeOn_Btn"));
  EXPECT_EQ(Camera::main(w()), mainCam());
  EXPECT_FLOAT_EQ(mainCam()->fieldOfView, 23.5f);
  ASSERT_TRUE(click("PDRScopeOff_Btn"));
  EXPECT_FLOAT_EQ(mainCam()->fieldOfView, 65.0f);
  EXPECT_EQ(Camera::main(w()), mainCam());
}

TEST_F(ScopeTest, PuttingAScopedGunAwayLeavesItsScope) {
  play(Ladder::Main, 2);
  ASSERT_TRUE(click("PDRScopeOn_Btn"));
  WeaponSwitching::instance->GunSwitch();
  frames(2);
  EXPECT_TRUE(mainCam()->enabled());
  EXPECT_FALSE(sight()->activeSelf());
  EXPECT_TRUE(shooter(3).weaponcamera->enabled());
}

TEST_F(ScopeTest, HoldingAimZoomsALittleScopedOrNot) {
  play(Ladder::Main, 2);
  Input& in = w().input();
  in.setButton("Aim", true);
  seconds(3);
  EXPECT_LT(mainCam()->fieldOfView, 65.0f * 0.9f);
  EXPECT_GT(mainCam()->fieldOfView, 65.0f * 0.8f);
  in.setButton("Aim", false);
  seconds(3);
  EXPECT_NEAR(mainCam()->fieldOfView, 65.0f, 0.1f);

  ASSERT_TRUE(click("PDRScopeOn_Btn"));
  Camera* zoom = Camera::main(w());
  const float scoped = zoom->fieldOfView;
  in.setButton("Aim", true);
  seconds(3);
  EXPECT_LT(zoom->fieldOfView, scoped * 0.9f);
  in.setButton("Aim", false);
  seconds(3);
  EXPECT_NEAR(zoom->fieldOfView, scoped, 0.05f);

  // Its button is told from the scope switch by its icon.
  auto icon = [this](const char* button) { return w().find(button)->transform().find("Icon")->gameObject()->getComponent<Image>()->sprite; };
  GamePlayController::instance->AimBtn->setActive(true);
  EXPECT_NE(icon("AimBtn"), icon("PDRScopeOff_Btn"));
  ASSERT_TRUE(click("PDRScopeOff_Btn"));
  EXPECT_NE(icon("AimBtn"), icon("PDRScopeOn_Btn"));
}

TEST_F(ScopeTest, TheFirstPistolShowsNoScopeButtonInTheFirstMainLevel) {
  play(Ladder::Main, 0, 0);
  EXPECT_FALSE(w().find("Pistol1ScopeOn_Btn"));
  play(Ladder::Main, 0, 1);
  ASSERT_TRUE(click("Pistol1ScopeOn_Btn"));
  EXPECT_EQ(store().getInt(keys::kIsFirstScope), 1);
  EXPECT_FALSE(hud().isScopeTut);
  // Winter has no tutorial: the button is there from its first level, and nothing is stored.
  store().setInt(keys::kIsFirstScope, 0);
  play(Ladder::Winter, 0, 0);
  ASSERT_TRUE(click("Pistol1ScopeOn_Btn"));
  EXPECT_EQ(store().getInt(keys::kIsFirstScope), 0);
}

TEST_F(ScopeTest, TheCarbineScopeNarrowsTheMainViewAndForcesSingleShots) {
  play(Ladder::Main, 7);
  Carbine_ScopeOnOff& c = *Carbine_ScopeOnOff::instance;
  Camera* main = mainCam();
  GameObject* hudCanvas = w().find("HUD_Canvas");
  Button* burst = uib::button(hudCanvas, {.name = "Single_Brust_Btn"});
  c.burstButton = burst->gameObject();
  hud().isBrustMode = true;
  hud().isSingleMode = false;

  c.Carbine_Scope_ON();
  EXPECT_EQ(main->cullingMask,
            Layers::mask({"UI", "Other", "Default", "TransparentFX", "Ignore Raycast", "Water", "Characters", "Player", "Shells",
                          "Projectiles", "feet", "enemy", "Ladder", "Bird", "FlyBirds", "Scope"}));
  EXPECT_TRUE(main->enabled());
  EXPECT_FLOAT_EQ(main->fieldOfView, 9.0f);
  EXPECT_FALSE(hud().isBrustMode);
  EXPECT_TRUE(hud().isSingleMode);
  EXPECT_FALSE(burst->gameObject()->activeSelf());

  c.Carbine_Scope_Off();
  EXPECT_TRUE(burst->gameObject()->activeSelf());
  EXPECT_TRUE(hud().isSingleMode);  // single shots stay
}

TEST_F(ScopeTest, TheAimProbeThatHitsNothingLeavesFiringAsItWas) {
  play(Ladder::Main, 0);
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
