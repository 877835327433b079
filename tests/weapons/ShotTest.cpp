// The shot resolution in a real hunting scene: a still target is put on the shot ray and the
// held gun fires at it through the weapon cycle.
#include <algorithm>
#include <string>

#include "../level/LevelFixture.h"
#include "app/scenes/Animals.h"
#include "level/LevelCatalogue.h"
#include "level/TotalBirdHits.h"
#include "level/TotalCoins.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "weapons/CamMove.h"
#include "weapons/CameraShake2.h"
#include "weapons/Destroy_Bullet.h"
#include "weapons/PlayerBullet.h"
#include "weapons/genericShooter.h"
#include "wildlife/BearController.h"
#include "wildlife/BirdsMoving.h"
#include "wildlife/EaglesMoving.h"

namespace wstest {
namespace {

using ws::KillTally;
using ws::raycastfire;
using ws::Species;
using ws::Vec3;

class ShotTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    ws::installPhysics(*world);
  }
  // Plays level `level` up to the moment the gun in hand can fire.
  void play(int level) {
    loadLevel(level);
    if (level != 0) startPlay();
    // The intro camera flies in, then hands over to the player rig.
    for (int i = 0; i < 1800 && !w().find("FirePosition"); ++i) frames(1);
    seconds(1.5);  // the gun's ready clip
    ASSERT_NE(raycastfire::instance.get(), nullptr);
  }
  std::string text(const char* path) {
    ws::GameObject* g = w().find(path);
    ws::Text* t = g ? g->getComponent<ws::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  ws::Transform& firePosition() { return w().find("FirePosition")->transform(); }
  // A box on the shot ray, `distance` ahead, with a tag; the caller adds the animal.
  ws::GameObject* target(const std::string& tag, float distance = 15.0f) {
    ws::GameObject* go = w().createObject("Target_" + tag);
    go->tag = tag;
    go->transform().setPosition(firePosition().position() + firePosition().forward() * distance);
    go->transform().setRotation(firePosition().rotation());
    go->addComponent<ws::BoxCollider>(Vec3(2.0f));
    ws::Physics::syncTransforms();
    return go;
  }
  template <class Animal>
  Animal* animal(ws::GameObject* go) {
    Animal* a = go->addComponent<Animal>();
    a->BulletTargetPos = &go->transform();
    return a;
  }
  void shoot() {
    ws::genericShooter* g = ws::genericShooter::instance.get();
    ASSERT_NE(g, nullptr);
    const int before = g->currentammo;
    g->fire();
    ASSERT_EQ(g->currentammo, before - 1) << "the gun was not ready";
  }
  int coins() { return store().getInt(ws::keys::kTotalCoins); }
  ws::PlayerBullet* bullet() {
    ws::GameObject* b = w().findWithTag("Bullet");
    return b ? b->getComponent<ws::PlayerBullet>() : nullptr;
  }
  bool playerCameraOn() {
    ws::GameObject* pc = raycastfire::PlayerCamera.get();
    return pc && pc->getComponent<ws::Camera>()->enabled();
  }
};

TEST(FinalKillTest, TheFinalKillIsTheOneThatCompletesBothTargets) {
  struct Case {
    int level, ducks;
    Species species;  // the level's second species (Duck: none)
    int second;
    bool finalKill;
  };
  constexpr Species D = Species::Duck, E = Species::Eagle, B = Species::Bear, R = Species::Deer;
  const Case cases[] = {
      {0, 1, E, 2, true},    {0, 2, E, 1, true},    {0, 1, E, 1, false},  {0, 2, E, 2, false},  // ducks 2, eagles 2
      {1, 4, B, 0, true},    {1, 3, B, 1, true},    {1, 3, B, 0, false},                        // ducks 4, bear 1
      {3, 5, R, 2, true},    {3, 6, R, 1, true},    {3, 6, R, 0, false},                        // ducks 6, deer 2
      {11, 5, E, 6, true},   {11, 6, E, 5, true},   {11, 5, E, 5, false},                       // eagles 6, ducks 6
      {15, 17, D, 0, true},  {15, 16, D, 0, false}, {15, 18, D, 0, false},                      // ducks only, 18
      {19, 21, D, 0, true},  {20, 0, D, 0, false},  {-1, 0, D, 0, false},                       // outside the ladder
      // Counts of a species the level does not ask for change nothing.
      {1, 3, E, 9, false},   {3, 5, B, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ": " + std::to_string(c.ducks) + ", " + std::to_string(c.second));
    KillTally::reset();
    for (int i = 0; i < c.ducks; ++i) KillTally::countKill(Species::Duck);
    for (int i = 0; c.species != D && i < c.second; ++i) KillTally::countKill(c.species);
    EXPECT_EQ(raycastfire::isFinalKill(c.level), c.finalKill);
  }
  KillTally::reset();
}

TEST_F(ShotTest, TheFirstLevelsFinalDuckIsFilmedAtHalfSpeedAndCountedOnArrival) {
  play(0);
  KillTally::countKill(Species::Duck);
  KillTally::countKill(Species::Eagle);
  KillTally::countKill(Species::Eagle);
  ws::GameObject* go = target("Duck");
  ws::BirdsMoving* duck = animal<ws::BirdsMoving>(go);
  duck->isCheck = false;
  const int points = raycastfire::instance->totalhitPoints, wallet = coins();
  shoot();
  EXPECT_EQ(w().time().timeScale, 0.5f);
  ASSERT_NE(bullet(), nullptr);
  EXPECT_EQ(bullet()->speed(), 20.0f);
  EXPECT_FALSE(playerCameraOn());
  EXPECT_FALSE(shown(gm().HUD_Canvas));
  EXPECT_FALSE(shown(gm().UIControls));
  EXPECT_FALSE(duck->isCheck);
  // Points and coins come with the hit; the kill waits for the bullet.
  EXPECT_EQ(raycastfire::instance->totalhitPoints, points + 30);
  EXPECT_EQ(coins(), wallet + 30);
  EXPECT_EQ(KillTally::DuckkillCounter, 1);
  frames(30);
  EXPECT_EQ(KillTally::DuckkillCounter, 1);
  for (int i = 0; i < 300 && KillTally::DuckkillCounter == 1; ++i) frames(1);
  EXPECT_EQ(KillTally::DuckkillCounter, 2);
  // The shot is over (and the level won, which hides the HUD again).
  EXPECT_TRUE(playerCameraOn());
  EXPECT_EQ(w().time().timeScale, 1.0f);
  frames(1);
  EXPECT_EQ(bullet(), nullptr);
}

TEST_F(ShotTest, TheFinalKillTestIsTheSameWhicheverSpeciesIsHit) {
  // Level 1 still needs its bear, but four ducks and this one fill the duck row.
  play(1);
  for (int i = 0; i < 4; ++i) KillTally::countKill(Species::Duck);
  // Far enough that the bullet is still flying when time speeds up again.
  animal<ws::BirdsMoving>(target("Duck", 80.0f))->isCheck = false;
  shoot();
  EXPECT_EQ(w().time().timeScale, 0.6f);
  ASSERT_NE(bullet(), nullptr);
  EXPECT_EQ(bullet()->speed(), 30.0f);
  // 2.5 real seconds later time runs at 1 and the bullet speeds up.
  ws::CamMove* cam = bullet()->gameObject()->getComponentInChildren<ws::CamMove>();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->posCheck);
  frames(145);  // real time: 150 frames of 1/60 s
  ASSERT_NE(bullet(), nullptr);
  EXPECT_EQ(w().time().timeScale, 0.6f);
  // The camera has swung to the bullet's side and heads for the end pose ahead of it.
  EXPECT_FALSE(cam->posCheck);
  frames(6);
  EXPECT_EQ(w().time().timeScale, 1.0f);
  ASSERT_NE(bullet(), nullptr);
  EXPECT_EQ(bullet()->speed(), 40.0f);
}

TEST_F(ShotTest, AnimalsOutsideTheLevelsRulesPayButDoNotDie) {
  struct Case {
    int level;
    const char* tag;
    int points;
    bool dies;  // dies without being counted
  };
  for (const Case& c : {Case{3, "Eagle", 50, false}, Case{2, "Deer", 70, false}, Case{5, "Bear", 80, true}}) {
    SCOPED_TRACE(std::string(c.tag) + " on level " + std::to_string(c.level));
    play(c.level);
    ws::GameObject* go = target(c.tag);
    ws::Component* mover = nullptr;
    if (std::string(c.tag) == "Eagle") mover = animal<ws::EaglesMoving>(go);
    if (std::string(c.tag) == "Bear") mover = animal<ws::BearController>(go);
    const int points = raycastfire::instance->totalhitPoints, wallet = coins();
    shoot();
    EXPECT_EQ(raycastfire::instance->totalhitPoints, points + c.points);
    EXPECT_EQ(coins(), wallet + c.points);
    EXPECT_EQ(KillTally::totalKills(), 0);
    EXPECT_EQ(w().time().timeScale, 1.0f);
    if (mover) EXPECT_EQ(mover->enabled(), !c.dies);
    ws::Handle<ws::GameObject> h(go);
    seconds(3.1);
    EXPECT_EQ(!h, c.dies);
  }
}

TEST_F(ShotTest, APlainKillCountsAtOnceAndTheBoardNeverShowsMoreThanItsTarget) {
  play(0);
  ws::GameObject* go = target("Duck");
  ws::BirdsMoving* duck = animal<ws::BirdsMoving>(go);
  shoot();
  EXPECT_EQ(KillTally::DuckkillCounter, 1);
  EXPECT_FALSE(duck->enabled());
  EXPECT_EQ(w().time().timeScale, 1.0f);
  EXPECT_EQ(raycastfire::instance->currentText1->text, "1");
  for (int i = 0; i < 5; ++i) KillTally::countKill(Species::Duck);
  raycastfire::instance->CurrentText1Updater();
  raycastfire::instance->CurrentText2Updater();
  EXPECT_EQ(raycastfire::instance->currentText1->text, "2");  // "DUCKS / 2"
  EXPECT_EQ(raycastfire::instance->currentText2->text, "0");
}

TEST_F(ShotTest, SurfacesGetTheirImpactMark) {
  struct Case {
    const char* tag;
    const char* mark;  // nullptr: none
    bool attached;
  };
  const Case cases[] = {{"Untagged", "Impact_Untagged(Clone)", true},
                        {"concrete", "Impact_concrete(Clone)", true},
                        {"wood", "Impact_wood(Clone)", true},
                        {"metal", "Impact_metal(Clone)", true},
                        {"glass", "Impact_glass(Clone)", true},
                        {"water", "Impact_water(Clone)", true},
                        {"nodecal", "Impact_nodecal(Clone)", true},
                        {"flesh", "Blood(Clone)", false},
                        {"Terrain", nullptr, false}};
  play(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ws::GameObject* go = target(c.tag, 6.0f);
    ws::Handle<ws::GameObject> h(go);
    raycastfire::instance->firebullet();
    ws::Transform* child = go->transform().find(c.mark ? c.mark : "-");
    EXPECT_EQ(child != nullptr, c.attached);
    if (c.mark && !c.attached) EXPECT_NE(w().find(c.mark), nullptr);
    if (child) {
      // Stood on the surface the ray met: the box's face towards the player.
      EXPECT_LT(glm::dot(child->up(), firePosition().forward()), -0.99f);
    }
    w().destroy(go);
    frames(1);
  }
}

TEST_F(ShotTest, AMissChangesNothing) {
  play(0);
  // The view (crosshair probe and shot alike) into the empty sky.
  w().find("ViewRig")->transform().setLocalEulerAngles(Vec3(-80, 0, 0));
  ws::Physics::syncTransforms();
  ws::GameObject* aim = raycastfire::aimSprite.get();
  ASSERT_NE(aim, nullptr);
  aim->getComponent<ws::Image>()->color = ws::Vec4(0.2f, 0.3f, 0.4f, 1);
  const int points = raycastfire::instance->totalhitPoints, wallet = coins(), objects = [&] {
    int n = 0;
    w().forEachObject([&](ws::GameObject*) { ++n; });
    return n;
  }();
  raycastfire::instance->firebullet();
  frames(1);
  EXPECT_EQ(raycastfire::instance->totalhitPoints, points);
  EXPECT_EQ(coins(), wallet);
  EXPECT_EQ(KillTally::totalKills(), 0);
  EXPECT_EQ(aim->getComponent<ws::Image>()->color, ws::Vec4(0.2f, 0.3f, 0.4f, 1));
  int after = 0;
  w().forEachObject([&](ws::GameObject*) { ++after; });
  EXPECT_LE(after, objects + 2);  // no mark (a spent case may land meanwhile)
}

TEST_F(ShotTest, ABulletIntoWaterEndsTheShotAtOnce) {
  play(0);
  ws::GameObject* water = target("water", 12.0f);
  water->getComponent<ws::BoxCollider>()->setTrigger(true);
  ws::GameObject* b = w().instantiate(raycastfire::instance->bullet, firePosition().position(), firePosition().rotation());
  b->getComponent<ws::PlayerBullet>()->Launch(30, nullptr, firePosition().position() + firePosition().forward() * 40.0f);
  raycastfire::PlayerCamera->getComponent<ws::Camera>()->setEnabled(false);
  gm().HUD_Canvas->setActive(false);
  w().setTimeScale(0.6f);
  seconds(0.5);  // 9 units at 30 a second, slowed: not there yet
  EXPECT_NE(bullet(), nullptr);
  seconds(0.5);
  EXPECT_EQ(bullet(), nullptr);
  EXPECT_TRUE(playerCameraOn());
  EXPECT_TRUE(shown(gm().HUD_Canvas));
  EXPECT_EQ(w().time().timeScale, 1.0f);
}

TEST_F(ShotTest, ABulletThatMeetsNothingEndsTheShotAfterSixSeconds) {
  play(0);
  ws::GameObject* b = w().instantiate(raycastfire::instance->bullet, firePosition().position(), firePosition().rotation());
  b->getComponent<ws::PlayerBullet>()->Launch(30, nullptr, firePosition().position() + Vec3(0, 500, 0));
  raycastfire::PlayerCamera->getComponent<ws::Camera>()->setEnabled(false);
  seconds(5.9);
  EXPECT_NE(bullet(), nullptr);
  seconds(0.2);
  EXPECT_EQ(bullet(), nullptr);
  EXPECT_TRUE(playerCameraOn());
}

TEST_F(ShotTest, ASecondShakeRestsWhereTheFirstHadMovedTheCamera) {
  play(0);
  ws::CameraShake2* s = ws::CameraShake2::instance.get();
  ASSERT_NE(s, nullptr);
  const Vec3 rest = s->transform().localPosition;
  ws::CameraShake2::Shake(0.15f, 0.3f);
  frames(2);
  const Vec3 moved = s->transform().localPosition;
  EXPECT_NE(moved, rest);
  ws::CameraShake2::Shake(0.15f, 0.3f);
  EXPECT_EQ(s->restPosition(), moved);
  w().setTimeScale(0);  // real time: the shake ends all the same
  seconds(0.3);
  EXPECT_FALSE(s->shaking());
  EXPECT_EQ(s->transform().localPosition, moved);
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

TEST_F(ShotTest, AGunWithNothingLeftFailsTheLevelOnce) {
  play(1);
  ws::genericShooter* g = ws::genericShooter::instance.get();
  g->currentammo = 0;
  g->ammo = 0;
  frames(2);
  EXPECT_TRUE(shown(gm().GameOver_Menu));
  // The fail sequence is asked for once, not every frame while time stands still.
  seconds(ws::GameManager::kFailStopDelay + 0.1);
  EXPECT_EQ(w().time().timeScale, 0.0f);
  frames(30);
  EXPECT_FALSE(w().hasInvokes(&gm()));
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

TEST_F(ShotTest, TheCrosshairTurnsGreenOnAnAnimalAndTheFirstLevelsFireHintShowsOnce) {
  play(0);
  ws::GamePlayController& h = hud();
  ASSERT_TRUE(h.TutFirePanel);
  h.TutFirePanel->setActive(false);
  w().find("ViewRig")->transform().setLocalEulerAngles(Vec3(-80, 0, 0));  // the empty sky
  frames(2);
  ws::Image* aim = raycastfire::aimSprite->getComponent<ws::Image>();
  EXPECT_EQ(aim->color, ws::Vec4(1, 0, 0, 1));
  ws::GameObject* duck = target("Duck", 10.0f);
  frames(1);
  EXPECT_EQ(aim->color, ws::Vec4(0, 1, 0, 1));
  EXPECT_TRUE(shown(h.TutFirePanel));
  h.TutFirePanel->setActive(false);
  w().destroy(duck);
  frames(1);
  target("Eagle", 10.0f);
  frames(1);
  EXPECT_FALSE(shown(h.TutFirePanel));
  target("wood", 5.0f);
  frames(1);
  EXPECT_EQ(aim->color, ws::Vec4(1, 0, 0, 1));
}

// Whether a point lies inside a solid box, sphere or capsule collider of the world, or under
// its terrain; names the object it is in.
bool insideSolid(ws::World& w, const Vec3& p, std::string* in) {
  bool inside = false;
  w.forEachObject([&](ws::GameObject* go) {
    if (inside || !go->activeInHierarchy()) return;
    for (ws::Collider* c : go->getComponents<ws::Collider>()) {
      if (!c->enabled() || c->isTrigger()) continue;
      const ws::Transform& t = go->transform();
      const Vec3 local = t.inverseTransformPoint(p) - c->center();  // the collider's scaled space
      const Vec3 s = glm::abs(t.lossyScale());
      bool hit = false;
      if (auto* b = dynamic_cast<ws::BoxCollider*>(c)) {
        const Vec3 h = b->size() * 0.5f;
        hit = std::abs(local.x) < h.x && std::abs(local.y) < h.y && std::abs(local.z) < h.z;
      } else if (auto* sp = dynamic_cast<ws::SphereCollider*>(c)) {
        hit = glm::length(local * s) < sp->radius() * std::max({s.x, s.y, s.z});
      } else if (auto* cap = dynamic_cast<ws::CapsuleCollider*>(c)) {
        const Vec3 q = local * s;
        const float k = std::max({s.x, s.y, s.z});
        const float half = std::max(0.0f, cap->height() * 0.5f - cap->radius()) * k;
        Vec3 axis(0);
        axis[cap->direction()] = 1;
        const float along = std::clamp(glm::dot(q, axis), -half, half);
        hit = glm::length(q - axis * along) < cap->radius() * k;
      } else if (auto* ter = dynamic_cast<ws::TerrainCollider*>(c)) {
        hit = ter->contains(p.x, p.z) && p.y < ter->heightAt(p.x, p.z);
      }
      if (hit) {
        inside = true;
        if (in) *in = go->name;
        return;
      }
    }
  });
  return inside;
}

struct Filmed {
  const char* name;
  int level;
  const char* tag;
  float distance;  // along the shot ray, at a level's typical range
};

// The final kill filmed on each kind of animal at the range it is met in the levels: the
// animal is on screen (and in front of the camera) in every frame from the camera's first to
// the hit and through the hold; no frame puts the camera inside a solid collider or under
// the ground; the camera stops short of the animal; the shot ends within the bullet's six
// seconds of game time plus the hold.
class BulletCamera : public ShotTest, public ::testing::WithParamInterface<Filmed> {
 protected:
  // Fills every row of the level's board but the hit species' last one.
  void allButOne(int level, Species hit) {
    for (const ws::catalogue::KillGoal& g : ws::ladder::kMain.entry(level)->goals)
      for (int i = 0; i < g.count - (g.species == hit ? 1 : 0); ++i) KillTally::countKill(g.species);
  }
  // The real animal, its target point on the shot ray `distance` ahead.
  ws::GameObject* realAnimal(const Filmed& f) {
    const std::string tag = f.tag;
    ws::PrefabRef prefab = tag == "Duck"    ? ws::scenes::huntingBirdTemplates()[0]
                           : tag == "Eagle" ? ws::scenes::huntingBirdTemplates()[3]
                           : tag == "Deer"  ? ws::scenes::huntingDeer()
                                            : ws::scenes::huntingBear();
    const Vec3 aim = firePosition().position() + firePosition().forward() * f.distance;
    Vec3 side = glm::cross(Vec3(0, 1, 0), firePosition().forward());
    ws::GameObject* go = w().instantiate(prefab, aim, ws::math::lookRotation(side));
    const Vec3 offset = go->transform().find("BulletTargetPos")->position() - go->transform().position();
    go->transform().setPosition(aim - offset);
    ws::Physics::syncTransforms();
    return go;
  }
  static Species speciesOf(const std::string& tag) {
    return tag == "Duck" ? Species::Duck : tag == "Eagle" ? Species::Eagle : tag == "Deer" ? Species::Deer : Species::Bear;
  }
};

TEST_P(BulletCamera, KeepsTheAnimalInViewAndTheCameraOutOfEverything) {
  const Filmed& f = GetParam();
  play(f.level);
  allButOne(f.level, speciesOf(f.tag));
  ws::GameObject* go = realAnimal(f);
  ws::Transform* target = go->transform().find("BulletTargetPos");
  const int before = KillTally::kills(speciesOf(f.tag));
  shoot();
  ws::CamMove* cam = w().findWithTag("Bullet")->getComponentInChildren<ws::CamMove>();
  ASSERT_NE(cam, nullptr);
  ws::Camera* view = cam->gameObject()->getComponent<ws::Camera>();
  ws::Handle<ws::GameObject> filming(cam->gameObject());
  const double startGame = w().time().time;
  int framesFilmed = 0;
  float nearest = 1e9f, firstSpan = 0;
  for (int i = 0; i < 60 * 12 && filming; ++i) {
    frames(1);
    if (!filming || !view->enabled()) break;
    ++framesFilmed;
    const Vec3 eye = cam->transform().position();
    const Vec3 sp = view->worldToScreenPoint(target->position());
    ASSERT_GT(sp.z, 0.0f) << "frame " << framesFilmed << ": the animal is behind the camera";
    EXPECT_TRUE(sp.x >= 0 && sp.x <= w().screenWidth && sp.y >= 0 && sp.y <= w().screenHeight)
        << "frame " << framesFilmed << ": the animal is off screen at " << sp.x << ", " << sp.y;
    std::string in;
    EXPECT_FALSE(insideSolid(w(), eye, &in)) << "frame " << framesFilmed << ": the camera is inside " << in;
    nearest = std::min(nearest, glm::length(target->position() - eye));
    if (framesFilmed == 1) firstSpan = glm::length(target->position() - eye);
  }
  EXPECT_GT(framesFilmed, 30);
  EXPECT_FALSE(filming) << "the shot never ended";
  EXPECT_EQ(KillTally::kills(speciesOf(f.tag)), before + 1);
  EXPECT_TRUE(playerCameraOn());
  // The animal grew: the camera ended far nearer than it began, but not on top of it.
  EXPECT_LT(nearest, firstSpan * 0.5f);
  EXPECT_GE(nearest, ws::CamMove::kMinStandOff - 0.1f);
  // Six seconds of game time at the most, plus the hold (at its slow time scale).
  EXPECT_LE(w().time().time - startGame,
            ws::Destroy_Bullet::kLifetime + ws::Destroy_Bullet::kImpactHold * ws::Destroy_Bullet::kImpactTimeScale + 0.1);
}

INSTANTIATE_TEST_SUITE_P(Shot, BulletCamera,
                         ::testing::Values(Filmed{"Duck", 0, "Duck", 70}, Filmed{"Eagle", 0, "Eagle", 90},
                                           Filmed{"Deer", 3, "Deer", 35}, Filmed{"Bear", 1, "Bear", 30}),
                         [](const auto& i) { return std::string(i.param.name); });

// A filmed final kill lands on the board row that counts its species: level 11 counts the
// eagles in row 1 and the ducks in row 2, and a filmed bear lands in row 2.
struct RowCase {
  const char* name;
  Filmed shot;
  int row;             // the board row of the species
  const char* shows;   // what that row shows after the kill
  int hits;            // the HUD's hits towards the goal after it (the HUD is hidden by the win)
};

class FilmedKillRow : public BulletCamera {
 protected:
  ws::Text* row(int r) { return (r == 1 ? raycastfire::instance->currentText1 : raycastfire::instance->currentText2).get(); }
};

TEST_F(FilmedKillRow, LandsOnTheRowOfItsSpecies) {
  for (const RowCase& c : {RowCase{"level 11 duck", {"", 11, "Duck", 30}, 2, "6", 12},
                           RowCase{"level 11 eagle", {"", 11, "Eagle", 30}, 1, "6", 12},
                           RowCase{"level 2 bear", {"", 1, "Bear", 30}, 2, "1", 5}}) {
    SCOPED_TRACE(c.name);
    play(c.shot.level);
    allButOne(c.shot.level, speciesOf(c.shot.tag));
    realAnimal(c.shot);
    const int before = KillTally::kills(speciesOf(c.shot.tag));
    const int points = raycastfire::instance->totalhitPoints;
    shoot();
    ASSERT_NE(bullet(), nullptr) << "not filmed; points " << points << " -> " << raycastfire::instance->totalhitPoints
                                 << " kills " << KillTally::totalKills();
    for (int i = 0; i < 60 * 12 && KillTally::kills(speciesOf(c.shot.tag)) == before; ++i) frames(1);
    ASSERT_EQ(KillTally::kills(speciesOf(c.shot.tag)), before + 1);
    ASSERT_NE(row(c.row), nullptr);
    EXPECT_EQ(row(c.row)->text, c.shows);
    // The other row was not refreshed by this kill: it still shows the count of the level's start.
    EXPECT_EQ(row(3 - c.row)->text, "0");
    ASSERT_NE(ws::TotalBirdHits::instance.get(), nullptr);
    EXPECT_EQ(ws::TotalBirdHits::instance->totalHitBirds, c.hits);
  }
}

// The HUD's goal box counts the kills that count towards the win, none past a goal's count:
// level 0 asks for 2 ducks and 2 eagles.
TEST_F(ShotTest, TheGoalBoxCountsKillsTowardsTheWinOnly) {
  play(0);
  EXPECT_EQ(text("HUD_Canvas/GoalBox/TotalBirdHits"), "0/4");
  animal<ws::BirdsMoving>(target("Duck"));
  shoot();
  frames(1);
  EXPECT_EQ(text("HUD_Canvas/GoalBox/TotalBirdHits"), "1/4");
  for (int i = 0; i < 4; ++i) KillTally::countKill(Species::Duck);
  seconds(1.0);  // the gun's next round
  animal<ws::BirdsMoving>(target("Duck", 12.0f));
  shoot();
  frames(1);
  EXPECT_EQ(KillTally::DuckkillCounter, 6);
  EXPECT_EQ(text("HUD_Canvas/GoalBox/TotalBirdHits"), "2/4");
}

// A tap during the shot skips the rest of it: the kill counts, the level is won, and the
// player is back at once, in flight or in the hold.
TEST_F(ShotTest, ATapSkipsTheRestOfTheBulletCamera) {
  for (double tapAt : {0.3, -1.0}) {  // in flight; during the hold (after arrival)
    SCOPED_TRACE(tapAt > 0 ? "in flight" : "in the hold");
    play(0);
    KillTally::reset();
    KillTally::countKill(Species::Duck);
    KillTally::countKill(Species::Eagle);
    KillTally::countKill(Species::Eagle);
    ws::GameObject* go = target("Duck", 60.0f);
    animal<ws::BirdsMoving>(go)->isCheck = false;
    shoot();
    ASSERT_NE(bullet(), nullptr);
    ws::Destroy_Bullet* shot = w().findWithTag("Bullet")->getComponent<ws::Destroy_Bullet>();
    if (tapAt > 0)
      seconds(tapAt);
    else
      for (int i = 0; i < 600 && !shot->arrived(); ++i) frames(1);
    EXPECT_EQ(shot->arrived(), tapAt < 0);
    EXPECT_EQ(KillTally::DuckkillCounter, 1) << "counted when the shot ends";
    EXPECT_FALSE(playerCameraOn());
    w().input().touchDown(0, ws::Vec2(640, 360));
    frames(3);
    w().input().touchUp(0, ws::Vec2(640, 360));
    frames(1);
    EXPECT_EQ(KillTally::DuckkillCounter, 2);
    EXPECT_EQ(bullet(), nullptr);
    EXPECT_TRUE(playerCameraOn());
    EXPECT_TRUE(ws::catalogue::isWon(0, ws::catalogue::Kills::current()));
  }
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

// The final kill with the magazine's last round and nothing in reserve: the shot in flight
// settles before the empty gun counts. A bullet that lands wins the level; one that meets
// nothing fails it once its shot has ended.
TEST_F(ShotTest, TheLastRoundsShotSettlesBeforeTheEmptyGunFailsTheLevel) {
  for (const bool lands : {true, false}) {
    SCOPED_TRACE(lands ? "the bullet lands" : "the bullet meets nothing");
    play(0);
    KillTally::countKill(Species::Duck);
    KillTally::countKill(Species::Eagle);
    KillTally::countKill(Species::Eagle);
    ws::GameObject* duck = target("Duck", 40.0f);
    animal<ws::BirdsMoving>(duck)->isCheck = false;
    ws::genericShooter* g = ws::genericShooter::instance.get();
    g->ammo = 0;
    g->currentammo = 1;
    shoot();
    ASSERT_NE(bullet(), nullptr);
    if (!lands) w().destroy(duck);
    for (int i = 0; i < 60 * 8 && bullet(); ++i) {
      frames(1);
      ASSERT_FALSE(shown(gm().GameOver_Menu)) << "failed while the shot was under way";
    }
    ASSERT_EQ(bullet(), nullptr);
    seconds(2.1);
    EXPECT_EQ(shown(gm().Levelclear_menu), lands);
    EXPECT_EQ(shown(gm().GameOver_Menu), !lands);
    EXPECT_EQ(KillTally::DuckkillCounter, lands ? 2 : 1);
    w().setTimeScale(1);
  }
}

TEST_F(ShotTest, NoShotStartsWhileTheBulletCameraFilms) {
  play(1);
  for (int i = 0; i < 4; ++i) KillTally::countKill(Species::Duck);
  ws::GameObject* duck = target("Duck", 80.0f);
  animal<ws::BirdsMoving>(duck)->isCheck = false;
  shoot();
  ASSERT_NE(bullet(), nullptr);
  ws::genericShooter& g = *ws::genericShooter::instance;
  const int left = g.currentammo;
  // Space or left Ctrl, held; then the HUD's shoot button.
  w().input().setButton("Fire1", true);
  seconds(0.5);
  w().input().setButton("Fire1", false);
  hud().Shoot();
  EXPECT_EQ(g.currentammo, left);
  ASSERT_NE(bullet(), nullptr);
  // The bullet lands (level 1 still wants its bear): the gun fires again.
  for (int i = 0; i < 60 * 8 && bullet(); ++i) frames(1);
  seconds(1.0);
  hud().Shoot();
  EXPECT_EQ(g.currentammo, left - 1);
}

}  // namespace
}  // namespace wstest
