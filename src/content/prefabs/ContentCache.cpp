/*
 * Builds meshes, props and materials on first request and returns the stored ones afterwards. Each
 * accessor keeps its own static store, and all but the height field's take the same mutex, look up
 * their key, fill the entry if it is empty and return it. Nothing is ever erased, so references
 * handed out stay valid after the mutex is released. The field is a plain function static, which
 * lets the mesh makers read it while they hold the mutex.
 */
#include "content/prefabs/ContentCache.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "content/Guns.h"

namespace ws::content::cache {

namespace {

// One mutex guards all the stores here and it is not recursive: code that runs while holding it
// must not call another accessor that locks, or the thread blocks on itself.
std::mutex& lock() {
  static std::mutex m;
  return m;
}

// Flying birds are drawn many at a time: their head (and tail) ride in the body's mesh, so a
// bird is three meshes, the body and two beating wings.
CreatureModel mergeIntoBody(CreatureModel m) {
  // Without a Body part there is nothing to merge into and the model is returned unchanged.
  size_t body = 0;
  while (body < m.parts.size() && m.parts[body].name != "Body") ++body;
  if (body == m.parts.size()) return m;
  CreatureModel out = m;
  out.parts.clear();
  for (size_t i = 0; i < m.parts.size(); ++i) {
    const PartMesh& p = m.parts[i];
    if (p.parent == "Body" && p.name.rfind("Wing", 0) != 0) {
      // The translation is the difference of the two pivots, which moves the part's vertices from
      // its own origin to the body's. A part at height 1.5 on a body at 1.2 is shifted up by 0.3.
      m.parts[body].mesh.append(p.mesh, glm::translate(glm::mat4(1), p.pivot - m.parts[body].pivot));
      continue;
    }
  }
  // The same test as above, negated, so a part is either merged or kept. Body passes because it is
  // not its own parent, and it is copied only now, with the merged vertices in it.
  for (const PartMesh& p : m.parts)
    if (!(p.parent == "Body" && p.name.rfind("Wing", 0) != 0)) out.parts.push_back(p);
  return out;
}

CreatureModel makeCreature(Creature c) {
  switch (c) {
    case Creature::DuckMallard:
      return mergeIntoBody(makeDuck(DuckVariant::Mallard));
    case Creature::DuckBrown:
      return mergeIntoBody(makeDuck(DuckVariant::Brown));
    case Creature::DuckWhite:
      return mergeIntoBody(makeDuck(DuckVariant::White));
    case Creature::Eagle:
      return mergeIntoBody(makeEagle());
    case Creature::GroundDuck:
      return makeGroundDuck();
    case Creature::Deer:
      return makeDeer();
    case Creature::Bear:
      return makeBear();
  }
  return makeDuck(DuckVariant::Mallard);
}

struct CreatureEntry {
  CreatureModel model;
  std::vector<MeshPtr> parts;
};

// The model and its shared meshes are made together, and parts[i] belongs to model.parts[i];
// partMesh relies on that. A std::map never moves its entries, so the reference survives later
// insertions.
const CreatureEntry& creatureEntry(Creature c) {
  static std::map<Creature, CreatureEntry> made;
  std::lock_guard<std::mutex> g(lock());
  auto it = made.find(c);
  if (it == made.end()) {
    CreatureEntry e{makeCreature(c), {}};
    for (auto& p : e.model.parts) e.parts.push_back(std::make_shared<const MeshData>(p.mesh));
    it = made.emplace(c, std::move(e)).first;
  }
  return it->second;
}

struct PropEntry {
  Prop prop;
  MeshPtr mesh;
};

const PropEntry& propEntry(PropKind kind, Look look, int variant) {
  static std::map<std::tuple<int, int, int>, PropEntry> made;
  std::lock_guard<std::mutex> g(lock());
  auto key = std::make_tuple(int(kind), int(look), variant);
  auto it = made.find(key);
  if (it == made.end()) {
    Prop p = makeProp(kind, look, variant);
    MeshPtr m = std::make_shared<const MeshData>(p.mesh);
    // From here on prop().mesh is empty; the geometry is reached through propMesh.
    p.mesh = MeshData{};  // the shared copy is the one drawn
    it = made.emplace(key, PropEntry{std::move(p), std::move(m)}).first;
  }
  return it->second;
}

// Takes no lock itself, so the caller must hold it until the material is filled. A new key yields
// an empty Material, which tests false and tells the caller to set it up. All materials share this
// one map, so the key prefixes keep them apart.
Material& slot(const std::string& key) {
  static std::map<std::string, Material> made;
  return made[key];
}

}  // namespace

const CreatureModel& creature(Creature c) { return creatureEntry(c).model; }
MeshPtr partMesh(Creature c, size_t i) {
  const auto& e = creatureEntry(c);
  return i < e.parts.size() ? e.parts[i] : nullptr;
}

const Prop& prop(PropKind kind, Look look, int variant) { return propEntry(kind, look, variant).prop; }
MeshPtr propMesh(PropKind kind, Look look, int variant) { return propEntry(kind, look, variant).mesh; }

const HeightField& huntingGround() {
  static const HeightField field = makeHuntingGround(1);
  return field;
}

MeshPtr terrainMesh(Look look) {
  // Indexed by the value of Look, so a fourth look needs a larger array here and in the two
  // functions below.
  static MeshPtr made[3];
  std::lock_guard<std::mutex> g(lock());
  // The content:: prefix picks the function that builds the mesh; without it the name would mean
  // this cached one.
  if (!made[int(look)]) made[int(look)] = std::make_shared<const MeshData>(content::terrainMesh(huntingGround(), look));
  return made[int(look)];
}

MeshPtr waterMesh(Look look) {
  static MeshPtr made[3];
  std::lock_guard<std::mutex> g(lock());
  if (!made[int(look)]) made[int(look)] = std::make_shared<const MeshData>(content::waterMesh(huntingGround().lakeRadius, look));
  return made[int(look)];
}

MeshPtr skyDome(Look look) {
  static MeshPtr made[3];
  std::lock_guard<std::mutex> g(lock());
  if (!made[int(look)]) made[int(look)] = std::make_shared<const MeshData>(content::skyDome(look));
  return made[int(look)];
}

// arg is not part of the key: asking for the same key with another arg returns the first mesh.
// make runs under the mutex, so it must not call a locking accessor of this cache.
MeshPtr mesh(const std::string& key, MeshData (*make)(int), int arg) {
  static std::map<std::string, MeshPtr> made;
  std::lock_guard<std::mutex> g(lock());
  MeshPtr& m = made[key];
  if (!m) m = std::make_shared<const MeshData>(make(arg));
  return m;
}

Material vegetation(Look look, PropShader group) {
  std::lock_guard<std::mutex> g(lock());
  Material& m = slot(std::string("veg_") + lookName(look) + (group == PropShader::Grass ? "_grass" : "_tree"));
  if (!m) {
    m = Material(ShaderKind::Vegetation);
    m.setName(std::string(lookName(look)) + (group == PropShader::Grass ? "Grass" : "Trees"));
    m.setScenery(group == PropShader::Grass ? SceneryGroup::Grass : SceneryGroup::Tree);
    // Leaves and blades are cards seen from both sides.
    m.setDoubleSided(true);
  }
  return m;
}

Material props(Look look) {
  std::lock_guard<std::mutex> g(lock());
  Material& m = slot(std::string("props_") + lookName(look));
  if (!m) {
    m = Material(ShaderKind::Standard);
    m.setName(std::string(lookName(look)) + "Props");
    m.setScenery(SceneryGroup::Props);
  }
  return m;
}

Material terrain(Look look) {
  std::lock_guard<std::mutex> g(lock());
  Material& m = slot(std::string("terrain_") + lookName(look));
  if (!m) {
    m = Material(ShaderKind::Terrain);
    m.setName(std::string(lookName(look)) + "Terrain");
    // The detail texture doubles the vertex colour; a little under white keeps the ground
    // from glaring under the bright scenery light.
    m.setColor(Vec4(Vec3(look == Look::Snow ? 0.72f : 0.8f), 1.0f));
    m.setTexture(std::string("TerrainDetail_") + lookName(look));
  }
  return m;
}

Material water(Look look) {
  std::lock_guard<std::mutex> g(lock());
  Material& m = slot(std::string("water_") + lookName(look));
  if (!m) {
    // In the snow look the lake is frozen: an opaque Standard material in place of the transparent
    // water, with the same ripple texture.
    const bool ice = look == Look::Snow;
    m = Material(ice ? ShaderKind::Standard : ShaderKind::Water);
    m.setName(ice ? "Ice" : "Water");
    m.setTexture("WaterRipple");
    m.setTransparent(!ice);
  }
  return m;
}

Material creatures() {
  std::lock_guard<std::mutex> g(lock());
  Material& m = slot("creatures");
  if (!m) {
    m = Material(ShaderKind::Standard);
    m.setName("Animals");
  }
  return m;
}

Material guns() {
  std::lock_guard<std::mutex> g(lock());
  Material& m = slot("guns");
  if (!m) {
    m = Material(ShaderKind::Standard);
    m.setName("Guns");
    m.setTexture(std::make_shared<const ImageData>(gunGrainTexture()));
    // A sun highlight, each part's gloss in its colour alpha: sharp on steel, soft on wood.
    m.setFloat("_Glossiness", 0.6f);
  }
  return m;
}

Material cartridge() {
  std::lock_guard<std::mutex> g(lock());
  Material& m = slot("cartridge");
  if (!m) {
    m = Material(ShaderKind::Standard);
    m.setName("Cartridge");
    m.setTexture(std::make_shared<const ImageData>(cartridgeTexture()));
  }
  return m;
}

Material sprite(const std::string& spriteName, bool additive) {
  std::lock_guard<std::mutex> g(lock());
  // The suffix gives the additive form its own material, so one sprite can be used both ways
  // without either changing the other.
  Material& m = slot("sprite_" + spriteName + (additive ? "_add" : ""));
  if (!m) {
    m = Material(ShaderKind::Unlit);
    m.setName(spriteName);
    m.setTexture(spriteName);
    m.setTransparent(true);
    m.setDoubleSided(true);
    m.edit().renderQueue = additive ? 2 : 1;
    if (additive) m.setFloat("_Additive", 1.0f);
  }
  return m;
}

}  // namespace ws::content::cache
