/*
 * Connects game code and components to the simulation behind PhysicsWorld. The static calls look
 * up the current world each time, while components go through the world they belong to, and both
 * cope with there being no simulation. Colliders keep their shape settings and report edits
 * through changed(), so that the simulation can rebuild them. Bodies record edits as flags and
 * queued pushes for the simulation to pick up; only a switch of the kinematic state asks for a
 * rebuild directly. Terrains also answer height lookups on their own, from a list of active
 * terrains shared by all worlds.
 */
#include "platform/physics/Physics.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace ws {

// ---------------------------------------------------------------- Physics

PhysicsWorld* Physics::of(World& world) { return dynamic_cast<PhysicsWorld*>(world.physics()); }

// Null both when no world is current and when the world's hook is not a PhysicsWorld, so each
// static call below needs a fallback.
static PhysicsWorld* currentPhysics() {
  World* w = World::currentOrNull();
  return w ? Physics::of(*w) : nullptr;
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, bool hitTriggers,
                      RaycastHit* out) {
  PhysicsWorld* p = currentPhysics();
  // Without a simulation this is a miss and out is not written.
  return p && p->raycast(origin, direction, maxDistance, mask, hitTriggers, out);
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                            bool hitTriggers) {
  PhysicsWorld* p = currentPhysics();
  return p ? p->raycastAll(origin, direction, maxDistance, mask, hitTriggers) : std::vector<RaycastHit>{};
}

void Physics::syncTransforms() {
  if (PhysicsWorld* p = currentPhysics()) p->syncTransforms();
}

Vec3 Physics::gravity() {
  PhysicsWorld* p = currentPhysics();
  // Falls back to the default gravity. A value given to setGravity without a simulation is
  // dropped, so it does not show up here.
  return p ? p->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::setGravity(const Vec3& g) {
  if (PhysicsWorld* p = currentPhysics()) p->setGravity(g);
}

// ---------------------------------------------------------------- results

GameObject* RaycastHit::gameObject() const {
  // The handle can come back null if the result is kept longer than the collider, so callers must
  // check.
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  // Can belong to another object than gameObject(): for a hit on a child's collider under a body,
  // this is the body's transform while gameObject() is the child.
  if (Rigidbody* b = rigidbody.get()) return &b->transform();
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

GameObject* Collision::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  if (Rigidbody* b = rigidbody.get()) return &b->transform();
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

// ---------------------------------------------------------------- Collider

void Collider::setTrigger(bool t) {
  // Setting the same value again must not cost a rebuild; the other setters that compare first do
  // so for this reason too.
  if (trigger_ == t) return;
  trigger_ = t;
  changed();
}

void Collider::setCenter(const Vec3& c) {
  if (center_ == c) return;
  center_ = c;
  changed();
}

int Collider::layer() const { return gameObject() ? gameObject()->layer : 0; }

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object and climbs. A destroyed object or a disabled body does not
  // end the search, so the collider can belong to a body further up.
  for (const Transform* t = gameObject() ? &gameObject()->transform() : nullptr; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (go->isDestroyed()) continue;
    // Looks at every body on the object, as the first may be disabled while a later one is active.
    for (Rigidbody* b : go->getComponents<Rigidbody>())
      if (b->isActiveAndEnabled()) return b;
  }
  return nullptr;
}

void Collider::onEnable() {
  if (PhysicsWorld* p = Physics::of(world())) p->colliderEnabled(*this);
}

void Collider::onDisable() {
  if (PhysicsWorld* p = Physics::of(world())) p->colliderDisabled(*this);
}

void Collider::onDestroy() {
  if (PhysicsWorld* p = Physics::of(world())) p->colliderDisabled(*this);
}

void Collider::changed() {
  // A negative slot means the simulation has no record to rebuild. This also lets constructors use
  // the setters: they run before the collider has an object, and the test returns before world()
  // is asked for.
  if (slot_ < 0 || !gameObject()) return;
  if (PhysicsWorld* p = Physics::of(world())) p->colliderChanged(*this);
}

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center) : size_(size) { setCenter(center); }

void BoxCollider::setSize(const Vec3& s) {
  if (size_ == s) return;
  size_ = s;
  changed();
}

SphereCollider::SphereCollider(float radius, const Vec3& center) : radius_(radius) { setCenter(center); }

void SphereCollider::setRadius(float r) {
  if (radius_ == r) return;
  radius_ = r;
  changed();
}

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, const Vec3& center)
    : radius_(radius), height_(height), direction_(std::clamp(direction, 0, 2)) {
  setCenter(center);
}

void CapsuleCollider::setRadius(float r) {
  if (radius_ == r) return;
  radius_ = r;
  changed();
}

void CapsuleCollider::setHeight(float h) {
  if (height_ == h) return;
  height_ = h;
  changed();
}

void CapsuleCollider::setDirection(int axis) {
  // Clamped before the comparison, so asking for axis 5 when the direction is already 2 changes
  // nothing.
  axis = std::clamp(axis, 0, 2);
  if (direction_ == axis) return;
  direction_ = axis;
  changed();
}

void MeshCollider::setMesh(MeshPtr mesh) {
  // Has no equality test, so passing the same pointer again still reports a change, which matters
  // if the mesh was edited in place.
  mesh_ = std::move(mesh);
  changed();
}

// ---------------------------------------------------------------- TerrainCollider

// Active terrains of every world; each query filters by world.
static std::vector<Handle<TerrainCollider>>& activeTerrains() {
  // Allocated once and not freed, so the list remains usable for terrains that are disabled while
  // the program shuts down.
  static auto* v = new std::vector<Handle<TerrainCollider>>();
  return *v;
}

TerrainCollider::TerrainCollider(int width, int depth, float cellSize, std::vector<float> heights, const Vec3& origin)
    : origin_(origin) {
  setHeights(width, depth, cellSize, std::move(heights));
}

void TerrainCollider::setHeights(int width, int depth, float cellSize, std::vector<float> heights) {
  // The product is taken in size_t, so large counts do not overflow int. A 3 x 4 grid needs
  // exactly 12 heights.
  if (width < 2 || depth < 2 || cellSize <= 0 || heights.size() != size_t(width) * size_t(depth)) {
    spdlog::error("TerrainCollider: {} heights do not make a {} x {} grid of cell size {}", heights.size(), width, depth,
                  cellSize);
    // Bad input leaves an empty terrain instead of the previous one. Both counts drop to 0
    // together, which is why later code tests only width_. The log line comes first so that it
    // shows the rejected values.
    width = depth = 0;
    heights.clear();
  }
  width_ = width;
  depth_ = depth;
  // Stays positive even for rejected input, so readers of cellSize() can divide by it.
  cellSize_ = cellSize > 0 ? cellSize : 1.0f;
  heights_ = std::move(heights);
  changed();
}

void TerrainCollider::setOrigin(const Vec3& origin) {
  if (origin_ == origin) return;
  origin_ = origin;
  changed();
}

// Scans the whole grid on each call. The result is relative to the terrain's base, without the
// object's position or the origin offset.
float TerrainCollider::minHeight() const { return heights_.empty() ? 0.0f : *std::min_element(heights_.begin(), heights_.end()); }

float TerrainCollider::maxHeight() const { return heights_.empty() ? 0.0f : *std::max_element(heights_.begin(), heights_.end()); }

bool TerrainCollider::contains(float x, float z) const {
  if (width_ < 2) return false;
  const Vec3 o = (gameObject() ? transform().position() : Vec3(0.0f)) + origin_;
  const float gx = (x - o.x) / cellSize_, gz = (z - o.z) / cellSize_;
  // Both edges count as inside here: 5 vertices at cell size 2 cover offsets 0 to 8 inclusive.
  return gx >= 0 && gz >= 0 && gx <= float(width_ - 1) && gz <= float(depth_ - 1);
}

// Turns the point into grid units, clamps it to the grid, picks the cell and interpolates within
// one of its two triangles.
float TerrainCollider::heightAt(float x, float z) const {
  const Vec3 o = (gameObject() ? transform().position() : Vec3(0.0f)) + origin_;
  // With no grid the surface is taken as flat at the base height.
  if (width_ < 2) return o.y;
  const float gx = std::clamp((x - o.x) / cellSize_, 0.0f, float(width_ - 1));
  const float gz = std::clamp((z - o.z) / cellSize_, 0.0f, float(depth_ - 1));
  // The cap keeps ix + 1 and iz + 1 in range on the far edge: with 5 vertices, gx = 4 gives cell 3
  // and u = 1, not a cell 4 that does not exist.
  const int ix = std::min(int(gx), width_ - 2), iz = std::min(int(gz), depth_ - 2);
  const float u = gx - float(ix), v = gz - float(iz);
  auto h = [&](int i, int k) { return heights_[size_t(k) * size_t(width_) + size_t(i)]; };
  // Example with corners h00 = 0, h10 = 2, h01 = 4, h11 = 10: at u = 0.25, v = 0.5 the sum is
  // 0.75, so the first triangle gives 0 + 0.5 + 2 = 2.5. At u = 0.75, v = 0.5 the second gives 10
  // - 1.5 - 4 = 4.5. On the diagonal both formulas agree, so there is no step.
  const float h00 = h(ix, iz), h10 = h(ix + 1, iz), h01 = h(ix, iz + 1), h11 = h(ix + 1, iz + 1);
  // Two triangles per cell, split along (ix + 1, iz) - (ix, iz + 1).
  const float y =
      u + v <= 1.0f ? h00 + u * (h10 - h00) + v * (h01 - h00) : h11 + (1.0f - u) * (h01 - h11) + (1.0f - v) * (h10 - h11);
  return o.y + y;
}

TerrainCollider* TerrainCollider::under(World& world, const Vec3& p) {
  TerrainCollider* first = nullptr;
  for (auto& h : activeTerrains()) {
    TerrainCollider* t = h.get();
    // Handles whose terrain is gone are skipped here and removed at the next enable or disable.
    if (!t || &t->world() != &world || !t->isActiveAndEnabled()) continue;
    // Where terrains overlap, the one enabled earliest wins, since the list is in order of
    // enabling.
    if (t->contains(p.x, p.z)) return t;
    // Kept as the fallback for points outside every grid; heightAt then clamps to its edge.
    if (!first) first = t;
  }
  return first;
}

std::optional<float> TerrainCollider::heightUnder(World& world, const Vec3& p) {
  TerrainCollider* t = under(world, p);
  if (!t) return std::nullopt;
  return t->heightAt(p.x, p.z);
}

void TerrainCollider::onEnable() {
  auto& v = activeTerrains();
  // Removes this terrain before adding it, so it is listed once at most. Enabling it again moves
  // it to the back, which lowers its priority in under().
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& h) { return !h || h == this; }), v.end());
  v.emplace_back(this);
  Collider::onEnable();
}

void TerrainCollider::onDisable() {
  auto& v = activeTerrains();
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& h) { return !h || h == this; }), v.end());
  // The base call is still needed: it takes the collider out of the simulation, while the lines
  // above only end height lookups.
  Collider::onDisable();
}

// ---------------------------------------------------------------- Rigidbody

void Rigidbody::touched() { propsDirty_ = true; }

void Rigidbody::setMass(float m) {
  // Keeps the mass above zero, as impulses are divided by it; 0 and negative values become 0.0001.
  mass_ = m > 1e-4f ? m : 1e-4f;
  touched();
}

void Rigidbody::setUseGravity(bool g) {
  if (useGravity_ == g) return;
  useGravity_ = g;
  touched();
}

void Rigidbody::setIsKinematic(bool k) {
  if (kinematic_ == k) return;
  kinematic_ = k;
  touched();
  // Changes how the body meets others: the simulation rebuilds it.
  if (slot_ >= 0 && gameObject())
    if (PhysicsWorld* p = Physics::of(world())) p->bodyRebuild(*this);
}

void Rigidbody::setDrag(float d) {
  drag_ = std::max(0.0f, d);
  touched();
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(0.0f, d);
  touched();
}

void Rigidbody::setMaxAngularVelocity(float w) {
  // Limits later calls to setAngularVelocity; the spin already stored is not rescaled here. A
  // limit of 0 reduces any spin set afterwards to zero.
  maxAngularVelocity_ = std::max(0.0f, w);
  touched();
}

// Zeroes the components whose flag is set; the caller passes the position flags or the rotation
// flags to match the vector.
static Vec3 maskFrozen(Vec3 v, uint32_t flags, uint32_t fx, uint32_t fy, uint32_t fz) {
  if (flags & fx) v.x = 0;
  if (flags & fy) v.y = 0;
  if (flags & fz) v.z = 0;
  return v;
}

void Rigidbody::setConstraints(uint32_t flags) {
  // Drops bits that name no axis, so constraints() returns only known flags.
  flags &= RigidbodyConstraints::FreezeAll;
  constraints_ = flags;
  // A frozen axis stops at once.
  velocity_ = maskFrozen(velocity_, flags, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                         RigidbodyConstraints::FreezePositionZ);
  angularVelocity_ = maskFrozen(angularVelocity_, flags, RigidbodyConstraints::FreezeRotationX,
                                RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
  // Marks both velocities as set, even when no axis was frozen, so the masked values are handed
  // on.
  velocitySet_ = angularVelocitySet_ = true;
  sleepRequest_ = 2;
  touched();
}

void Rigidbody::releaseAll() {
  setConstraints(RigidbodyConstraints::None);
  // setConstraints already requests a wake; this also clears sleeping_, so isSleeping() is right
  // before the next step.
  wakeUp();
}

// Pushes are queued in call order and leave velocity_ unchanged, so velocity() does not show them
// yet.
void Rigidbody::addForce(const Vec3& force, ForceMode mode) { pushes_.push_back({Push::Linear, mode, force, Vec3(0.0f)}); }

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  pushes_.push_back({Push::AtPoint, mode, force, position});
}

// Converted to world axes with the rotation at the time of the call; turning the object afterwards
// does not redirect the push.
void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) { addForce(transform().rotation() * force, mode); }

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) { pushes_.push_back({Push::Angular, mode, torque, Vec3(0.0f)}); }

void Rigidbody::addRelativeTorque(const Vec3& torque, ForceMode mode) { addTorque(transform().rotation() * torque, mode); }

void Rigidbody::setVelocity(const Vec3& v) {
  // Frozen axes are masked here too, so velocity() does not report motion that the constraints
  // forbid: with Y frozen, (1, 2, 3) is stored as (1, 0, 3).
  velocity_ = maskFrozen(v, constraints_, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                         RigidbodyConstraints::FreezePositionZ);
  velocitySet_ = true;
  sleepRequest_ = 2;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  angularVelocity_ = maskFrozen(w, constraints_, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                RigidbodyConstraints::FreezeRotationZ);
  const float len = glm::length(angularVelocity_);
  // Shortens the vector but keeps its axis: (6, 8, 0) has length 10, so a limit of 7 scales it to
  // (4.2, 5.6, 0). Frozen axes are masked first and so do not use up the limit.
  if (len > maxAngularVelocity_ && len > 0) angularVelocity_ *= maxAngularVelocity_ / len;
  angularVelocitySet_ = true;
  sleepRequest_ = 2;
}

void Rigidbody::sleep() {
  // Holds a single request, so the last call before the step wins: sleep() followed by
  // setVelocity() ends as a wake.
  sleepRequest_ = 1;
  sleeping_ = true;
}

void Rigidbody::wakeUp() {
  sleepRequest_ = 2;
  sleeping_ = false;
}

void Rigidbody::onEnable() {
  if (PhysicsWorld* p = Physics::of(world())) p->bodyEnabled(*this);
}

void Rigidbody::onDisable() {
  if (PhysicsWorld* p = Physics::of(world())) p->bodyDisabled(*this);
}

void Rigidbody::onDestroy() {
  if (PhysicsWorld* p = Physics::of(world())) p->bodyDisabled(*this);
}

}  // namespace ws
