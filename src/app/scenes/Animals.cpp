#include "app/scenes/Animals.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/scenes/HuntingGround.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/LayerTable.h"
#include "level/Ladder.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "wildlife/BearController.h"
#include "wildlife/BirdsMoving.h"
#include "wildlife/DeerController.h"
#include "wildlife/EaglesMoving.h"
#include "wildlife/EatAnimDuck.h"

namespace ws::scenes {

namespace {

constexpr float kDuckSpeed = 8.0f;
constexpr float kEagleSpeed = 10.0f;
// The inner walls: thick enough that a bird never steps through one in a frame, reaching
// from below the ground to above the highest flight.
constexpr float kWallThickness = 6.0f;
constexpr float kWallBottom = -20.0f;
constexpr float kWallTop = 200.0f;

template <class Mover>
void addFlight(GameObject& root, float speed, Vec4 featherTint) {
  Mover* m = root.addComponent<Mover>();
  m->KillSound = root.getComponent<AudioSource>();
  m->Feather = content::featherPrefab(featherTint);
  m->ParticlePos = &root.transform().find("ParticlePos")->gameObject()->transform();
  m->BulletTargetPos = &root.transform().find("BulletTargetPos")->gameObject()->transform();
  m->MoveSpeed = speed;
}

PrefabRef withBehaviour(const PrefabRef& base, std::function<void(GameObject&)> add) {
  return makePrefab(base->name, [base, add](GameObject& root) {
    base->build(root);
    add(root);
  });
}

Transform* pointOf(GameObject& root, const char* name) { return &root.transform().find(name)->gameObject()->transform(); }

// Level layouts: where the player stands, the box the level's birds fly in and the
// circuits of its ground game. Each spot stands just outside its box, on the side towards
// the middle of the ground, clear of the lake.
// clang-format off
const std::array<LevelLayout, ladder::kMain.levelCount()> kLayouts = {{
    /* 0 */ {{345, 300}, {290, 400, 330, 420}, {}},
    /* 1 */ {{151, 419}, {29, 200, 425, 487}, {{true, {{{131, 425}, {145, 439}, {129, 455}, {115, 441}}}}}},
    /* 2 */ {{254, 529}, {155, 278, 535, 655}, {}},
    /* 3 */ {{311, 457}, {249, 345, 463, 575}, {{false, {{{319, 471}, {337, 475}, {333, 495}, {315, 491}}}}, {false, {{{326, 465}, {344, 469}, {340, 489}, {322, 485}}}}}},
    /* 4 */ {{361, 488}, {310, 420, 494, 590}, {}},
    /* 5 */ {{121, 456}, {0, 115, 425, 575}, {{false, {{{95, 435}, {107, 451}, {88, 464}, {77, 448}}}}, {false, {{{100, 459}, {112, 475}, {93, 488}, {82, 472}}}}, {true, {{{120, 471}, {132, 488}, {113, 501}, {102, 484}}}}}},
    /* 6 */ {{139, 31}, {0, 205, -60, 25}, {}},
    /* 7 */ {{464, 379}, {470, 565, 355, 475}, {{true, {{{463, 407}, {474, 391}, {493, 403}, {482, 420}}}}, {true, {{{479, 384}, {490, 368}, {509, 381}, {498, 397}}}}}},
    /* 8 */ {{106, 251}, {0, 100, 125, 355}, {}},
    /* 9 */ {{474, 32}, {480, 645, -60, 125}, {{false, {{{502, 40}, {518, 52}, {506, 68}, {490, 56}}}}, {false, {{{488, 8}, {504, 20}, {492, 36}, {476, 24}}}}}},
    /* 10 */ {{286, 335}, {210, 280, 310, 410}, {{true, {{{265, 336}, {275, 353}, {256, 365}, {245, 348}}}}}},
    /* 11 */ {{96, 347}, {0, 90, 290, 445}, {}},
    /* 12 */ {{283, 341}, {217, 277, 310, 420}, {{false, {{{262, 343}, {273, 360}, {254, 372}, {243, 356}}}}}},
    /* 13 */ {{433, 489}, {400, 525, 495, 610}, {{false, {{{432, 510}, {450, 502}, {460, 522}, {441, 531}}}}}},
    /* 14 */ {{151, 480}, {20, 145, 415, 545}, {}},
    /* 15 */ {{534, 305}, {540, 690, 205, 405}, {}},
    /* 16 */ {{240, 128}, {200, 281, 160, 220}, {}},  // back from the box: the first ducks come in near its south side
    /* 17 */ {{443, 444}, {425, 536, 450, 547}, {}},
    /* 18 */ {{304, 597}, {310, 480, 505, 690}, {}},
    /* 19 */ {{139, 31}, {0, 205, -60, 25}, {}},

}};
// clang-format on

const LevelLayout kNone{{345, 300}, kArea, {}};

void wall(World& w, GameObject* parent, const std::string& name, Vec3 centre, Vec3 size) {
  GameObject* go = w.createObject(name, &parent->transform());
  go->tag = "Wall";
  go->layer = content::layers::kWall;
  go->transform().setPosition(centre);
  go->addComponent<BoxCollider>(size)->setTrigger(true);
}

void flightWalls(World& w, GameObject* parent, const FlightBox& b) {
  GameObject* walls = w.createObject("FlightWalls", &parent->transform());
  const float t = kWallThickness, h = kWallTop - kWallBottom, cy = kWallBottom + h * 0.5f;
  const float lenX = b.x1 - b.x0 + 2 * t, lenZ = b.z1 - b.z0;
  // The x walls run the full length, the z walls only between them, so no corner holds two
  // walls at once (a bird entering both would turn twice and fly on).
  // A side on the edge of the ground has the ground's own wall there; a second one beside it
  // could be entered on the same step and cancel the turn.
  if (b.x0 > kArea.x0) wall(w, walls, "Wall_West", Vec3(b.x0 - t * 0.5f, cy, (b.z0 + b.z1) * 0.5f), Vec3(t, h, lenZ));
  if (b.x1 < kArea.x1) wall(w, walls, "Wall_East", Vec3(b.x1 + t * 0.5f, cy, (b.z0 + b.z1) * 0.5f), Vec3(t, h, lenZ));
  if (b.z0 > kArea.z0) wall(w, walls, "Wall_South", Vec3((b.x0 + b.x1) * 0.5f, cy, b.z0 - t * 0.5f), Vec3(lenX, h, t));
  if (b.z1 < kArea.z1) wall(w, walls, "Wall_North", Vec3((b.x0 + b.x1) * 0.5f, cy, b.z1 + t * 0.5f), Vec3(lenX, h, t));
}

float groundAt(float x, float z) { return content::cache::huntingGround().heightAt(x, z); }

template <class Walker>
void placeWalker(World& w, GameObject* parent, const PrefabRef& prefab, const GroundWalker& g) {
  auto at = [](Vec2 p) { return Vec3(p.x, groundAt(p.x, p.y), p.y); };
  Vec3 start = at(g.waypoints[0]);
  Vec3 next = at(g.waypoints[1]);
  Vec3 flat = next - start;
  flat.y = 0;
  GameObject* go = w.instantiate(prefab, start, math::lookRotation(flat), &parent->transform());
  Walker* c = go->getComponent<Walker>();
  c->target1 = at(g.waypoints[0]);
  c->target2 = at(g.waypoints[1]);
  c->target3 = at(g.waypoints[2]);
  c->target4 = at(g.waypoints[3]);
}

// The first level's own birds, in front of the stand: three ducks low, three eagles above.
void firstLevelBirds(World& w, GameObject* parent) {
  std::vector<PrefabRef> t = huntingBirdTemplates();
  struct Bird {
    int templ;
    Vec3 at;
    float turn;
  };
  const Bird birds[] = {
      {0, {315, 24, 360}, 90},  {1, {370, 28, 380}, -90}, {2, {335, 22, 395}, 70},
      {3, {300, 38, 370}, 100}, {3, {385, 42, 350}, -80}, {3, {350, 45, 400}, 110},
  };
  for (const Bird& b : birds) w.instantiate(t[size_t(b.templ)], b.at, math::euler(0, b.turn, 0), &parent->transform());
  // A duck grazing on the grass by the stand: scenery that eats.
  const Vec2 graze(352, 332);
  GameObject* eater = w.instantiate(content::groundDuckPrefab(), Vec3(graze.x, groundAt(graze.x, graze.y), graze.y),
                                    math::euler(0, 200, 0), &parent->transform());
  eater->addComponent<EatAnimDuck>()->anim = eater->getComponent<Animator>();
}

}  // namespace

std::vector<PrefabRef> huntingBirdTemplates() {
  static const std::vector<PrefabRef> templates = [] {
    std::vector<PrefabRef> base = content::birdSpawnTemplates();
    std::vector<PrefabRef> out;
    const Vec4 tints[3] = {{0.45f, 0.4f, 0.3f, 1}, {0.55f, 0.42f, 0.3f, 1}, {0.95f, 0.95f, 0.95f, 1}};
    for (int i = 0; i < 3; ++i) {
      Vec4 tint = tints[i];
      out.push_back(withBehaviour(base[size_t(i)], [tint](GameObject& root) { addFlight<BirdsMoving>(root, kDuckSpeed, tint); }));
    }
    out.push_back(withBehaviour(
        base[3], [](GameObject& root) { addFlight<EaglesMoving>(root, kEagleSpeed, Vec4(0.35f, 0.25f, 0.15f, 1)); }));
    return out;
  }();
  return templates;
}

std::vector<PrefabRef> winterDuckTemplates() {
  static const std::vector<PrefabRef> templates = [] {
    using content::DuckVariant;
    const DuckVariant variants[3] = {DuckVariant::Mallard, DuckVariant::Brown, DuckVariant::White};
    const Vec4 tints[3] = {{0.45f, 0.4f, 0.3f, 1}, {0.55f, 0.42f, 0.3f, 1}, {0.95f, 0.95f, 0.95f, 1}};
    std::vector<PrefabRef> out;
    for (int i = 0; i < 3; ++i) {
      Vec4 tint = tints[i];
      out.push_back(withBehaviour(content::duckPrefab(variants[i], "Bird"),
                                  [tint](GameObject& root) { addFlight<BirdsMoving>(root, kDuckSpeed, tint); }));
    }
    return out;
  }();
  return templates;
}

int winterPen(int level) {
  // Levels 20-24 send their flocks where levels 8, 9, 11, 13 and 15 do.
  constexpr int kLater[] = {8, 9, 11, 13, 15};
  if (level >= 0 && level < 20) return level;
  if (level >= 20 && level < 25) return kLater[level - 20];
  return -1;
}

PrefabRef winterLevelObject(int entry) {
  // Entry 21 is never placed: levels 21 and 22 both place entry 22, which pens both flocks.
  if (winterPen(entry) < 0 || entry == 21) return nullptr;
  return makePrefab("WinterLevel " + std::to_string(entry + 1), [entry](GameObject& root) {
    World& w = root.world();
    flightWalls(w, &root, kLayouts[size_t(winterPen(entry))].box);
    if (entry == 22) flightWalls(w, &root, kLayouts[size_t(winterPen(21))].box);
    if (entry != 0) return;
    // The first winter level's own ducks, in front of the stand.
    const std::vector<PrefabRef> t = winterDuckTemplates();
    const struct {
      int templ;
      Vec3 at;
      float turn;
    } ducks[] = {{0, {320, 26, 365}, 90}, {1, {365, 30, 385}, -90}, {2, {340, 24, 400}, 70}};
    for (const auto& d : ducks) w.instantiate(t[size_t(d.templ)], d.at, math::euler(0, d.turn, 0), &root.transform());
  });
}

PrefabRef huntingDeer() {
  static const PrefabRef prefab = withBehaviour(content::deerPrefab(), [](GameObject& root) {
    DeerController* d = root.addComponent<DeerController>();
    for (CapsuleCollider* c : root.getComponents<CapsuleCollider>()) d->colliders.push_back(c);
    d->BulletTargetPos = pointOf(root, "BulletTargetPos");
  });
  return prefab;
}

PrefabRef huntingBear() {
  static const PrefabRef prefab = withBehaviour(content::bearPrefab(), [](GameObject& root) {
    BearController* b = root.addComponent<BearController>();
    b->colliders = root.getComponent<CapsuleCollider>();
    b->BulletTargetPos = pointOf(root, "BulletTargetPos");
  });
  return prefab;
}

const LevelLayout& levelLayout(int level) { return level >= 0 && level < int(kLayouts.size()) ? kLayouts[size_t(level)] : kNone; }

PrefabRef levelObject(int level) {
  if (level < 0 || level >= int(kLayouts.size())) return nullptr;
  return makePrefab("Level " + std::to_string(level + 1), [level](GameObject& root) {
    World& w = root.world();
    const LevelLayout& l = kLayouts[size_t(level)];
    flightWalls(w, &root, l.box);
    for (const GroundWalker& g : l.walkers) {
      if (g.bear)
        placeWalker<BearController>(w, &root, huntingBear(), g);
      else
        placeWalker<DeerController>(w, &root, huntingDeer(), g);
    }
    if (level == 0) firstLevelBirds(w, &root);
  });
}

Vec3 levelPlayerPosition(int level) {
  if (level == 0) return playerStandPosition();
  const LevelLayout& l = levelLayout(level);
  return Vec3(l.player.x, groundAt(l.player.x, l.player.y), l.player.y);
}

Vec3 levelPlayerRotation(int level) {
  const LevelLayout& l = levelLayout(level);
  const FlightBox& b = l.box;
  float yaw = std::atan2((b.x0 + b.x1) * 0.5f - l.player.x, (b.z0 + b.z1) * 0.5f - l.player.y);
  return Vec3(0, yaw * 180.0f / 3.14159265f, 0);
}

}  // namespace ws::scenes
