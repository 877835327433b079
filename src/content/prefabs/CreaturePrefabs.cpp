/*
 * Builds the prefabs for ducks, the eagle, the deer, the bear and the menu bird, with their
 * animation clips made in code. Each prefab's builder calls buildBody, which creates one object
 * per model part, attaches the meshes and adds a ClipPlayer holding the clips from clipsOf; the
 * builder then adds colliders and whatever sound, outline, animator or rigidbody that animal
 * needs. Clips find parts by path, so rigOf and buildBody must agree on the hierarchy under
 * "Model". Clips and merged bird meshes are made once per creature and shared, each store behind
 * its own mutex.
 */
#include "content/prefabs/CreaturePrefabs.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "content/Geometry.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/LayerTable.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace ws::content {

namespace {

using cache::Creature;

// Paths and rest poses of a creature's parts under its root.
struct Rig {
  // Points into the content cache, which keeps its models for the life of the process. paths and
  // rest run parallel to model->parts.
  const CreatureModel* model = nullptr;
  std::vector<std::string> paths;  // "Model/Body/Head"
  std::vector<Vec3> rest;          // local position of each part
  int index(const std::string& part) const {
    for (size_t i = 0; i < model->parts.size(); ++i)
      if (model->parts[i].name == part) return int(i);
    return -1;
  }
};

Rig rigOf(Creature c) {
  Rig r;
  r.model = &cache::creature(c);
  const auto& parts = r.model->parts;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string path = parts[i].name;
    // Climbs from the part to the top, putting each parent's name in front: Head with parent Body
    // becomes "Body/Head", and Body's empty parent ends the loop. A parent missing from the model
    // also ends it.
    for (std::string p = parts[i].parent; !p.empty();) {
      path = p + "/" + path;
      const PartMesh* pm = r.model->part(p);
      p = pm ? pm->parent : "";
    }
    r.paths.push_back("Model/" + path);
    r.rest.push_back(r.model->localPivot(i));
  }
  return r;
}

// Builds one clip; parts it does not animate are held at their rest pose, so switching clips
// never leaves a leg where the last clip put it.
class ClipMaker {
 public:
  // Keeps a reference to the rig, which must outlive the maker. The calls chain, and done() comes
  // last and once, since it moves the clip out.
  ClipMaker(const Rig& rig, std::string name, float length, bool loop) : rig_(rig) {
    clip_.name = std::move(name);
    clip_.length = length;
    clip_.loop = loop;
  }
  // Keys of a part's rotation (local Euler degrees).
  ClipMaker& rot(const std::string& part, std::vector<AnimKey> keys) {
    return track(part, AnimTrack::Property::Rotation, std::move(keys), false);
  }
  // Keys of a part's position, as offsets from its rest position.
  ClipMaker& move(const std::string& part, std::vector<AnimKey> keys) {
    return track(part, AnimTrack::Property::Position, std::move(keys), true);
  }
  // A swing of `cycles` periods over the clip: base + amp at the start, base - amp half a
  // period later and so on; keys sit on the extremes, which the eased keys turn into a
  // sine-like motion.
  ClipMaker& swing(const std::string& part, Vec3 amp, Vec3 base = Vec3(0), int cycles = 1) {
    std::vector<AnimKey> keys;
    // One key more than there are half periods, so the last equals the first and a looping clip
    // closes without a jump. With amp 12, base 58, 2 cycles and 0.9 s the keys are 70, 46, 70, 46,
    // 70 at steps of 0.225 s. cycles must be at least 1, as it divides.
    for (int i = 0; i <= cycles * 2; ++i)
      keys.push_back({clip_.length * float(i) / float(cycles * 2), base + (i % 2 ? -amp : amp)});
    return rot(part, std::move(keys));
  }
  // The same key pattern as swing, but on position and centred on the rest position.
  ClipMaker& bob(const std::string& part, Vec3 amp, int cycles = 1) {
    std::vector<AnimKey> keys;
    for (int i = 0; i <= cycles * 2; ++i) keys.push_back({clip_.length * float(i) / float(cycles * 2), i % 2 ? -amp : amp});
    return move(part, std::move(keys));
  }
  AnimClipRef done() {
    // Rotation and position are checked separately, so a part that only turns still gets a key for
    // its place. A single key at time 0 is enough to hold a value for the whole clip.
    for (size_t i = 0; i < rig_.paths.size(); ++i) {
      if (!rotated_.count(i)) clip_.tracks.push_back({rig_.paths[i], AnimTrack::Property::Rotation, {{0, Vec3(0)}}});
      if (!moved_.count(i)) clip_.tracks.push_back({rig_.paths[i], AnimTrack::Property::Position, {{0, rig_.rest[i]}}});
    }
    return std::make_shared<const AnimClip>(std::move(clip_));
  }

 private:
  ClipMaker& track(const std::string& part, AnimTrack::Property p, std::vector<AnimKey> keys, bool offset) {
    int i = rig_.index(part);
    // A part the model lacks is skipped without an error. The flying birds depend on this: the
    // cache has merged Head and Tail into Body, so their tracks drop out and those shapes move
    // with the body. A misspelt name vanishes in the same way.
    if (i < 0) return *this;
    // Position keys arrive as offsets and are stored as full local positions; rotations need no
    // such step because the rest rotation is zero.
    if (offset)
      for (auto& k : keys) k.value += rig_.rest[size_t(i)];
    (p == AnimTrack::Property::Rotation ? rotated_ : moved_).insert(size_t(i));
    clip_.tracks.push_back({rig_.paths[size_t(i)], p, std::move(keys)});
    return *this;
  }
  const Rig& rig_;
  AnimClip clip_;
  std::set<size_t> rotated_, moved_;
};

// Turns the keys for one wing into the mirrored keys for the other; the times stay as they are.
std::vector<AnimKey> neg(std::vector<AnimKey> k) {
  for (auto& x : k) x.value = -x.value;
  return k;
}

// ---- clips per creature ----------------------------------------------------------------

std::vector<AnimClipRef> flyingClips(Creature c) {
  const Rig rig = rigOf(c);
  const bool eagle = c == Creature::Eagle;
  // The eagle beats slowly with a smaller swing, the ducks fast and wide. A duck's right wing goes
  // between 12 + 42 = 54 and 12 - 42 = -30 degrees, the eagle's between 32 and -20, and the left
  // wing has both signs flipped.
  const float beat = eagle ? 1.1f : 0.42f;
  const float wing = eagle ? 26.0f : 42.0f;
  ClipMaker fly(rig, "fly", beat, true);
  fly.swing("WingR", Vec3(0, 0, wing), Vec3(0, 0, eagle ? 6.0f : 12.0f))
      .swing("WingL", Vec3(0, 0, -wing), Vec3(0, 0, eagle ? -6.0f : -12.0f))
      .bob("Body", Vec3(0, -0.03f, 0))
      .swing("Body", Vec3(-3, 0, 0))
      .swing("Head", Vec3(4, 0, 0), Vec3(0), 1);
  if (eagle) fly.swing("Tail", Vec3(5, 0, 0));

  // Played once: the wings flap limply while the body pitches to 75 degrees and makes one full
  // roll. All of the tumbling is in this clip, as the bird's rigidbody has its rotation frozen.
  ClipMaker die(rig, "die", 1.2f, false);
  const std::vector<AnimKey> limp{{0, {0, 0, 20}},     {0.15f, {0, 0, 75}}, {0.3f, {0, 0, 35}},
                                  {0.45f, {0, 0, 80}}, {0.7f, {0, 0, 50}},  {1.2f, {0, 0, 70}}};
  die.rot("WingR", limp)
      .rot("WingL", neg(limp))
      .rot("Body", {{0, {0, 0, 0}}, {0.4f, {35, 0, 120}}, {0.8f, {60, 0, 250}}, {1.2f, {75, 0, 360}}})
      .rot("Head", {{0, {0, 0, 0}}, {0.5f, {45, 0, 0}}, {1.2f, {40, 0, 0}}});
  if (eagle) die.rot("Tail", {{0, {0, 0, 0}}, {0.6f, {-30, 0, 0}}, {1.2f, {-20, 0, 0}}});
  return {fly.done(), die.done()};
}

std::vector<AnimClipRef> groundDuckClips() {
  const Rig rig = rigOf(Creature::GroundDuck);
  ClipMaker idle(rig, "idle", 2.4f, true);
  idle.rot("Head", {{0, {0, 0, 0}}, {0.6f, {-6, 18, 0}}, {1.2f, {0, 0, 0}}, {1.8f, {-4, -20, 0}}, {2.4f, {0, 0, 0}}})
      .swing("WingR", Vec3(0, 0, 2))
      .swing("WingL", Vec3(0, 0, -2));
  ClipMaker eat(rig, "eat", 0.9f, true);
  // Two pecks per loop, with the head between 46 and 70 degrees, while the single key keeps the
  // body tipped forward by 10.
  eat.swing("Head", Vec3(12, 0, 0), Vec3(58, 0, 0), 2).rot("Body", {{0, {10, 0, 0}}});
  return {idle.done(), eat.done()};
}

std::vector<AnimClipRef> deerClips() {
  const Rig rig = rigOf(Creature::Deer);
  ClipMaker walk(rig, "walk", 1.0f, true);
  // LegFL swings with LegBR, and LegFR with LegBL half a period later because of the negative
  // amplitude. Head and body run two cycles to the legs' one, so they move once for each pair's
  // step.
  walk.swing("LegFL", Vec3(24, 0, 0))
      .swing("LegBR", Vec3(24, 0, 0))
      .swing("LegFR", Vec3(-24, 0, 0))
      .swing("LegBL", Vec3(-24, 0, 0))
      .swing("Head", Vec3(4, 0, 0), Vec3(0), 2)
      .bob("Body", Vec3(0, 0.025f, 0), 2);
  ClipMaker idle(rig, "idle", 3.2f, true);
  idle.rot("Head", {{0, {0, 0, 0}}, {0.8f, {-6, 22, 0}}, {1.6f, {0, 0, 0}}, {2.4f, {-4, -18, 0}}, {3.2f, {0, 0, 0}}})
      .bob("Body", Vec3(0, 0.01f, 0), 2);
  ClipMaker eat(rig, "eat", 2.0f, true);
  eat.rot("Head",
          {{0, {0, 0, 0}}, {0.4f, {72, 0, 0}}, {0.8f, {64, 4, 0}}, {1.2f, {74, -4, 0}}, {1.6f, {66, 0, 0}}, {2.0f, {0, 0, 0}}})
      .rot("LegFL", {{0, {-4, 0, 0}}})
      .rot("LegFR", {{0, {-4, 0, 0}}});
  ClipMaker die(rig, "die", 1.4f, false);
  // The offset that brings Body down to 0.32 above its parent's origin: from a rest height of 1.0
  // it is -0.68. It is in model units, before the prefab's scale. The index is used unchecked, so
  // the model must have a Body part.
  const float drop = -(rig.rest[size_t(rig.index("Body"))].y - 0.32f);
  // The fall gathers speed: after 0.4 s the body has rolled 25 degrees and sunk a fifth of the
  // way, and by 1.0 s it is almost on its side and fully down. The roll and the drop share their
  // key times so the two stay together.
  die.rot("Body", {{0, {0, 0, 0}}, {0.4f, {0, 0, 25}}, {1.0f, {0, 0, 86}}, {1.4f, {0, 0, 90}}})
      .move("Body", {{0, {0, 0, 0}}, {0.4f, {0, drop * 0.2f, 0}}, {1.0f, {0, drop, 0}}, {1.4f, {0, drop, 0}}})
      .rot("Head", {{0, {0, 0, 0}}, {0.8f, {25, 0, -20}}, {1.4f, {15, 0, -35}}})
      .rot("LegFL", {{0, {0, 0, 0}}, {1.0f, {35, 0, 0}}})
      .rot("LegFR", {{0, {0, 0, 0}}, {1.0f, {25, 0, 0}}})
      .rot("LegBL", {{0, {0, 0, 0}}, {1.0f, {-30, 0, 0}}})
      .rot("LegBR", {{0, {0, 0, 0}}, {1.0f, {-20, 0, 0}}});
  return {walk.done(), idle.done(), eat.done(), die.done()};
}

std::vector<AnimClipRef> bearClips() {
  const Rig rig = rigOf(Creature::Bear);
  ClipMaker walk(rig, "walk", 1.3f, true);
  walk.swing("LegFL", Vec3(20, 0, 0))
      .swing("LegBR", Vec3(20, 0, 0))
      .swing("LegFR", Vec3(-20, 0, 0))
      .swing("LegBL", Vec3(-20, 0, 0))
      .swing("Head", Vec3(0, 6, 0))
      .swing("Body", Vec3(0, 0, 2))
      .bob("Body", Vec3(0, 0.03f, 0), 2);
  ClipMaker idle(rig, "idle4Legs", 3.0f, true);
  idle.rot("Head", {{0, {0, 0, 0}}, {0.9f, {6, 14, 0}}, {1.5f, {0, 0, 0}}, {2.3f, {4, -12, 0}}, {3.0f, {0, 0, 0}}})
      .bob("Body", Vec3(0, 0.015f, 0), 2);
  // The clip loops, so the tracks start and end at zero. The jaw opens just after the head lifts
  // and shuts at 2.1 s, before the head is back down.
  ClipMaker roar(rig, "4LegsRoar", 2.5f, true);
  roar.rot("Head", {{0, {0, 0, 0}},
                    {0.5f, {-28, 0, 0}},
                    {1.0f, {-24, 6, 0}},
                    {1.5f, {-28, -6, 0}},
                    {2.0f, {-20, 0, 0}},
                    {2.5f, {0, 0, 0}}})
      .rot("Jaw",
           {{0, {0, 0, 0}}, {0.6f, {38, 0, 0}}, {0.9f, {30, 0, 0}}, {1.2f, {40, 0, 0}}, {1.6f, {32, 0, 0}}, {2.1f, {0, 0, 0}}})
      .rot("Body", {{0, {0, 0, 0}}, {0.5f, {-6, 0, 0}}, {2.0f, {-5, 0, 0}}, {2.5f, {0, 0, 0}}})
      .rot("LegFL", {{0, {0, 0, 0}}, {0.5f, {-10, 0, 0}}, {2.0f, {-10, 0, 0}}, {2.5f, {0, 0, 0}}})
      .rot("LegFR", {{0, {0, 0, 0}}, {0.5f, {-10, 0, 0}}, {2.0f, {-10, 0, 0}}, {2.5f, {0, 0, 0}}});
  ClipMaker die(rig, "4LegsDeath", 1.6f, false);
  // As for the deer, but the body comes to rest at 0.5, the bear being thicker when it lies on its
  // side.
  const float drop = -(rig.rest[size_t(rig.index("Body"))].y - 0.5f);
  die.rot("Body", {{0, {0, 0, 0}}, {0.5f, {0, 0, 20}}, {1.2f, {0, 0, 84}}, {1.6f, {0, 0, 90}}})
      .move("Body", {{0, {0, 0, 0}}, {0.5f, {0, drop * 0.2f, 0}}, {1.2f, {0, drop, 0}}, {1.6f, {0, drop, 0}}})
      .rot("Head", {{0, {0, 0, 0}}, {1.0f, {20, 0, -25}}, {1.6f, {15, 0, -30}}})
      .rot("Jaw", {{0, {0, 0, 0}}, {0.4f, {30, 0, 0}}, {1.6f, {12, 0, 0}}})
      .rot("LegFL", {{0, {0, 0, 0}}, {1.2f, {30, 0, 0}}})
      .rot("LegBR", {{0, {0, 0, 0}}, {1.2f, {-25, 0, 0}}});
  return {walk.done(), idle.done(), roar.done(), die.done()};
}

// The clips are shared by all objects of a creature. The mutex stays held while the clips are
// built, and building them takes the cache's mutex inside it; the cache never calls back here, so
// the order of the two locks cannot turn round.
const std::vector<AnimClipRef>& clipsOf(Creature c) {
  static std::map<Creature, std::vector<AnimClipRef>> made;
  static std::mutex m;
  std::lock_guard<std::mutex> g(m);
  auto it = made.find(c);
  if (it != made.end()) return it->second;
  std::vector<AnimClipRef> clips;
  switch (c) {
    case Creature::GroundDuck:
      clips = groundDuckClips();
      break;
    case Creature::Deer:
      clips = deerClips();
      break;
    case Creature::Bear:
      clips = bearClips();
      break;
    // The three duck colours and the eagle all come through here.
    default:
      clips = flyingClips(c);
      break;
  }
  return made.emplace(c, std::move(clips)).first->second;
}

// ---- building ----------------------------------------------------------------------------

GameObject* child(GameObject& parent, const std::string& name) { return parent.world().createObject(name, &parent.transform()); }

// A flying bird's body with its wings in one mesh, in the hull's space at rest: part 0 the
// body, then each part hung on the body (the wings) in model order.
MeshPtr flyingBirdMesh(Creature c) {
  static std::mutex lock;
  static std::map<Creature, MeshPtr> made;
  std::lock_guard<std::mutex> hold(lock);
  if (auto it = made.find(c); it != made.end()) return it->second;
  const CreatureModel& m = cache::creature(c);
  MeshData merged;
  uint8_t part = 0;
  for (size_t i = 0; i < m.parts.size(); ++i) {
    const bool body = m.parts[i].name == "Body";
    if (!body && m.parts[i].parent != "Body") continue;
    // Hull sits at the body's own origin, so the body needs no shift, and a wing is shifted by its
    // pivot relative to the body.
    const glm::mat4 at = body ? glm::mat4(1.0f) : glm::translate(glm::mat4(1.0f), m.localPivot(i));
    merged.append(*cache::partMesh(c, i), at);
    // resize fills only the vertices just appended with this part's number. If the body has 500
    // vertices and the first wing 200, entries 0 to 499 are 0 and 500 to 699 are 1. The numbers
    // must follow the order of the addPart calls in buildBody.
    merged.parts.resize(merged.positions.size(), part++);
  }
  merged.name = std::string(cache::partMesh(c, 0)->name) + "_Merged";
  return made.emplace(c, std::make_shared<const MeshData>(std::move(merged))).first->second;
}

// The flying bird for far away: its hull merged to cubes of a twelfth of its middle side,
// two fifths of the triangles, which a bird under kFarBirdPixels is too small to show.
constexpr float kFarBirdPixels = 72.0f;
MeshPtr farBirdMesh(Creature c) {
  static std::mutex lock;
  static std::map<Creature, MeshPtr> made;
  // Fetched before this function's own lock is taken, so the two mesh locks are never held
  // together.
  MeshPtr near = flyingBirdMesh(c);
  std::lock_guard<std::mutex> hold(lock);
  if (auto it = made.find(c); it != made.end()) return it->second;
  // The three sides are sorted by length, so size[1] is the middle one whichever axis it lies on.
  // Sides of 0.3, 0.6 and 1.8 give cubes of 0.05.
  glm::vec3 size = near->boundsMax() - near->boundsMin();
  std::sort(&size[0], &size[0] + 3);  // the middle side: a wingspan would make an eagle a blob
  MeshData far = clusterVertices(*near, size[1] / 12.0f);
  return made.emplace(c, std::make_shared<const MeshData>(std::move(far))).first->second;
}

// The model's parts as child objects of "Model", the two named points, the clip player.
// With `hull`, the body's mesh sits on a child "Hull" of the Body part, which carries the
// outline (so the beating wings, its siblings, are drawn once each).
void buildBody(GameObject& root, Creature c, float scale, int layer, bool hull = false) {
  const CreatureModel& m = cache::creature(c);
  GameObject* model = child(root, "Model");
  model->layer = layer;
  // The scale sits on Model alone, so the clips' position keys stay in model units and the same
  // clips serve any size.
  model->transform().localScale = Vec3(scale);
  std::map<std::string, GameObject*> made;
  for (size_t i = 0; i < m.parts.size(); ++i) {
    const PartMesh& p = m.parts[i];
    // Looks up a parent that has already been made, so the model must list parents before their
    // children, and part names must be unique.
    GameObject* parent = p.parent.empty() ? model : made[p.parent];
    GameObject* go = child(*parent, p.name);
    go->layer = layer;
    go->transform().localPosition = m.localPivot(i);
    if (hull && p.name == "Body") {
      GameObject* h = child(*go, "Hull");
      h->layer = layer;
      h->addComponent<MeshRenderer>(flyingBirdMesh(c), cache::creatures());
    } else if (!(hull && p.parent == "Body")) {
      go->addComponent<MeshRenderer>(cache::partMesh(c, i), cache::creatures());
    }
    made[p.name] = go;
  }
  if (hull) {
    // One draw a bird: the hull's mesh carries the wings, which follow their own parts.
    MeshRenderer* r = made["Body"]->transform().find("Hull")->gameObject()->getComponent<MeshRenderer>();
    r->farMesh = farBirdMesh(c);
    r->farBelowPixels = kFarBirdPixels;
    // Part 0 is the hull itself, then come the children of Body in model order, the same order in
    // which flyingBirdMesh numbered the vertices. If the two orders differed, vertices would
    // follow the wrong wing.
    r->addPart(&r->transform());
    for (size_t i = 0; i < m.parts.size(); ++i)
      if (m.parts[i].parent == "Body") r->addPart(&made[m.parts[i].name]->transform());
  }
  // Both points hang on the root, outside Model, so the scale has to be applied here. They also
  // stay put when a clip moves the body.
  child(root, "BulletTargetPos")->transform().localPosition = m.bulletTargetPos * scale;
  child(root, "ParticlePos")->transform().localPosition = m.particlePos * scale;

  ClipPlayer* player = root.addComponent<ClipPlayer>();
  for (const AnimClipRef& clip : clipsOf(c)) player->addClip(clip);
  root.layer = layer;
}

void addKillSound(GameObject& root, const char* clip) {
  AudioSource* s = root.addComponent<AudioSource>();
  s->clip = AudioClips::get(clip);
  s->volume = 0.9f;
}

void addOutline(GameObject& go) {
  Outline* o = go.addComponent<Outline>();
  o->color = Vec4(1.0f, 0.9f, 0.25f, 1.0f);
  o->width = 2.0f;
}

// A capsule round the model's body box, along the animal's length.
CapsuleCollider* bodyCapsule(GameObject& root, const CreatureModel& m, float scale, float grow) {
  const Vec3 size = m.colliderSize * scale;
  // The radius covers the larger of width and height. The length is kept just above twice the
  // radius so the capsule keeps a straight part: a box of 0.4 by 0.5 by 0.5 grown by 1.4 has
  // radius 0.35 and length 0.71 instead of 0.7.
  const float radius = 0.5f * std::max(size.x, size.y) * grow;
  const float height = std::max(size.z * grow, radius * 2.0f + 0.01f);
  return root.addComponent<CapsuleCollider>(radius, height, 2, m.colliderCentre * scale);
}

void buildFlyingBird(GameObject& root, Creature c, const std::string& tag, const char* sound) {
  layers::define();
  const CreatureModel& m = cache::creature(c);
  root.tag = tag;
  // Must run before the next line, because it is what adds the ClipPlayer.
  buildBody(root, c, kBirdScale, layers::kBird, true);
  ClipPlayer* player = root.getComponent<ClipPlayer>();
  player->defaultClip = "fly";
  Animator* anim = root.addComponent<Animator>();
  // The clip names must match those from flyingClips. Setting Die to true leads to the Die state,
  // and no transition leads back out.
  anim->states = {{"Fly", "fly"}, {"Die", "die"}};
  anim->transitions = {{"", "Die", "Die", true}};
  anim->entryState = "Fly";
  // The wings span far wider than the body: the hit volume is the body, grown a little
  // so a shot at a bird far off is fair.
  bodyCapsule(root, m, kBirdScale, c == Creature::Eagle ? 1.6f : 1.4f);
  // The bird hangs in the air without gravity and drag slows it down. With rotation frozen, a
  // collision cannot turn the root, so only the clips tilt the bird.
  Rigidbody* rb = root.addComponent<Rigidbody>(1.0f);
  rb->setUseGravity(false);
  rb->setDrag(0.4f);
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  addKillSound(root, sound);
  // The path repeats the names given in buildBody and the result is used unchecked, so a renamed
  // Hull breaks this line.
  addOutline(*root.transform().find("Model/Body/Hull")->gameObject());
}

// The ground animals have no Animator or Rigidbody here: the idle clip starts by itself, and the
// other clips wait in the player under their names.
void buildGroundAnimal(GameObject& root, Creature c, const std::string& tag, const char* sound, const char* idle) {
  layers::define();
  const CreatureModel& m = cache::creature(c);
  root.tag = tag;
  buildBody(root, c, kGroundGameScale, layers::kCharacters);
  ClipPlayer* player = root.getComponent<ClipPlayer>();
  player->defaultClip = idle;
  player->playAutomatically = true;
  bodyCapsule(root, m, kGroundGameScale, 1.05f);
  if (c == Creature::Deer) {
    // Neck and head upright over the chest.
    const Vec3 hc = m.headColliderCentre * kGroundGameScale;
    const Vec3 hs = m.headColliderSize * kGroundGameScale;
    const float r = 0.5f * std::max(hs.x, hs.z);
    // A second, upright capsule on the root, again kept longer than twice its radius. It is placed
    // from the model's rest pose, so it does not follow the head when the deer bends to eat.
    root.addComponent<CapsuleCollider>(r, std::max(hs.y, 2 * r + 0.01f), 1, hc);
  }
  addKillSound(root, sound);
  addOutline(root);
}

}  // namespace

PrefabRef duckPrefab(DuckVariant variant, const std::string& tag) {
  const Creature c = variant == DuckVariant::Brown   ? Creature::DuckBrown
                     : variant == DuckVariant::White ? Creature::DuckWhite
                                                     : Creature::DuckMallard;
  // The name has to match the entry in creatureClipTable. The builder captures the creature and
  // the tag by value, so it does not depend on the caller's string.
  return makePrefab(std::string("Duck_") + duckVariantName(variant),
                    [c, tag](GameObject& root) { buildFlyingBird(root, c, tag, "duck_quack"); });
}

PrefabRef eaglePrefab() {
  return makePrefab("Eagle", [](GameObject& root) { buildFlyingBird(root, Creature::Eagle, "Eagle", "eagle_cry"); });
}

PrefabRef groundDuckPrefab() {
  return makePrefab("GroundDuck", [](GameObject& root) {
    layers::define();
    const CreatureModel& m = cache::creature(Creature::GroundDuck);
    // Shooting it draws blood but counts for nothing: it is scenery that eats.
    root.tag = "flesh";
    // The factor 2.0 is repeated for the box collider below; change them together or the collider
    // no longer fits the body.
    buildBody(root, Creature::GroundDuck, 2.0f, layers::kCharacters);
    ClipPlayer* player = root.getComponent<ClipPlayer>();
    player->defaultClip = "idle";
    Animator* anim = root.addComponent<Animator>();
    anim->states = {{"Idle", "idle"}, {"Eat", "eat"}};
    // The flag named Die works as the eating switch here: true goes from Idle to Eat and false
    // goes back. This duck has no death clip.
    anim->transitions = {{"Idle", "Eat", "Die", true}, {"Eat", "Idle", "Die", false}};
    anim->entryState = "Idle";
    root.addComponent<BoxCollider>(m.colliderSize * 2.0f, m.colliderCentre * 2.0f);
    addKillSound(root, "duck_quack");
  });
}

PrefabRef deerPrefab() {
  return makePrefab("Deer", [](GameObject& root) { buildGroundAnimal(root, Creature::Deer, "Deer", "deer_call", "idle"); });
}

PrefabRef bearPrefab() {
  return makePrefab("Bear", [](GameObject& root) { buildGroundAnimal(root, Creature::Bear, "Bear", "bear_roar", "idle4Legs"); });
}

PrefabRef menuBirdPrefab(DuckVariant variant) {
  const Creature c = variant == DuckVariant::Brown   ? Creature::DuckBrown
                     : variant == DuckVariant::White ? Creature::DuckWhite
                                                     : Creature::DuckMallard;
  // The three variants share one prefab name and differ only in the creature their builder
  // captures.
  return makePrefab("MenuBird", [c](GameObject& root) {
    layers::define();
    const CreatureModel& m = cache::creature(c);
    buildBody(root, c, kBirdScale, layers::kFlyBirds, true);
    ClipPlayer* player = root.getComponent<ClipPlayer>();
    player->defaultClip = "fly";
    player->playAutomatically = true;
    // As a trigger on a kinematic body the bird can be detected but neither pushes things nor is
    // pushed, so its motion is left to whatever moves its transform.
    bodyCapsule(root, m, kBirdScale, 1.2f)->setTrigger(true);
    Rigidbody* rb = root.addComponent<Rigidbody>(1.0f);
    rb->setIsKinematic(true);
    rb->setUseGravity(false);
  });
}

std::vector<PrefabRef> birdSpawnTemplates() {
  // The three ducks come first and the eagle last; the ducks take duckPrefab's default tag.
  return {duckPrefab(DuckVariant::Mallard), duckPrefab(DuckVariant::Brown), duckPrefab(DuckVariant::White), eaglePrefab()};
}

const std::vector<CreatureClips>& creatureClipTable() {
  // Written by hand, not read from the clips, so a clip added or renamed above must be changed
  // here too. Names follow the order in which the clip functions return them. MenuBird lists "die"
  // because it gets the same clips as the other flying birds, though it starts only "fly".
  static const std::vector<CreatureClips> table = {
      {"Duck_Mallard", {"fly", "die"}},
      {"Duck_Brown", {"fly", "die"}},
      {"Duck_White", {"fly", "die"}},
      {"Eagle", {"fly", "die"}},
      {"GroundDuck", {"idle", "eat"}},
      {"Deer", {"walk", "idle", "eat", "die"}},
      {"Bear", {"walk", "idle4Legs", "4LegsRoar", "4LegsDeath"}},
      {"MenuBird", {"fly", "die"}},
  };
  return table;
}

}  // namespace ws::content
