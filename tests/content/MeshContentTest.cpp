// Terrain, props, creatures and guns: well-formed meshes that face outwards,
// reproducible from their seed, with the named parts and points the scenes use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "ContentFixtures.h"
#include "content/Creatures.h"
#include "content/Geometry.h"
#include "content/Guns.h"
#include "content/Props.h"
#include "content/Sounds.h"
#include "content/Terrain.h"

namespace ws::content {
namespace {

using test::hashMesh;
using test::meshProblem;
using test::outwardShare;
using test::windingAgreement;

const Look kLooks[] = {Look::Jungle, Look::Desert, Look::Snow};

// One field from seed 1, built on first use and shared. The tests that need another seed build
// their own.
const HeightField& ground() {
  static const HeightField f = makeHuntingGround(1);
  return f;
}

TEST(HeightFieldTest, BilinearHeightMatchesTheGridAndClampsOutside) {
  const HeightField& f = ground();
  ASSERT_EQ(f.heights.size(), size_t(f.width) * f.depth);
  // The four corners, where a lookup could step past the last cell, and three points inside.
  // Heights are stored row by row, so the index is z * width + x, and origin.y holds the world z.
  const int pts[][2] = {{0, 0}, {f.width - 1, 0}, {0, f.depth - 1}, {f.width - 1, f.depth - 1}, {37, 91}, {90, 120}, {150, 11}};
  for (auto& p : pts) {
    const float x = f.origin.x + float(p[0]) * f.cellSize, z = f.origin.y + float(p[1]) * f.cellSize;
    EXPECT_FLOAT_EQ(f.heightAt(x, z), f.heights[size_t(p[1]) * f.width + p[0]]) << p[0] << "," << p[1];
  }
  // Midway along a cell edge: the mean of its two corners.
  const int ix = 40, iz = 70;
  // Sits at 40.5 cells in x and exactly on row 70, so only the two corners at x 40 and 41 may
  // contribute.
  const float x = f.origin.x + (float(ix) + 0.5f) * f.cellSize, z = f.origin.y + float(iz) * f.cellSize;
  EXPECT_NEAR(f.heightAt(x, z), 0.5f * (f.at(ix, iz) + f.at(ix + 1, iz)), 1e-4f);
  // Off the grid the nearest edge holds.
  EXPECT_FLOAT_EQ(f.heightAt(f.origin.x - 500, f.origin.y), f.at(0, 0));
  // Both axes are out of range here, so the result must be the far corner.
  EXPECT_FLOAT_EQ(f.heightAt(1e6f, 1e6f), f.at(f.width - 1, f.depth - 1));
}

TEST(HeightFieldTest, CoversTheGroundFlatAtTheStandHillyAtTheEdgesWithALake) {
  const HeightField& f = ground();
  EXPECT_LE(f.extentMin().x, -100.0f);
  EXPECT_LE(f.extentMin().y, -150.0f);
  EXPECT_GE(f.extentMax().x, 800.0f);
  EXPECT_GE(f.extentMax().y, 800.0f);
  // Starts beyond any real height, so the first sample sets both ends.
  float lo = 1e9f, hi = -1e9f;
  for (float dx = -40; dx <= 40; dx += 5)
    for (float dz = -40; dz <= 40; dz += 5) {
      // Cuts the square grid down to a circle of radius 40: (40, 5) gives 1625, above 1600, and is
      // skipped.
      if (dx * dx + dz * dz > 40 * 40) continue;
      const float h = f.heightAt(kPlayerSpot.x + dx, kPlayerSpot.y + dz);
      lo = std::min(lo, h), hi = std::max(hi, h);
    }
  EXPECT_LT(hi - lo, 0.3f) << "the stand's surroundings should be flat";
  float edge = 0;
  // Takes the highest sample along the two borders at z = -150 and z = 800, so one hill is enough
  // and the rest of the edge may be low.
  for (float x = -100; x <= 800; x += 25) edge = std::max({edge, f.heightAt(x, -150), f.heightAt(x, 800)});
  EXPECT_GT(edge, 25.0f);
  // The bed must lie more than 1 below the surface. The ground check that follows begins at 1.4
  // radii, which leaves the sloping shore out of it.
  EXPECT_LT(f.heightAt(f.lakeCentre.x, f.lakeCentre.y), f.waterLevel - 1.0f);
  // The only water is the lake: away from it the ground stays above the surface.
  for (float x = 0; x <= 690; x += 10)
    for (float z = -60; z <= 690; z += 10)
      if (glm::length(glm::vec2(x, z) - f.lakeCentre) > f.lakeRadius * 1.4f)
        ASSERT_GT(f.heightAt(x, z), f.waterLevel) << x << "," << z;
}

TEST(ReproducibilityTest, SameSeedSameBytesOtherSeedOtherBytes) {
  // Each side generates its own ground from the seed, so state left over from the first run would
  // show as a different hash.
  EXPECT_EQ(hashMesh(terrainMesh(makeHuntingGround(7), Look::Desert)), hashMesh(terrainMesh(makeHuntingGround(7), Look::Desert)));
  EXPECT_NE(hashMesh(terrainMesh(makeHuntingGround(7), Look::Desert)), hashMesh(terrainMesh(makeHuntingGround(8), Look::Desert)));
  // Multiplying by 31 before adding each part makes the order of the parts count. The pivot is
  // hashed as well, since a moved joint leaves the mesh bytes the same.
  auto creatureHash = [](const CreatureModel& c) {
    uint64_t h = 0;
    for (auto& p : c.parts) h = h * 31 + hashMesh(p.mesh) + test::fnv(&p.pivot, sizeof(p.pivot));
    return h;
  };
  EXPECT_EQ(creatureHash(makeDeer()), creatureHash(makeDeer()));
  EXPECT_EQ(hashMesh(makeProp(PropKind::JungleTree, Look::Jungle, 2).mesh),
            hashMesh(makeProp(PropKind::JungleTree, Look::Jungle, 2).mesh));
  // Variants of one prop must really differ in shape or colour, not just in number.
  EXPECT_NE(hashMesh(makeProp(PropKind::JungleTree, Look::Jungle, 2).mesh),
            hashMesh(makeProp(PropKind::JungleTree, Look::Jungle, 1).mesh));
  const auto a = sceneryLayout(ground(), Look::Snow, 3), b = sceneryLayout(ground(), Look::Snow, 3);
  ASSERT_EQ(a.size(), b.size());
  // Hashes the placements as raw memory, which suits a plain struct without gaps. A field that
  // owns memory or adds padding could make equal layouts hash apart.
  EXPECT_EQ(test::fnv(a.data(), a.size() * sizeof(PropPlacement)), test::fnv(b.data(), b.size() * sizeof(PropPlacement)));
}

// Every mesh the content makes, with a label.
std::vector<std::pair<std::string, MeshData>> allMeshes() {
  // Terrain and sky are not in the list; the tests below check them separately. Every call builds
  // all the models again, so it is worth calling only once per test.
  std::vector<std::pair<std::string, MeshData>> out;
  for (Look l : kLooks) {
    for (int k = 0; k < kPropKindCount; ++k)
      for (int v = 0; v < kPropVariants; ++v) {
        Prop p = makeProp(PropKind(k), l, v);
        // The mesh is moved out, so p must not be used for its mesh after this.
        out.push_back({p.name + "/" + lookName(l), std::move(p.mesh)});
      }
    out.push_back({std::string("water/") + lookName(l), waterMesh(60, l)});
  }
  for (const CreatureModel& c : {makeDuck(DuckVariant::Mallard), makeDuck(DuckVariant::Brown), makeDuck(DuckVariant::White),
                                 makeEagle(), makeGroundDuck(), makeDeer(), makeBear()})
    for (auto& p : c.parts) out.push_back({c.name + "/" + p.name, p.mesh});
  for (int g = 0; g < kGunCount; ++g) {
    GunModel m = makeGun(g);
    out.push_back({m.name, m.body});
    out.push_back({m.name + "/magazine", m.magazine});
  }
  for (GunKind k : {GunKind::Pistol, GunKind::Carbine, GunKind::Shotgun}) out.push_back({"shell", shellMesh(k)});
  out.push_back({"bullet", bulletMesh()});
  out.push_back({"muzzle flash", muzzleFlashMesh()});
  return out;
}

TEST(MeshTest, EveryMeshIsWellFormedAndWoundToItsNormals) {
  for (auto& [name, m] : allMeshes()) {
    EXPECT_EQ(meshProblem(m), "") << name;
    // Allows up to 3 in 100 triangles to disagree, since normals shared across a sharp edge can
    // lean away from a small face.
    EXPECT_GT(windingAgreement(m), 0.97) << name;
  }
  const MeshData t = terrainMesh(ground(), Look::Jungle);
  EXPECT_EQ(meshProblem(t), "");
  // An exact comparison is sound here: when every triangle agrees, a count is divided by itself.
  EXPECT_EQ(windingAgreement(t), 1.0);
  // A height field has one height per spot and cannot overhang, so each normal must point upwards.
  for (auto& n : t.normals) ASSERT_GT(n.y, 0.0f);
}

TEST(MeshTest, ClosedShapesFaceOutwardsAndTheSkyFacesIn) {
  for (PropKind k : {PropKind::RockSmall, PropKind::RockMedium, PropKind::RockLarge, PropKind::Barrel})
    EXPECT_GT(outwardShare(makeProp(k, Look::Desert, 1).mesh), 0.9) << propKindName(k);
  EXPECT_GT(outwardShare(icosphere(2, glm::vec4(1))), 0.99);
  // A lower bar than for the sphere, because measuring from the centroid is exact only for convex
  // shapes and a hollow in the body can count as facing in.
  EXPECT_GT(outwardShare(makeBear().part("Body")->mesh), 0.85);
  EXPECT_GT(outwardShare(bulletMesh()), 0.9);
  // A swept stock faces out whichever way its sections run, and a station of no size (a
  // point) closes it without slivers.
  const std::vector<LoftStation> stock = {
      {{0, 0, -0.4f}, 0.02f, 0.05f}, {{0, 0.01f, -0.2f}, 0.018f, 0.03f}, {{0, 0.02f, 0}, 0.016f, 0.02f}};
  // The same stations in reverse order. Sweeping them the other way would turn the surface inside
  // out unless loft allows for the direction.
  const std::vector<LoftStation> backwards(stock.rbegin(), stock.rend());
  const std::vector<LoftStation> pointed = {{{0, 0, 0}, 0.02f, 0.02f}, {{0, 0, 0.03f}, 0.02f, 0.02f}, {{0, 0, 0.04f}, 0, 0}};
  // Walks over pointers so that the address can tell which outline is in use for the trace label.
  for (const auto* st : {&stock, &backwards, &pointed}) {
    SCOPED_TRACE(st == &stock ? "stock" : st == &backwards ? "backwards" : "pointed");
    const MeshData m = loft(*st, 0.4f, glm::vec4(1));
    EXPECT_EQ(meshProblem(m), "");
    EXPECT_GT(outwardShare(m), 0.97);
    EXPECT_GT(windingAgreement(m), 0.99);
  }
  // A mirrored copy must keep facing out.
  MeshData mirrored;
  // A scale of -1 in x reverses the winding of every triangle while the normals are mirrored
  // correctly, so appendMesh has to swap the index order too. Without that the agreement would
  // fall to about 0.
  appendMesh(mirrored, icosphere(1, glm::vec4(1)), trs({}, {}, {-1, 1, 1}));
  EXPECT_GT(windingAgreement(mirrored), 0.99);
  const MeshData sky = skyDome(Look::Snow, 100);
  EXPECT_EQ(meshProblem(sky), "");
  // Winding and normals must agree with each other, and the next check wants those normals to
  // point at the centre, so the dome is visible from within.
  EXPECT_GT(windingAgreement(sky), 0.99);
  EXPECT_LT(outwardShare(sky), 0.01);
}

TEST(PropTest, VegetationCarriesSwayInAlphaOtherPropsAreOpaque) {
  for (Look l : kLooks)
    for (int k = 0; k < kPropKindCount; ++k) {
      const Prop p = makeProp(PropKind(k), l, 0);
      // Tracks the alpha of the lowest and the highest vertex; on a tie the first one found
      // counts. The starting alphas are failing values, so a plant without vertices cannot pass.
      float lowA = 1, topA = 0, lowY = 1e9f, topY = -1e9f;
      for (size_t i = 0; i < p.mesh.positions.size(); ++i) {
        const float y = p.mesh.positions[i].y, a = p.mesh.colors[i].a;
        if (y < lowY) lowY = y, lowA = a;
        if (y > topY) topY = y, topA = a;
      }
      // Under this shader the alpha has to be 1 throughout, and nodecal is ruled out because it is
      // the tag for which impactMarkName gives no mark.
      if (p.shader == PropShader::Prop) {
        for (auto& c : p.mesh.colors) ASSERT_EQ(c.a, 1.0f) << p.name;
        EXPECT_NE(p.surface, "nodecal") << p.name;
      } else {
        EXPECT_EQ(lowA, 0.0f) << p.name << " base must not move";
        EXPECT_GT(topA, 0.5f) << p.name << " top must sway";
      }
    }
}

TEST(PropTest, LayoutKeepsTheStandClearAndTheLakeEmpty) {
  const HeightField& f = ground();
  for (Look l : kLooks) {
    const auto layout = sceneryLayout(f, l, 1);
    int stands = 0;
    for (const PropPlacement& p : layout) {
      // The layout is judged in plan: q.y is the world z.
      const glm::vec2 q(p.position.x, p.position.z);
      ASSERT_GE(p.variant, 0);
      ASSERT_LT(p.variant, kPropVariants);
      ASSERT_GE(q.x, f.extentMin().x);
      ASSERT_LE(q.x, f.extentMax().x);
      EXPECT_NEAR(p.position.y, f.heightAt(q.x, q.y), 0.06f);
      EXPECT_GT(glm::length(q - f.lakeCentre), f.lakeRadius) << propKindName(p.kind);
      // The stand is the one prop allowed near the player, and it must be right on the spot; the
      // rest keep more than 8 away.
      if (p.kind == PropKind::HuntingStand) {
        ++stands;
        EXPECT_LT(glm::length(q - kPlayerSpot), 0.01f);
      } else {
        EXPECT_GT(glm::length(q - kPlayerSpot), 8.0f) << propKindName(p.kind);
      }
    }
    EXPECT_EQ(stands, 1);
    // Keeps a nearly empty layout from passing just because it has little to break the rules.
    EXPECT_GT(layout.size(), 300u);
  }
}

// Merging never joins two parts or two colours (a wing would be dragged by the body, a
// beak painted brown), and a fine enough cell changes nothing.
TEST(ClusterTest, MergesWithinAPartAndAColourOnly) {
  // Body, wing and beak are the same ellipsoid in the same place, so distance cannot tell them
  // apart and only the part number and the colour can keep them separate.
  MeshData m = ellipsoid({1, 1, 1}, 12, 8, glm::vec4(1, 0, 0, 1));
  m.parts.assign(m.positions.size(), 0);
  MeshData wing = ellipsoid({1, 1, 1}, 12, 8, glm::vec4(0, 0, 1, 1));  // the same place, another part
  const size_t first = m.positions.size();
  appendMesh(m, wing);
  // resize fills only the new entries, so the body keeps part 0 and the vertices just added get
  // part 1.
  m.parts.resize(m.positions.size(), 1);
  MeshData beak = ellipsoid({1, 1, 1}, 12, 8, glm::vec4(1, 1, 0, 1));  // same part as the body, another colour
  appendMesh(m, beak);
  m.parts.resize(m.positions.size(), 0);
  ASSERT_EQ(first * 3, m.positions.size());

  const MeshData coarse = clusterVertices(m, 0.5f);
  EXPECT_EQ(meshProblem(coarse), "");
  EXPECT_LT(coarse.triangleCount(), m.triangleCount());
  // Colours are compared exactly, so a blend such as (1, 0.5, 0) from red and yellow would appear
  // as an extra entry. A kind that vanished altogether would fail as well.
  std::set<std::pair<int, std::array<float, 4>>> kinds;
  for (size_t i = 0; i < coarse.positions.size(); ++i) {
    const glm::vec4 c = coarse.colors[i];
    kinds.insert({coarse.parts[i], {c.r, c.g, c.b, c.a}});
  }
  const std::set<std::pair<int, std::array<float, 4>>> expected = {
      {0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}, {0, {1, 1, 0, 1}}};
  EXPECT_EQ(kinds, expected) << "every vertex keeps one part and one colour";
  // Clean vertices are not enough: a triangle could still be rewired to corners from two parts and
  // stretch when one of them moves.
  for (size_t t = 0; t < coarse.indices.size(); t += 3)
    EXPECT_TRUE(coarse.parts[coarse.indices[t]] == coarse.parts[coarse.indices[t + 1]] &&
                coarse.parts[coarse.indices[t]] == coarse.parts[coarse.indices[t + 2]])
        << "triangle " << t / 3 << " spans two parts";

  // The cell is far smaller than the spacing of the vertices, so no triangle may collapse.
  const MeshData same = clusterVertices(m, 1e-4f);
  EXPECT_EQ(same.triangleCount(), m.triangleCount());
}

TEST(CreatureTest, PartsPivotsAndPointsAreWhereClipsExpectThem) {
  struct Case {
    CreatureModel model;
    std::vector<std::string> parts;
    int lengthAxis;  // 1 = height, 2 = length
    float lo, hi;
  };
  const std::vector<std::string> bird = {"Body", "Head", "WingL", "WingR"};
  const std::vector<std::string> legs = {"Body", "Head", "LegFL", "LegFR", "LegBL", "LegBR"};
  std::vector<Case> cases = {
      {makeDuck(DuckVariant::Mallard), bird, 2, 1.0f, 1.45f},
      {makeDuck(DuckVariant::White), bird, 2, 1.0f, 1.45f},
      {makeGroundDuck(), bird, 2, 1.0f, 1.45f},
      {makeEagle(), {"Body", "Head", "WingL", "WingR", "Tail"}, 2, 1.3f, 1.9f},
      {makeDeer(), legs, 1, 1.8f, 2.4f},
      {makeBear(), {"Body", "Head", "Jaw", "LegFL", "LegFR", "LegBL", "LegBR"}, 2, 2.2f, 2.9f},
  };
  for (Case& c : cases) {
    const CreatureModel& m = c.model;
    std::set<std::string> seen;
    // Meshes are stored relative to their pivots, so each pivot is added back to get the bounds of
    // the whole animal.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (size_t i = 0; i < m.parts.size(); ++i) {
      const PartMesh& p = m.parts[i];
      // Parents come first in the list, so a single pass can attach every part to one that already
      // exists.
      if (!p.parent.empty()) EXPECT_TRUE(seen.count(p.parent)) << m.name << ": " << p.name << " before its parent";
      seen.insert(p.name);
      lo = glm::min(lo, p.mesh.boundsMin() + p.pivot);
      hi = glm::max(hi, p.mesh.boundsMax() + p.pivot);
      const PartMesh* parent = m.part(p.parent);
      // pivot is measured from the model's origin, localPivot from the parent's pivot: a body at
      // height 1.0 and a head at 1.5 give the head 0.5.
      EXPECT_EQ(m.localPivot(i), p.pivot - (parent ? parent->pivot : glm::vec3(0)));
    }
    for (auto& n : c.parts) EXPECT_TRUE(m.part(n)) << m.name << " lacks " << n;
    const float size = (hi - lo)[c.lengthAxis];
    EXPECT_GT(size, c.lo) << m.name;
    EXPECT_LT(size, c.hi) << m.name;
    // Per axis this is the distance from the centre minus the half size, negative inside the box.
    // With a half size of 1, a point 0.5 off centre gives -0.5. The largest of the three must be
    // negative for the point to be inside.
    const glm::vec3 d = glm::abs(m.bulletTargetPos - m.colliderCentre) - m.colliderSize * 0.5f;
    EXPECT_LT(std::max({d.x, d.y, d.z}), 0.0f) << m.name << ": BulletTargetPos outside the body collider";
    // The ground duck is exempt from the wing span. For the others the bounds are relative to the
    // wing's own pivot, so they measure reach from the root.
    if (m.part("WingR") && !m.name.starts_with("Ground")) {
      // Wings span outwards from their roots, so a turn about z flaps them.
      EXPECT_GT(m.part("WingR")->mesh.boundsMax().x, 0.3f) << m.name;
      EXPECT_LT(m.part("WingL")->mesh.boundsMin().x, -0.3f) << m.name;
    }
    if (c.lengthAxis == 1 || m.name.starts_with("Ground") || m.name == "Bear")
      EXPECT_NEAR(lo.y, 0.0f, 0.02f) << m.name << " stands on y = 0";
  }
}

TEST(GunTest, CatalogueOrderKindsAndFirePoints) {
  const auto& cat = gunCatalogue();
  std::set<std::string> names;
  std::set<std::string> sounds(soundNames().begin(), soundNames().end());
  for (int i = 0; i < kGunCount; ++i) {
    const GunInfo& g = cat[size_t(i)];
    EXPECT_EQ(g.index, i);
    names.insert(g.modelName);
    // A name missing from soundNames would give a gun without sound, as makeSound returns no
    // samples for unknown names.
    for (const char* s : {g.shotSound, g.reloadSound, g.readySound}) EXPECT_TRUE(sounds.count(s)) << s;
    const GunModel m = makeGun(i);
    EXPECT_GT(m.magazine.vertexCount(), 0u);
    // The muzzle may lie at most 0.03 behind the foremost point of the body; guns point along +z.
    EXPECT_GT(m.muzzlePos.z, m.body.boundsMax().z - 0.03f) << m.name << ": muzzle not at the front";
    EXPECT_LT(m.sightPos.z, m.muzzlePos.z);
    EXPECT_GT(m.shellPos.x, 0.0f) << m.name << ": shells leave to the right";
  }
  EXPECT_EQ(names.size(), size_t(kGunCount));
  // Positions in the catalogue are fixed: these checks and the walnut list below address guns by
  // number, so reordering it means changing them too.
  EXPECT_EQ(cat[5].kind, GunKind::Shotgun);
  EXPECT_EQ(cat[7].kind, GunKind::SniperRifle);
  // An index below the range falls back to the first gun.
  EXPECT_EQ(makeGun(-1).name, makeGun(0).name);
  EXPECT_GT(makeGun(7).body.boundsMax().z - makeGun(7).body.boundsMin().z,
            2.5f * (makeGun(0).body.boundsMax().z - makeGun(0).body.boundsMin().z));
}

// A gun's colour alpha is each part's gloss: whole on the polished steel, low on the walnut,
// none on rubber, never outside 0..1 (an alpha reset to opaque would make wood shine).
TEST(GunTest, SteelIsGlossierThanWoodAndRubberIsMatt) {
  // A red brown, not the red of a sight's dot or a shotgun shell.
  auto walnut = [](const glm::vec4& c) { return c.r > 1.6f * c.g && c.r > 2.5f * c.b && c.g > 0.4f * c.r; };
  for (int i = 0; i < kGunCount; ++i) {
    const GunModel m = makeGun(i);
    // The starting values lie outside 0..1 and mean that the material was not found, in which case
    // its checks are skipped.
    float steel = 2, wood = -1, rubber = -1;  // the least glossy steel, the glossiest wood and rubber
    for (const MeshData* part : {&m.body, &m.magazine})
      for (const glm::vec4& c : part->colors) {
        ASSERT_GE(c.a, 0.0f) << m.name;
        ASSERT_LE(c.a, 1.0f) << m.name;
        const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        // Materials are recognised by colour alone: steel is a light grey with channels within
        // 0.05 of each other, rubber is nearly black. A brown like (0.40, 0.22, 0.12) counts as
        // walnut, while a pure red fails for having too little green.
        if (hi - lo < 0.05f && lo > 0.45f) steel = std::min(steel, c.a);
        if (walnut(c)) wood = std::max(wood, c.a);
        if (hi < 0.08f) rubber = std::max(rubber, c.a);
      }
    // steel holds the lowest alpha found, so demanding 1 here demands it of every steel vertex.
    if (steel <= 1) EXPECT_EQ(steel, 1.0f) << m.name;
    if (wood >= 0) EXPECT_LE(wood, 0.4f) << m.name;
    if (wood >= 0) EXPECT_GT(wood, 0.0f) << m.name << ": oiled wood keeps a sheen";
    if (rubber >= 0) EXPECT_EQ(rubber, 0.0f) << m.name;
  }
  // The walnut guns: the revolver, the marksman rifle, the shotgun.
  for (int i : {1, 4, 5}) {
    // Binding a reference to a member of the temporary keeps the whole model alive until the end
    // of the block. Finding walnut on these guns makes sure that the wood checks above were not
    // skipped for them.
    const MeshData& b = makeGun(i).body;
    EXPECT_TRUE(std::any_of(b.colors.begin(), b.colors.end(), walnut)) << i;
  }
}

}  // namespace
}  // namespace ws::content
