#pragma once
// The animals as low-poly meshes split into named parts, so clips can turn
// parts about their pivots.
//
// Model space: +z forward (the way the animal faces), +y up, +x to its right,
// world units. Flying birds have their origin at the body centre; ground
// animals (deer, bear, ground duck) stand with their feet on y = 0.
//
// A part's mesh is given relative to its pivot: the scene makes one child
// object per part, placed at localPivot(i) under its parent part's object
// (or under the animal's root for parent ""), and a clip turns that child.
// Pivots and the turns that clips use:
//   Body    body centre (birds, ground duck) or the middle of the trunk (deer, bear).
//   Head    neck root on the body. Turning about +x by a positive angle lowers
//           the head forwards (eating, the deer's "eat").
//   WingL / WingR  wing roots at the shoulders; WingR spans +x, WingL spans -x.
//           About +z: a positive angle raises WingR, a negative angle raises
//           WingL (a beat is +a on WingR with -a on WingL).
//   Tail    (eagle) tail root; about +x a positive angle lowers the tail.
//   LegFL, LegFR, LegBL, LegBR  hip and shoulder joints (front/back,
//           left/right); about +x a positive angle swings the foot backwards.
//   Jaw     (bear, child of Head) hinge under the ears; about +x a positive
//           angle opens the mouth.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MeshData.h"

namespace ws::content {

struct PartMesh {
  std::string name;
  std::string parent;  // "" for a part attached to the root
  MeshData mesh;       // relative to pivot
  glm::vec3 pivot{0};  // in model space
};

struct CreatureModel {
  std::string name;
  std::vector<PartMesh> parts;   // parents come before their children
  glm::vec3 bulletTargetPos{0};  // `BulletTargetPos`: centre of the body, model space
  glm::vec3 particlePos{0};      // `ParticlePos`: where feathers or blood start
  glm::vec3 colliderCentre{0};   // box collider round the body, model space
  glm::vec3 colliderSize{0};
  glm::vec3 headColliderCentre{0};  // a second, smaller box round the head
  glm::vec3 headColliderSize{0};

  const PartMesh* part(std::string_view name) const;
  // Pivot relative to the parent part's pivot (or to the root).
  glm::vec3 localPivot(size_t index) const;
  size_t vertexCount() const;
};

enum class DuckVariant { Mallard, Brown, White };
const char* duckVariantName(DuckVariant v);  // "Mallard", "Brown", "White"

// Flying duck, about 1.25 long and 1.45 across the wings; parts Body, Head,
// WingL, WingR. Named "Duck_Mallard" etc.
CreatureModel makeDuck(DuckVariant variant);
// Eagle, about 1.5 long and 2.8 across; parts Body, Head, WingL, WingR, Tail.
CreatureModel makeEagle();
// Ground duck standing on y = 0, wings folded; parts Body, Head (which dips
// to eat), WingL, WingR.
CreatureModel makeGroundDuck(DuckVariant variant = DuckVariant::Mallard);
// Deer, 2 tall to the antler tips; parts Body, Head (neck, head and
// antlers), LegFL, LegFR, LegBL, LegBR.
CreatureModel makeDeer();
// Bear on all fours, 2.5 long; parts Body, Head, Jaw (child of Head), LegFL,
// LegFR, LegBL, LegBR.
CreatureModel makeBear();

}  // namespace ws::content
