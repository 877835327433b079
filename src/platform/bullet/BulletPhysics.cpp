/*
 * Mirrors the game's colliders and rigidbodies in a Bullet world and turns Bullet's results back
 * into transforms, velocities, ray hits and messages. Enabling or changing a component just fills
 * a slot and marks it dirty; syncStructure() builds the Bullet objects before the next step or
 * query. A step syncs structure and poses, applies queued inputs, simulates, writes back, and then
 * compares touching pairs with those of the step before. The messages found wait in pending_ until
 * deliver() is called. Slot numbers tie it together: they sit in Bullet's user indices, in pair
 * keys and in each body's member list.
 */
#include "platform/bullet/BulletPhysics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace ws {

namespace {

// What a Bullet object's user index says it is; user index 2 holds the slot.
constexpr int kColliderObject = 1;
// For a body the slot indexes bodies_, not colliders_; which collider was met comes from the user
// index of the compound's child shape.
constexpr int kBodyObject = 2;

// Broadphase groups. Triggers pair with nothing (they ask contactTest instead); static and
// kinematic things pair only with non-kinematic bodies, so only contacts that can matter exist.
constexpr int kGroupStatic = 1 << 6;
// Bullet pairs two objects when each one's mask holds the other's group, so two kinematic bodies,
// or a kinematic and a static one, give no contacts. Rays and trigger tests override
// needsCollision and do not use these masks.
constexpr int kGroupKinematic = 1 << 7;
constexpr int kGroupDynamic = 1 << 8;
constexpr int kGroupTrigger = 1 << 9;
constexpr int kMaskStatic = kGroupDynamic;
constexpr int kMaskKinematic = kGroupDynamic;
constexpr int kMaskDynamic = kGroupStatic | kGroupKinematic | kGroupDynamic;
constexpr int kMaskTrigger = 0;

constexpr float kFriction = 0.6f;
constexpr float kDefaultMargin = 0.04f;

btVector3 toBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
btQuaternion toBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Vec3 fromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
// The quaternion constructor here takes w first, while Bullet's takes it last.
Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// The smaller slot goes in the high half, so the order of the two does not matter: slots 7 and 3
// give the same key as 3 and 7, and pairFirst() returns 3 for both. Slots must not be negative.
uint64_t pairKey(int a, int b) {
  const uint32_t lo = uint32_t(std::min(a, b)), hi = uint32_t(std::max(a, b));
  return (uint64_t(lo) << 32) | hi;
}
int pairFirst(uint64_t k) { return int(k >> 32); }
int pairSecond(uint64_t k) { return int(k & 0xffffffffu); }

// Drag as a fraction of velocity lost per second, matched to the per-step rule v *= 1 - drag * dt.
float dampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0.0f;
  // Bullet multiplies velocity by (1 - damping)^dt, so the wanted factor per step is raised to
  // 1/dt here. With drag 2 and dt 0.02, keep is 0.96 and the damping about 0.87; Bullet's
  // 0.13^0.02 then gives 0.96 again.
  const float keep = 1.0f - drag * dt;
  // Drag this strong stops the body within one step; going on would raise a negative number to a
  // fractional power.
  if (keep <= 0) return 1.0f;
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

Vec3 absScale(const Vec3& s) { return Vec3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)); }

}  // namespace

// ---------------------------------------------------------------- setup

BulletPhysics::BulletPhysics(World& world) : world_(world) {
  // Built from the bottom up: the dynamics world is handed raw pointers to the four parts before
  // it.
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  dynamics_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Aabbs of objects moved by game code are refreshed as they move; Bullet does the active ones.
  dynamics_->setForceUpdateAllAabbs(false);
}

BulletPhysics::~BulletPhysics() {
  // Out of the world first, then freed: Bullet's world keeps raw pointers to both.
  for (auto& b : bodies_) teardownBody(b);
  for (auto& r : colliders_) releaseColliderObjects(r);
  // The world goes before the parts it points to, in the reverse of the constructor's order.
  dynamics_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  config_.reset();
}

PhysicsWorld& installPhysics(World& world) {
  auto p = std::make_unique<BulletPhysics>(world);
  // Taken before the pointer is moved away; the object itself stays where it is, so the reference
  // remains good.
  BulletPhysics& ref = *p;
  world.setPhysics(std::move(p));
  return ref;
}

Vec3 BulletPhysics::gravity() const { return fromBt(dynamics_->getGravity()); }

void BulletPhysics::setGravity(const Vec3& g) {
  dynamics_->setGravity(toBt(g));
  for (auto& b : bodies_) {
    Rigidbody* rb = b.rb.get();
    // A body not built yet needs nothing here: applyBodyProps() reads the world's gravity when it
    // is built.
    if (!b.body || !rb || b.kinematic || !rb->useGravity()) continue;
    b.body->setGravity(toBt(g));
    // A sleeping body would otherwise hang where it is under the new gravity.
    b.body->activate(true);
  }
}

PhysicsStats BulletPhysics::stats() const {
  PhysicsStats s;
  for (auto& r : colliders_) {
    if (r.used) s.colliders++;
    if (r.shape) s.shapes++;
    // A scaled mesh counts as two shapes, the scaling wrapper and the mesh shape inside it.
    if (r.innerShape) s.shapes++;
  }
  for (auto& b : bodies_) {
    if (b.used) s.bodies++;
    if (b.compound) s.shapes++;
  }
  s.collisionObjects = dynamics_->getNumCollisionObjects();
  s.triggerPairs = int(triggerPairs_.order.size());
  s.contactPairs = int(contactPairs_.order.size());
  return s;
}

// Forgets the pairs of a slot that is being freed. Without this, the next collider to get the same
// number would seem to be touching already and its enter message would be left out. No exit
// message is queued for the pairs dropped.
void BulletPhysics::PairSet::dropSlot(int slot) {
  order.erase(std::remove_if(order.begin(), order.end(),
                             [&](uint64_t k) {
                               if (pairFirst(k) != slot && pairSecond(k) != slot) return false;
                               keys.erase(k);
                               return true;
                             }),
              order.end());
}

// ---------------------------------------------------------------- registration

bool BulletPhysics::validCollider(int slot, const Collider* c) const {
  // The record must point back at the component, so a slot number left over from an earlier
  // registration, or since given to another collider, is refused.
  return slot >= 0 && slot < int(colliders_.size()) && colliders_[slot].used && colliders_[slot].collider.get() == c;
}

bool BulletPhysics::validBody(int slot, const Rigidbody* b) const {
  return slot >= 0 && slot < int(bodies_.size()) && bodies_[slot].used && bodies_[slot].rb.get() == b;
}

int BulletPhysics::bodySlotOf(const Rigidbody* b) const { return b && validBody(b->slot_, b) ? b->slot_ : -1; }

void BulletPhysics::colliderEnabled(Collider& c) {
  // Registering twice is harmless: a collider already known is just marked for rebuilding. scan()
  // depends on this, since it can meet components that have registered themselves.
  if (validCollider(c.slot_, &c)) {
    markColliderDirty(c.slot_);
    return;
  }
  int slot;
  if (!freeColliders_.empty()) {
    slot = freeColliders_.back();
    freeColliders_.pop_back();
  } else {
    slot = int(colliders_.size());
    colliders_.emplace_back();
  }
  ColliderRec& r = colliders_[slot];
  // A reused slot starts from a blank record, so nothing of its former owner carries over.
  r = ColliderRec{};
  r.collider = &c;
  r.used = true;
  r.dirty = true;
  c.slot_ = slot;
  structureDirty_ = true;
}

void BulletPhysics::colliderDisabled(Collider& c) {
  if (!validCollider(c.slot_, &c)) return;
  const int slot = c.slot_;
  ColliderRec& r = colliders_[slot];
  if (r.body >= 0) {
    // The compound points at this shape: take the body out before the shape goes.
    BodyRec& b = bodies_[r.body];
    // Must run while the slot is still in the member list, as teardownBody() walks that list to
    // clear the child indices. The body is built again without this collider at the next
    // syncStructure().
    teardownBody(b);
    b.members.erase(std::remove(b.members.begin(), b.members.end(), slot), b.members.end());
    b.dirty = true;
    structureDirty_ = true;
  }
  releaseColliderObjects(r);
  // Pairs go before the slot reaches the free list, because their keys hold nothing but slot
  // numbers.
  triggerPairs_.dropSlot(slot);
  contactPairs_.dropSlot(slot);
  r = ColliderRec{};
  freeColliders_.push_back(slot);
  c.slot_ = -1;
}

void BulletPhysics::colliderChanged(Collider& c) {
  if (validCollider(c.slot_, &c)) markColliderDirty(c.slot_);
}

// Does no Bullet work itself, so several changes before the next sync cost one rebuild.
void BulletPhysics::markColliderDirty(int slot) {
  colliders_[slot].dirty = true;
  structureDirty_ = true;
}

void BulletPhysics::bodyEnabled(Rigidbody& rb) {
  if (!validBody(rb.slot_, &rb)) {
    int slot;
    if (!freeBodies_.empty()) {
      slot = freeBodies_.back();
      freeBodies_.pop_back();
    } else {
      slot = int(bodies_.size());
      bodies_.emplace_back();
    }
    BodyRec& b = bodies_[slot];
    b = BodyRec{};
    b.rb = &rb;
    b.used = true;
    rb.slot_ = slot;
    // A fresh slot has had no mass, drag or constraints applied, so they are all due.
    rb.propsDirty_ = true;
  }
  // Also reached by a body already registered, which is then rebuilt.
  bodies_[rb.slot_].dirty = true;
  structureDirty_ = true;
  // Colliders below it may have belonged to no body or to one further up.
  for (Collider* c : rb.gameObject()->getComponentsInChildren<Collider>(true))
    if (validCollider(c->slot_, c)) markColliderDirty(c->slot_);
}

void BulletPhysics::bodyDisabled(Rigidbody& rb) {
  if (!validBody(rb.slot_, &rb)) return;
  const int slot = rb.slot_;
  BodyRec& b = bodies_[slot];
  teardownBody(b);
  for (int m : b.members) {
    colliders_[m].body = -1;
    colliders_[m].child = -1;
  }
  // Covers more than the members: triggers and meshes that ride on this body have it in attached
  // but are not in its compound. Once dirty, they look up their rigidbody again in buildCollider()
  // and become static or join another body.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    ColliderRec& r = colliders_[i];
    if (r.used && (r.attached == slot || r.body == slot)) {
      r.attached = -1;
      r.body = -1;
      markColliderDirty(int(i));
    }
  }
  // Wiped after the loops above, which still need the member list.
  b = BodyRec{};
  freeBodies_.push_back(slot);
  rb.slot_ = -1;
  structureDirty_ = true;
}

void BulletPhysics::bodyRebuild(Rigidbody& rb) {
  if (!validBody(rb.slot_, &rb)) return;
  bodies_[rb.slot_].dirty = true;
  structureDirty_ = true;
}

// Registers what was already enabled when this physics was installed. It runs once, at the first
// sync; later components come in through colliderEnabled() and bodyEnabled().
void BulletPhysics::scan() {
  scanned_ = true;
  // Components are gathered first and registered after the walk, through handles that turn null if
  // one dies in between.
  std::vector<Handle<Component>> found;
  world_.forEachObject([&](GameObject* go) {
    if (go->isDestroyed() || !go->activeInHierarchy() || !go->scene() || !go->scene()->isLoaded()) return;
    for (auto& c : go->components())
      if (c->enabled() && (dynamic_cast<Collider*>(c.get()) || dynamic_cast<Rigidbody*>(c.get()))) found.emplace_back(c.get());
  });
  for (auto& h : found) {
    Component* c = h.get();
    if (auto* col = dynamic_cast<Collider*>(c))
      colliderEnabled(*col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(c))
      bodyEnabled(*rb);
  }
}

// ---------------------------------------------------------------- building

void BulletPhysics::releaseColliderObjects(ColliderRec& r) {
  // Users go before what they use: the object points at the shape, a scaled shape at the inner
  // one, that one at the mesh interface, and the interface at the arrays of the mesh.
  if (r.object) {
    dynamics_->removeCollisionObject(r.object.get());
    r.object.reset();
  }
  r.shape.reset();
  r.innerShape.reset();
  r.meshInterface.reset();
  r.mesh.reset();
  r.heights.clear();
}

// Takes the body out of the world but keeps its member list, so that buildBody() can make it
// again. Calling it on a body that is not built does no harm.
void BulletPhysics::teardownBody(BodyRec& b) {
  if (b.body) {
    dynamics_->removeRigidBody(b.body.get());
    b.body.reset();
  }
  b.compound.reset();
  for (int m : b.members)
    if (m >= 0 && m < int(colliders_.size())) colliders_[m].child = -1;
}

bool BulletPhysics::makeShape(ColliderRec& r, Collider& c) {
  // Sizes use the magnitude of the scale, so a mirrored object still gets positive extents. A
  // false result means there is nothing to build, and the collider stays out of the world until it
  // is marked dirty again.
  const Vec3 s = absScale(r.scale);
  constexpr float kMin = 1e-4f;
  switch (c.shape()) {
    case Collider::Shape::Box: {
      auto& box = static_cast<BoxCollider&>(c);
      // A box of size 2 under scale 3 has half extents of 3. A flat one with a half thickness of
      // 0.02 gets a margin of 0.01 instead of the default 0.04, which would be thicker than the
      // box.
      const Vec3 half = glm::max(absScale(box.size()) * s * 0.5f, Vec3(kMin));
      auto shape = std::make_unique<btBoxShape>(toBt(half));
      // Bullet keeps the margin inside the box; a small box needs a smaller one.
      shape->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
      r.shape = std::move(shape);
      return true;
    }
    case Collider::Shape::Sphere: {
      auto& sphere = static_cast<SphereCollider&>(c);
      // A sphere cannot be stretched unevenly, so the largest axis scale decides its radius.
      r.shape = std::make_unique<btSphereShape>(std::max(kMin, std::fabs(sphere.radius()) * std::max({s.x, s.y, s.z})));
      return true;
    }
    case Collider::Shape::Capsule: {
      auto& cap = static_cast<CapsuleCollider&>(c);
      const int axis = cap.direction();
      const float along = s[axis];
      const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      const float radius = std::max(kMin, std::fabs(cap.radius()) * across);
      // The collider's height includes the round ends while Bullet wants the straight part alone.
      // With height 2, radius 0.5 and a scale of 2 along the axis and 1 across, that is 4 - 1 = 3.
      // A height below the diameter gives 0, which is a sphere.
      const float cylinder = std::max(0.0f, std::fabs(cap.height()) * along - 2.0f * radius);
      if (axis == 0)
        r.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
      else if (axis == 2)
        r.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      else
        r.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
      return true;
    }
    case Collider::Shape::Mesh: {
      auto& mc = static_cast<MeshCollider&>(c);
      const MeshPtr& mesh = mc.mesh();
      if (!mesh || mesh->indices.size() < 3 || mesh->positions.empty()) return false;
      // Bullet reads vertices through these indices without a check of its own, so one bad index
      // refuses the whole mesh.
      for (uint32_t i : mesh->indices)
        if (i >= mesh->positions.size()) {
          spdlog::error("MeshCollider '{}': index {} out of range", mesh->name, i);
          return false;
        }
      // Bullet reads the index and vertex arrays in place, so the record holds the mesh for as
      // long as the shape exists.
      r.mesh = mesh;
      btIndexedMesh part;
      // Indices left over after the last full triangle are ignored: 7 indices make 2 triangles.
      part.m_numTriangles = int(mesh->indices.size() / 3);
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
      part.m_triangleIndexStride = 3 * sizeof(uint32_t);
      part.m_numVertices = int(mesh->positions.size());
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
      part.m_vertexStride = sizeof(glm::vec3);
      part.m_indexType = PHY_INTEGER;
      part.m_vertexType = PHY_FLOAT;
      auto iface = std::make_unique<btTriangleIndexVertexArray>();
      iface->addIndexedMesh(part, PHY_INTEGER);
      auto tri = std::make_unique<btBvhTriangleMeshShape>(iface.get(), true, true);
      r.meshInterface = std::move(iface);
      // The triangle tree is built on unscaled vertices and a wrapper applies the scale. The
      // wrapper does not own the inner shape, so the record has to keep both.
      if (s != Vec3(1.0f)) {
        r.shape = std::make_unique<btScaledBvhTriangleMeshShape>(tri.get(), toBt(s));
        r.innerShape = std::move(tri);
      } else {
        r.shape = std::move(tri);
      }
      return true;
    }
    case Collider::Shape::Terrain: {
      auto& tc = static_cast<TerrainCollider&>(c);
      // One cell needs two samples in each direction.
      if (tc.width() < 2 || tc.depth() < 2) return false;
      // Bullet keeps a pointer to the samples, so they are held in the record beside the shape.
      r.heights = tc.heights();
      float lo = tc.minHeight(), hi = tc.maxHeight();
      // Level ground has no height range; a thin one is made up so that its bounds are not empty.
      if (hi - lo < 1e-3f) hi = lo + 1e-3f;
      auto shape = std::make_unique<btHeightfieldTerrainShape>(tc.width(), tc.depth(), r.heights.data(), lo, hi, 1, false);
      // Cell size stretches the grid along x and z; heights are used as they are. The scale of the
      // object plays no part for terrain.
      shape->setLocalScaling(btVector3(tc.cellSize(), 1.0f, tc.cellSize()));
      shape->buildAccelerator();
      // Bullet centres the field on its bounds.
      r.terrainOffset = tc.origin() + Vec3(0.5f * float(tc.width() - 1) * tc.cellSize(), 0.5f * (lo + hi),
                                           0.5f * float(tc.depth() - 1) * tc.cellSize());
      r.shape = std::move(shape);
      return true;
    }
  }
  return false;
}

BulletPhysics::Pose BulletPhysics::colliderPose(const ColliderRec& r, const Collider& c) const {
  const Transform& t = c.transform();
  switch (c.shape()) {
    case Collider::Shape::Terrain:
      // Terrain stays aligned to the world axes whatever the object's rotation. For 5 by 5
      // samples, cells of 2, heights from 0 to 10 and a zero origin, the offset is (4, 5, 4),
      // which puts the first corner back at the object's position.
      return {t.position() + r.terrainOffset, Quat(1, 0, 0, 0)};
    case Collider::Shape::Mesh:
      return {t.position(), t.rotation()};
    default:
      break;
  }
  const Vec3 center = c.center();
  // The centre is a local offset and turns with the object; a zero one needs no transform.
  return {center == Vec3(0.0f) ? t.position() : t.transformPoint(center), t.rotation()};
}

void BulletPhysics::buildCollider(int slot) {
  ColliderRec& r = colliders_[slot];
  // Cleared before the checks below, so a collider that cannot be built is not tried again at
  // every sync.
  r.dirty = false;
  Collider* c = r.collider.get();
  if (r.object) {
    dynamics_->removeCollisionObject(r.object.get());
    r.object.reset();
  }
  // Leaves the old body's list first, or a collider that changed parent would be a member of two
  // bodies. syncStructure() has already torn that body down, so no compound still points at the
  // shape reset below.
  if (r.body >= 0) {
    auto& m = bodies_[r.body].members;
    m.erase(std::remove(m.begin(), m.end(), slot), m.end());
    bodies_[r.body].dirty = true;
  }
  r.body = -1;
  r.child = -1;
  r.shape.reset();
  r.innerShape.reset();
  r.meshInterface.reset();
  r.mesh.reset();
  r.heights.clear();
  if (!c) return;

  const Transform& t = c->transform();
  const int bodySlot = bodySlotOf(c->attachedRigidbody());
  // Kept for triggers and meshes too, although they do not join the body: it marks them as
  // followers, names the rigidbody in hits and messages, and keeps a trigger from meeting its own
  // body.
  r.attached = bodySlot;
  r.trigger = c->isTrigger();
  // The parent and scale used for this build are remembered; syncPoses() rebuilds the collider
  // when either one differs.
  r.parentSeen = t.parent();
  r.scale = t.lossyScale();
  if (!makeShape(r, *c)) return;
  // Inside a compound the shape is what identifies the collider; colliderOfObject() reads the slot
  // from here.
  r.shape->setUserIndex(slot);

  const bool primitive =
      c->shape() == Collider::Shape::Box || c->shape() == Collider::Shape::Sphere || c->shape() == Collider::Shape::Capsule;
  // Solid boxes, spheres and capsules become parts of the body's compound. A triangle mesh cannot
  // be part of a moving body in Bullet and a trigger must not push, so both get an object of their
  // own that is moved after the body.
  if (bodySlot >= 0 && !r.trigger && primitive) {
    r.body = bodySlot;
    // A collider on the body's own object cannot move relative to it, so syncPoses() skips the
    // check for it.
    r.onBodyObject = c->gameObject() == bodies_[bodySlot].rb->gameObject();
    bodies_[bodySlot].members.push_back(slot);
    bodies_[bodySlot].dirty = true;
    return;
  }
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(r.shape.get());
  r.pose = colliderPose(r, *c);
  obj->setWorldTransform(btTransform(toBt(r.pose.q), toBt(r.pose.p)));
  // Static to Bullet even when it follows a body: the simulation does not move it, syncPoses()
  // does.
  int flags = obj->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  obj->setFriction(kFriction);
  obj->setUserIndex(kColliderObject);
  obj->setUserIndex2(slot);
  dynamics_->addCollisionObject(obj.get(), r.trigger ? kGroupTrigger : kGroupStatic, r.trigger ? kMaskTrigger : kMaskStatic);
  r.object = std::move(obj);
}

void BulletPhysics::buildBody(int slot) {
  BodyRec& b = bodies_[slot];
  teardownBody(b);
  b.dirty = false;
  Rigidbody* rb = b.rb.get();
  if (!rb) return;
  const Transform& t = rb->transform();
  b.pose = {t.position(), t.rotation()};
  // Poses in the compound are relative to the body. With the body at (10, 0, 0), not rotated, and
  // a collider at (10, 1, 0), the child sits at (0, 1, 0).
  const Quat inv = glm::inverse(b.pose.q);

  b.compound = std::make_unique<btCompoundShape>(true, int(b.members.size()));
  for (int m : b.members) {
    ColliderRec& r = colliders_[m];
    Collider* c = r.collider.get();
    // Members without a shape are skipped, so a child index can differ from the place in the
    // member list. That is why the index is stored in the record below.
    if (!c || !r.shape) continue;
    const Pose world = colliderPose(r, *c);
    r.pose = {inv * (world.p - b.pose.p), glm::normalize(inv * world.q)};
    r.child = b.compound->getNumChildShapes();
    b.compound->addChildShape(btTransform(toBt(r.pose.q), toBt(r.pose.p)), r.shape.get());
  }

  b.kinematic = rb->isKinematic();
  // Bullet treats zero mass as unmovable by forces, as a kinematic body should be. The inertia
  // passed here is a blank that applyBodyProps() fills in for dynamic bodies.
  const float mass = b.kinematic ? 0.0f : rb->mass();
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), btVector3(0, 0, 0));
  info.m_startWorldTransform = btTransform(toBt(b.pose.q), toBt(b.pose.p));
  info.m_friction = kFriction;
  b.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body;
  body.setUserIndex(kBodyObject);
  body.setUserIndex2(slot);
  body.setSleepingThresholds(0.1f, 0.1f);
  if (b.kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Kinematic bodies are moved from outside, so they must not fall asleep and stop being looked
    // at.
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  // Set before the body is added, because addRigidBody() gives it the world's gravity unless this
  // flag is up.
  if (!rb->useGravity()) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  dynamics_->addRigidBody(&body, b.kinematic ? kGroupKinematic : kGroupDynamic, b.kinematic ? kMaskKinematic : kMaskDynamic);
  // The Bullet body is new, so the properties are applied again even if the game has not changed
  // them.
  rb->propsDirty_ = true;
  applyBodyProps(b, *rb, lastStep_);
  if (!b.kinematic) {
    // The last known velocities carry over, so changing a collider in flight does not stop the
    // body.
    body.setLinearVelocity(toBt(rb->velocity_));
    body.setAngularVelocity(toBt(rb->angularVelocity_));
    btVector3 centre;
    btScalar radius = 0;
    if (b.compound->getNumChildShapes() > 0) b.compound->getBoundingSphere(centre, radius);
    // Small fast things (shells) would pass through the ground between steps.
    if (radius > 0) {
      // With a bounding radius of 0.1, a body moving more than 0.05 in one step is swept as a
      // sphere of radius 0.02.
      body.setCcdMotionThreshold(0.5f * radius);
      body.setCcdSweptSphereRadius(0.2f * radius);
    }
  }
  // Changing a body's colliders or kind wakes it, as any edit to it does.
  rb->sleeping_ = false;
  b.wasSleeping = false;
}

void BulletPhysics::applyBodyProps(BodyRec& b, Rigidbody& rb, float dt) {
  if (!rb.propsDirty_ || !b.body) return;
  // A kinematic body drops the flag with nothing applied; buildBody() raises it again on each
  // build, so a body turned dynamic gets its properties.
  rb.propsDirty_ = false;
  btRigidBody& body = *b.body;
  if (b.kinematic) return;
  const uint32_t f = rb.constraints_;
  using C = RigidbodyConstraints;
  // A factor of 0 on a frozen axis cancels what forces and contacts would do along it, 1 leaves it
  // free.
  body.setLinearFactor(btVector3(f & C::FreezePositionX ? 0 : 1, f & C::FreezePositionY ? 0 : 1, f & C::FreezePositionZ ? 0 : 1));
  body.setAngularFactor(
      btVector3(f & C::FreezeRotationX ? 0 : 1, f & C::FreezeRotationY ? 0 : 1, f & C::FreezeRotationZ ? 0 : 1));
  btVector3 inertia(0, 0, 0);
  const float mass = rb.mass_;
  if (b.compound && b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
  // A body with nothing to measure spins like a small ball.
  if (inertia.x() <= 0 || inertia.y() <= 0 || inertia.z() <= 0) inertia = btVector3(1, 1, 1) * (0.1f * mass);
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  if (rb.useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Set after the mass, since Bullet stores gravity as a force worked out from the mass at that
    // moment.
    body.setGravity(dynamics_->getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setDamping(dampingFor(rb.drag_, dt), dampingFor(rb.angularDrag_, dt));
  // Woken so that a new mass, constraint or gravity setting acts at once.
  body.activate(true);
}

void BulletPhysics::syncStructure() {
  if (!scanned_) scan();
  if (!structureDirty_) return;
  // Lowered first, so that a mark made while building would bring another pass at the next sync.
  structureDirty_ = false;
  // A member about to be rebuilt takes its body out first, so no compound keeps a stale shape.
  for (auto& r : colliders_)
    if (r.used && r.dirty && r.body >= 0) {
      teardownBody(bodies_[r.body]);
      bodies_[r.body].dirty = true;
    }
  // Colliders come before bodies: building one adds it to its body's member list and marks that
  // body dirty, and the loop below then builds compounds from finished lists.
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (colliders_[i].used && colliders_[i].dirty) buildCollider(int(i));
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (bodies_[i].used && (bodies_[i].dirty || !bodies_[i].body)) buildBody(int(i));
}

void BulletPhysics::teleportBody(BodyRec& b, const Pose& p) {
  btRigidBody& body = *b.body;
  const btTransform tr(toBt(p.q), toBt(p.p));
  body.setWorldTransform(tr);
  // A dynamic body's interpolation pose is moved along, so the jump is not taken for motion. A
  // kinematic one keeps the old pose there, because Bullet works out its velocity from the
  // difference, and things standing on it are carried along.
  if (!b.kinematic) {
    body.setInterpolationWorldTransform(tr);
    body.activate(true);
  }
  // Bounds are not refreshed for every object, so one moved by hand needs it here or the
  // broadphase would look for it in the old place.
  dynamics_->updateSingleAabb(&body);
  b.pose = p;
}

void BulletPhysics::syncPoses(bool followersOnly) {
  // Bodies come first because child poses are measured against b.pose. After a simulation step
  // this part is skipped: writeBack() has just stored those poses.
  if (!followersOnly) {
    for (auto& b : bodies_) {
      if (!b.used || !b.body) continue;
      Rigidbody* rb = b.rb.get();
      if (!rb) continue;
      const Transform& t = rb->transform();
      const Pose p{t.position(), t.rotation()};
      // Exact comparison works because the stored pose is what the transform itself returned, so a
      // difference means that something moved it.
      if (!(p == b.pose)) teleportBody(b, p);
    }
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    ColliderRec& r = colliders_[i];
    if (!r.used || r.dirty || (!r.object && r.body < 0)) continue;
    // Followers are the separate objects attached to a body; compound children move with the body
    // on their own.
    if (followersOnly && (r.attached < 0 || !r.object)) continue;
    Collider* c = r.collider.get();
    if (!c) continue;
    const Transform& t = c->transform();
    // Scale is built into the shape and a new parent can mean another body, so neither can be
    // handled by moving the object.
    if (t.parent() != r.parentSeen || t.lossyScale() != r.scale) {
      markColliderDirty(int(i));
      continue;
    }
    if (r.object) {
      const Pose p = colliderPose(r, *c);
      if (p == r.pose) continue;
      r.object->setWorldTransform(btTransform(toBt(p.q), toBt(p.p)));
      dynamics_->updateSingleAabb(r.object.get());
      r.pose = p;
    } else if (!r.onBodyObject && r.child >= 0) {
      // A child object moved within its body.
      BodyRec& b = bodies_[r.body];
      if (!b.compound) continue;
      const Pose world = colliderPose(r, *c);
      const Quat inv = glm::inverse(b.pose.q);
      const Pose rel{inv * (world.p - b.pose.p), glm::normalize(inv * world.q)};
      if (rel == r.pose) continue;
      // Bullet recomputes the compound's local bounds here; the world bounds need the separate
      // call that follows.
      b.compound->updateChildTransform(r.child, btTransform(toBt(rel.q), toBt(rel.p)), true);
      dynamics_->updateSingleAabb(b.body.get());
      r.pose = rel;
    }
  }
  // Rebuilds what the loop marked before returning, so the caller gets a complete world.
  if (structureDirty_) syncStructure();
}

void BulletPhysics::syncForQuery() {
  syncStructure();
  // Poses are synced once per frame, since comparing every transform for each ray would be costly.
  // An object moved after that in the same frame is still hit in its old place unless
  // syncTransforms() is called. Structure is checked on every query.
  if (poseSyncFrame_ != world_.time().frameCount) {
    poseSyncFrame_ = world_.time().frameCount;
    syncPoses();
  }
}

void BulletPhysics::syncTransforms() {
  syncStructure();
  // Skips the once-per-frame check but counts as this frame's sync, so the rays that follow do not
  // repeat it.
  poseSyncFrame_ = world_.time().frameCount;
  syncPoses();
}

// ---------------------------------------------------------------- stepping

void BulletPhysics::applyBodyInputs(float dt) {
  for (auto& b : bodies_) {
    if (!b.used || !b.body) continue;
    Rigidbody* rb = b.rb.get();
    if (!rb) continue;
    applyBodyProps(b, *rb, dt);
    btRigidBody& body = *b.body;
    if (b.kinematic) {
      // Requests made to a kinematic body are thrown away, so they do not burst out if it later
      // becomes dynamic.
      rb->pushes_.clear();
      rb->velocitySet_ = rb->angularVelocitySet_ = false;
      rb->sleepRequest_ = 0;
      b.velocityBefore = fromBt(body.getLinearVelocity());
      continue;
    }
    bool wake = false;
    // Velocities set by the game replace the old ones before the pushes are added, whatever order
    // the calls came in.
    if (rb->velocitySet_) body.setLinearVelocity(toBt(rb->velocity_)), wake = true;
    if (rb->angularVelocitySet_) body.setAngularVelocity(toBt(rb->angularVelocity_)), wake = true;
    rb->velocitySet_ = rb->angularVelocitySet_ = false;
    const float mass = rb->mass_;
    // The compound has no offset for its centre of mass, so the body's position serves as that
    // centre.
    const Vec3 com = b.pose.p;
    for (const auto& push : rb->pushes_) {
      wake = true;
      Vec3 impulse;
      // Each mode is turned into an impulse. For a value of 10, mass 2 and dt 0.02 these are 0.2,
      // 0.4, 10 and 20, which change the speed by 0.1, 0.2, 5 and 10.
      switch (push.mode) {
        case ForceMode::Force:
          impulse = push.value * dt;
          break;
        case ForceMode::Acceleration:
          impulse = push.value * mass * dt;
          break;
        case ForceMode::Impulse:
          impulse = push.value;
          break;
        case ForceMode::VelocityChange:
          impulse = push.value * mass;
          break;
      }
      switch (push.kind) {
        case Rigidbody::Push::Linear:
          body.applyCentralImpulse(toBt(impulse));
          break;
        case Rigidbody::Push::AtPoint:
          // Bullet takes the point as an offset from the centre of mass in world axes.
          body.applyImpulse(toBt(impulse), toBt(push.point - com));
          break;
        case Rigidbody::Push::Angular:
          // These two modes must not depend on how hard the body is to turn, so they change the
          // spin directly. Setting it bypasses the frozen axes, hence the multiplication by the
          // angular factor.
          if (push.mode == ForceMode::Acceleration || push.mode == ForceMode::VelocityChange) {
            const Vec3 dw = push.mode == ForceMode::Acceleration ? push.value * dt : push.value;
            body.setAngularVelocity(body.getAngularVelocity() + toBt(dw) * body.getAngularFactor());
          } else {
            body.applyTorqueImpulse(toBt(impulse));
          }
          break;
      }
    }
    rb->pushes_.clear();
    const btVector3 w = body.getAngularVelocity();
    // The direction of spin is kept and its length cut to the limit.
    if (w.length() > rb->maxAngularVelocity_) body.setAngularVelocity(w * (rb->maxAngularVelocity_ / w.length()));
    // A request to sleep loses to a velocity or push given before the same step; a request of 2
    // wakes the body.
    if (rb->sleepRequest_ == 1 && !wake) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setActivationState(ISLAND_SLEEPING);
    } else if (rb->sleepRequest_ == 2 || wake) {
      body.activate(true);
    }
    rb->sleepRequest_ = 0;
    // Kept for collision messages: once the solver has run, the speed of the impact is gone.
    b.velocityBefore = fromBt(body.getLinearVelocity());
  }
}

void BulletPhysics::writeBack() {
  for (auto& b : bodies_) {
    // The game owns the pose of a kinematic body, so nothing is written to it.
    if (!b.used || !b.body || b.kinematic) continue;
    Rigidbody* rb = b.rb.get();
    if (!rb) continue;
    btRigidBody& body = *b.body;
    const bool sleeping = body.getActivationState() == ISLAND_SLEEPING;
    const btVector3 w = body.getAngularVelocity();
    // Contacts can spin a body up during the step, so the limit is applied a second time.
    if (w.length() > rb->maxAngularVelocity_) body.setAngularVelocity(w * (rb->maxAngularVelocity_ / w.length()));
    // The step in which a body falls asleep is still written, to give its final pose; after that
    // the transform is left alone.
    if (!(sleeping && b.wasSleeping)) {
      const btTransform& tr = body.getWorldTransform();
      Transform& t = rb->transform();
      t.setPosition(fromBt(tr.getOrigin()));
      t.setRotation(fromBt(tr.getRotation()));
      // What the transform reads back, so the next sync sees no move by game code.
      b.pose = {t.position(), t.rotation()};
    }
    b.wasSleeping = sleeping;
    rb->sleeping_ = sleeping;
    rb->velocity_ = fromBt(body.getLinearVelocity());
    rb->angularVelocity_ = fromBt(body.getAngularVelocity());
  }
}

void BulletPhysics::step(float dt) {
  // Stored before the sync, because buildBody() uses it to work out damping.
  lastStep_ = dt;
  syncStructure();
  poseSyncFrame_ = world_.time().frameCount;
  syncPoses();
  applyBodyInputs(dt);
  // With zero substeps Bullet advances once by exactly dt and keeps no remainder, so the caller
  // decides the step length.
  dynamics_->stepSimulation(dt, 0, dt);
  writeBack();
  // Triggers and meshes that ride on a moved body catch up before the overlap tests.
  syncPoses(true);
  gatherContacts();
  gatherTriggers();
}

// ---------------------------------------------------------------- contacts and triggers

int BulletPhysics::colliderOfObject(const btCollisionObject* o, int childIndex) const {
  if (!o) return -1;
  int slot = -1;
  if (o->getUserIndex() == kColliderObject) {
    slot = o->getUserIndex2();
  } else if (o->getUserIndex() == kBodyObject) {
    const auto* shape = o->getCollisionShape();
    if (!shape || !shape->isCompound()) return -1;
    // A compound reports a child index, and that child's shape holds the slot. An index outside
    // the compound gives -1, which callers take as no collider.
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return -1;
    slot = compound->getChildShape(childIndex)->getUserIndex();
  }
  return slot >= 0 && slot < int(colliders_.size()) && colliders_[slot].used ? slot : -1;
}

int BulletPhysics::colliderOfWrapper(const btCollisionObjectWrapper* w, int childIndex) const {
  if (!w) return -1;
  // A compound's child wrapper carries the child's own shape; a mesh's triangles carry none.
  const int own = w->getCollisionShape() ? w->getCollisionShape()->getUserIndex() : -1;
  if (own >= 0 && own < int(colliders_.size()) && colliders_[own].used) return own;
  return colliderOfObject(w->getCollisionObject(), childIndex);
}

Rigidbody* BulletPhysics::reportedBody(int slot) const {
  // Uses attached rather than body, so triggers and meshes outside the compound still report the
  // rigidbody they ride on.
  const int b = colliders_[slot].attached;
  return b >= 0 && b < int(bodies_.size()) && bodies_[b].used ? bodies_[b].rb.get() : nullptr;
}

void BulletPhysics::gatherContacts() {
  // The pairs of this step, which replace the old set at the end. A pair missing from it has
  // parted and can send a new enter message later.
  PairSet now;
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int np = m->getNumContacts();
    // Bullet also keeps manifolds for pairs whose bounds overlap without touching.
    if (np == 0) continue;
    const btManifoldPoint& first = m->getContactPoint(0);
    const int a = colliderOfObject(m->getBody0(), first.m_index0);
    const int b = colliderOfObject(m->getBody1(), first.m_index1);
    if (a < 0 || b < 0 || a == b) continue;
    float closest = first.getDistance();
    for (int k = 1; k < np; ++k) closest = std::min(closest, m->getContactPoint(k).getDistance());
    const uint64_t key = pairKey(a, b);
    const bool was = contactPairs_.has(key);
    // Touching starts at real contact and lasts while Bullet keeps the manifold.
    if (!was && closest > 0) continue;
    // Two colliders can share several manifolds; the first one accepted speaks for the pair.
    if (now.has(key)) continue;
    now.add(key);
    if (was) continue;

    Collider* ca = colliders_[a].collider.get();
    Collider* cb = colliders_[b].collider.get();
    if (!ca || !cb) continue;
    Message msg{Message::CollisionEnter, ca, cb, {}, {}};
    Rigidbody* ra = reportedBody(a);
    Rigidbody* rbB = reportedBody(b);
    auto velocityOf = [&](int slot) {
      const int bs = colliders_[slot].attached;
      return bs >= 0 && bodies_[bs].used ? bodies_[bs].velocityBefore : Vec3(0.0f);
    };
    // If a moves at 5 along x towards a resting b, a is told -5 and b is told 5: the other one's
    // velocity as seen from the receiver. Colliders without a body count as still.
    const Vec3 va = velocityOf(a), vb = velocityOf(b);
    msg.forA.collider = cb;
    msg.forA.rigidbody = rbB;
    msg.forA.relativeVelocity = vb - va;
    msg.forB.collider = ca;
    msg.forB.rigidbody = ra;
    msg.forB.relativeVelocity = va - vb;
    for (int k = 0; k < np; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // Bullet gives one point on each surface; the middle is reported to both sides.
      const Vec3 point = 0.5f * (fromBt(p.getPositionWorldOnA()) + fromBt(p.getPositionWorldOnB()));
      const Vec3 normal = fromBt(p.m_normalWorldOnB);  // from body1 towards body0
      msg.forA.contacts.push_back({point, normal, p.getDistance(), ca, cb});
      msg.forB.contacts.push_back({point, -normal, p.getDistance(), cb, ca});
      // Normal and impulse point towards the receiving side, so b gets the same values with the
      // sign turned.
      msg.forA.impulse += normal * p.getAppliedImpulse();
      msg.forB.impulse -= normal * p.getAppliedImpulse();
    }
    pending_.push_back(std::move(msg));
  }
  contactPairs_ = std::move(now);
}

// Collects the slots that one trigger overlaps. contactTest() asks needsCollision() about each
// candidate and then reports contact points, which can name the same collider several times;
// gatherTriggers() removes the repeats.
struct BulletPhysics::TriggerCallback : btCollisionWorld::ContactResultCallback {
  const BulletPhysics& p;
  const btCollisionObject* self;
  int selfSlot;
  int selfBody;
  std::vector<int> found;

  TriggerCallback(const BulletPhysics& physics, int slot)
      : p(physics), self(physics.colliders_[slot].object.get()), selfSlot(slot), selfBody(physics.colliders_[slot].attached) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self) return false;
    int otherBody = -1;
    if (o->getUserIndex() == kBodyObject) {
      otherBody = o->getUserIndex2();
    } else if (o->getUserIndex() == kColliderObject) {
      const int s = o->getUserIndex2();
      if (s < 0 || s >= int(p.colliders_.size()) || !p.colliders_[s].used) return false;
      otherBody = p.colliders_[s].attached;
    } else {
      return false;
    }
    // Someone must have a body, and a body's colliders never meet each other.
    if (selfBody < 0 && otherBody < 0) return false;
    return selfBody < 0 || selfBody != otherBody;
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // A positive distance means near but not overlapping.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the two objects in either order, so the trigger's side has to be found
    // first.
    const bool selfFirst = w0->getCollisionObject() == self;
    const int other = selfFirst ? p.colliderOfWrapper(w1, index1) : p.colliderOfWrapper(w0, index0);
    if (other >= 0 && other != selfSlot) found.push_back(other);
    return 0;
  }
};

void BulletPhysics::gatherTriggers() {
  PairSet now;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    const ColliderRec& r = colliders_[i];
    if (!r.used || r.dirty || !r.trigger || !r.object) continue;
    TriggerCallback cb(*this, int(i));
    dynamics_->contactTest(r.object.get(), cb);
    for (int other : cb.found) {
      const uint64_t key = pairKey(int(i), other);
      // Two overlapping triggers find each other in both of their tests, but share one key and so
      // give one message.
      if (now.has(key)) continue;
      now.add(key);
      if (triggerPairs_.has(key)) continue;
      Collider* a = r.collider.get();
      Collider* b = colliders_[other].collider.get();
      if (a && b) pending_.push_back({Message::TriggerEnter, a, b, {}, {}});
    }
  }
  // What overlapped in the last step and does not now has left. The slots in these keys still
  // belong to the same colliders, because disabling one removes its pairs.
  for (uint64_t key : triggerPairs_.order) {
    if (now.has(key)) continue;
    Collider* a = colliders_[pairFirst(key)].collider.get();
    Collider* b = colliders_[pairSecond(key)].collider.get();
    if (a && b) pending_.push_back({Message::TriggerExit, a, b, {}, {}});
  }
  triggerPairs_ = std::move(now);
}

// Every component of the collider's object, and of its body's object when that is another one.
static void sendToSide(Collider& self, const std::function<void(Component&)>& call) {
  // Handles are collected before the first call: a handler may add, remove or destroy components,
  // which would upset a loop over the live list. Those destroyed meanwhile are skipped, and those
  // added are not called for this message.
  std::vector<Handle<Component>> targets;
  for (auto& c : self.gameObject()->components()) targets.emplace_back(c.get());
  if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObject() != self.gameObject())
    for (auto& c : rb->gameObject()->components()) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get()) call(*c);
}

void BulletPhysics::deliver() {
  if (pending_.empty()) return;
  // The queue is emptied before handlers run, so messages queued by a step made inside one wait
  // for the next deliver() and do not disturb this loop.
  auto messages = std::move(pending_);
  pending_.clear();
  for (auto& m : messages) {
    // Either collider may have been destroyed since the step or by an earlier message.
    if (!m.a || !m.b) continue;
    switch (m.kind) {
      case Message::TriggerEnter:
        sendToSide(*m.a, [&](Component& c) {
          // Looked up again for each component, since the handler called just before may have
          // destroyed the other collider.
          if (Collider* o = m.b.get()) c.onTriggerEnter(*o);
        });
        if (m.a && m.b)
          sendToSide(*m.b, [&](Component& c) {
            if (Collider* o = m.a.get()) c.onTriggerEnter(*o);
          });
        break;
      case Message::TriggerExit:
        sendToSide(*m.a, [&](Component& c) {
          if (Collider* o = m.b.get()) c.onTriggerExit(*o);
        });
        if (m.a && m.b)
          sendToSide(*m.b, [&](Component& c) {
            if (Collider* o = m.a.get()) c.onTriggerExit(*o);
          });
        break;
      case Message::CollisionEnter:
        sendToSide(*m.a, [&](Component& c) { c.onCollisionEnter(m.forA); });
        if (m.a && m.b) sendToSide(*m.b, [&](Component& c) { c.onCollisionEnter(m.forB); });
        break;
    }
  }
}

// ---------------------------------------------------------------- ray casts

bool BulletPhysics::rayAccepts(int slot, LayerMask mask, bool hitTriggers) const {
  if (slot < 0 || slot >= int(colliders_.size())) return false;
  const ColliderRec& r = colliders_[slot];
  // A dirty collider may have an outdated shape, so it cannot be hit until it is rebuilt.
  if (!r.used || r.dirty) return false;
  if (r.trigger && !hitTriggers) return false;
  const Collider* c = r.collider.get();
  return c && (mask & Layers::bit(c->gameObject()->layer)) != 0;
}

// Gathers ray hits in one of two ways. For the nearest hit it shortens the ray at each accepted
// one; for all hits it leaves the length alone and stores them in the order Bullet finds them.
struct BulletPhysics::RayCallback : btCollisionWorld::RayResultCallback {
  struct Hit {
    int slot;
    float fraction;
    btVector3 normal;
  };
  const BulletPhysics& p;
  LayerMask mask;
  bool hitTriggers;
  bool all;
  std::vector<Hit> hits;  // all: every accepted hit; else the nearest only

  RayCallback(const BulletPhysics& physics, LayerMask m, bool triggers, bool collectAll)
      : p(physics), mask(m), hitTriggers(triggers), all(collectAll) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kColliderObject) return p.rayAccepts(o->getUserIndex2(), mask, hitTriggers);
    return o->getUserIndex() == kBodyObject;  // its children are checked one by one
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound this field holds the child index. A separate collider object does not need
    // it, as its slot is on the object.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const int slot = p.colliderOfObject(r.m_collisionObject, child);
    // (Bullet's convex ray test already ignores a shape the ray starts inside.)
    if (!p.rayAccepts(slot, mask, hitTriggers)) return m_closestHitFraction;
    const btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all) {
      hits.push_back({slot, float(r.m_hitFraction), n});
      return m_closestHitFraction;
    }
    hits.assign(1, {slot, float(r.m_hitFraction), n});
    m_collisionObject = r.m_collisionObject;
    // Bullet drops later hits beyond this fraction, so the one stored last is the nearest.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

float BulletPhysics::rayReach(const Vec3& origin) const {
  // Long enough to leave everything there is, short enough for float hit fractions to stay exact.
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  float reach = 0;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i pick low or high per axis: i = 5 takes high x, low y and high z. No
    // point of a box is farther from the origin than its farthest corner.
    const Vec3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
    reach = std::max(reach, glm::length(corner - origin));
  }
  // One unit more, so that a surface right at the edge of the bounds is still crossed.
  return reach + 1.0f;
}

RaycastHit BulletPhysics::makeHit(int slot, const Vec3& origin, const Vec3& dir, float distance, const btVector3& normal) const {
  RaycastHit h;
  h.collider = colliders_[slot].collider.get();
  h.rigidbody = reportedBody(slot);
  h.distance = distance;
  h.point = origin + dir * distance;
  h.normal = math::normalizeSafe(fromBt(normal));
  return h;
}

bool BulletPhysics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, bool hitTriggers,
                            RaycastHit* out) {
  const float len = glm::length(direction);
  // Written with a negated comparison so that a NaN length is refused as well as a zero direction.
  // An infinite distance passes and is cut to rayReach() below.
  if (!(len > 1e-8f) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
  syncForQuery();
  // With no objects there is nothing to hit and there are no bounds for rayReach() to measure.
  if (dynamics_->getNumCollisionObjects() == 0) return false;
  const Vec3 dir = direction / len;
  const float length = std::min(maxDistance, rayReach(origin));
  RayCallback cb(*this, mask, hitTriggers, false);
  dynamics_->rayTest(toBt(origin), toBt(origin + dir * length), cb);
  if (cb.hits.empty()) return false;
  // Bullet gives a fraction of the segment: 0.25 of a length of 40 is a distance of 10. Since dir
  // has length 1, the distance does not depend on how long the caller's direction was.
  if (out) *out = makeHit(cb.hits[0].slot, origin, dir, cb.hits[0].fraction * length, cb.hits[0].normal);
  return true;
}

std::vector<RaycastHit> BulletPhysics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                                  bool hitTriggers) {
  std::vector<RaycastHit> result;
  const float len = glm::length(direction);
  if (!(len > 1e-8f) || !(maxDistance > 0) || std::isnan(maxDistance)) return result;
  syncForQuery();
  if (dynamics_->getNumCollisionObjects() == 0) return result;
  const Vec3 dir = direction / len;
  const float length = std::min(maxDistance, rayReach(origin));
  RayCallback cb(*this, mask, hitTriggers, true);
  dynamics_->rayTest(toBt(origin), toBt(origin + dir * length), cb);
  // One hit per collider (a mesh can report several triangles), nearest first.
  std::sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  // The hits are sorted by now, so the first one met for a slot is its nearest and later ones can
  // be dropped.
  std::vector<int> seen;
  for (auto& h : cb.hits) {
    if (std::find(seen.begin(), seen.end(), h.slot) != seen.end()) continue;
    seen.push_back(h.slot);
    result.push_back(makeHit(h.slot, origin, dir, h.fraction * length, h.normal));
  }
  return result;
}

}  // namespace ws
