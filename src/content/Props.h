#pragma once
// Scenery props: vegetation, rocks, wooden and other objects, water and sky,
// and where each scenery places them on the hunting ground.
//
// Vertex colour convention
//   Vegetation (PropShader::Tree and PropShader::Grass): rgb is the colour,
//   alpha is the SWAY WEIGHT, 0 at the base (does not move) to 1 at the top
//   (moves fully with the "AGW_Wind..." globals). Such meshes are opaque; the
//   shader must not use this alpha for blending.
//   Everything else: alpha is opacity (1 for solid props; the water plane is
//   partly transparent).
// Props stand on y = 0 at their origin, face +z, and are sized in world units
// (trees 7-16 tall, a rock from 0.6 to 5 across).
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/Terrain.h"
#include "platform/render/MeshData.h"

namespace ws::content {

enum class PropKind {
  JungleTree,     // trunk with layered round canopy
  PalmTree,       // bent ringed trunk with drooping fronds
  BroadleafTree,  // forked trunk with leaf clusters
  Bush,
  GrassTuft,
  Cactus,  // ribbed column with arms
  BarrelCactus,
  DryShrub,
  SnowFir,  // tiers of snowy branches
  SnowBush,
  RockSmall,
  RockMedium,
  RockLarge,
  HuntingStand,  // raised wooden platform with rail, ladder and roof
  Fence,         // 4-unit section: two posts and rails, along x
  Barrel,        // oil drum
  ConcreteBlock,
};
inline constexpr int kPropKindCount = int(PropKind::ConcreteBlock) + 1;

// Which scenery shader group a prop uses: trees read the "AGT_" snow and tree
// wind globals, grass the "AGG_" ones and the grass wind, props the "AGP_" ones.
enum class PropShader { Tree, Grass, Prop };

struct Prop {
  std::string name;  // e.g. "JungleTree_2"
  MeshData mesh;
  PropShader shader = PropShader::Prop;
  std::string surface;  // tag for impact marks: "wood", "metal", "concrete", "Untagged" or "nodecal"
  // A box collider in the prop's own space; size 0 means no collider (grass).
  glm::vec3 colliderCentre{0};
  glm::vec3 colliderSize{0};
};

const char* propKindName(PropKind kind);
// One prop in the look of a scenery; `variant` picks one of several shapes
// (any value, used as part of the seed).
Prop makeProp(PropKind kind, Look look, int variant);

struct PropPlacement {
  PropKind kind;
  int variant;         // 0..kPropVariants-1
  glm::vec3 position;  // on the ground
  float yaw;           // degrees about +y
  float scale;         // uniform
};
inline constexpr int kPropVariants = 3;

// The props of a scenery on the ground: trees and rocks round the edges and
// scattered through the flight area, grass and bushes near the stand, one
// hunting stand at the player's spot; nothing in the lake or on the open
// ground in front of the player. Deterministic for a seed.
std::vector<PropPlacement> sceneryLayout(const HeightField& field, Look look, uint32_t seed);

// Flat water disc of the given radius on y = 0 (scene places it at the lake),
// blue and partly transparent, or solid ice for the snow look; uv = xz / 8.
MeshData waterMesh(float radius, Look look);

// Sky dome: a sphere of `radius` seen from inside (triangles clockwise seen
// from the centre, normals pointing inwards), with a vertex-colour gradient
// from the zenith to the horizon and a haze below it; uv is longitude
// (0..1 round +y) and latitude (0 at the bottom, 1 at the top) for the cloud
// layer from skyClouds().
MeshData skyDome(Look look, float radius = 1500.0f);

// Base colours of each scenery's sky and fog, for the scene's light set-up.
struct SkyColors {
  glm::vec3 zenith, horizon, ground, fog, sun, ambient;
};
SkyColors skyColors(Look look);

}  // namespace ws::content
