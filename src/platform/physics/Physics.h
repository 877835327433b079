#pragma once
// Physics: colliders, bodies, ray casts, trigger and collision messages.
//
// Setting up: call ws::installPhysics(world) once per world (the runtimes do it at start-up).
// It builds the simulation and hands it to the world, which steps it in fixed steps of 0.02 s
// of scaled time (none at time scale 0) and then delivers the gathered messages, before the
// frame's updates. Colliders and bodies that already exist join on the first step or query.
// Gravity is (0, -9.81, 0). The same simulation runs in the desktop and headless runtimes.
//
// Colliders follow their object's transform: whatever game code does to a transform is picked
// up before the next step (and by the first query of a frame; Physics::syncTransforms() makes
// a query see a move made earlier in the same frame). A non-kinematic body drives its object's
// transform after each step. Colliders on a body's object and on its descendants belong to that
// body: hits and messages name the body, and its children move with it.
//
// Messages (Component::onTriggerEnter / onTriggerExit / onCollisionEnter) go to every component,
// enabled or not, of the collider's object and, when the collider sits below its body, of the
// body's object as well.
//   Trigger enter/exit: at least one of the two is a trigger and at least one has a body
//   (kinematic is fine). Collision enter: two solid colliders, at least one of them on a
//   non-kinematic body. Colliders of the same body never meet each other.
// A collider that is disabled, on an inactive object or destroyed takes part in nothing: it is
// not hit, raises no message and sends no exit.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/MeshData.h"

namespace ws {

class Rigidbody;
class BulletPhysics;

// ---------------------------------------------------------------- colliders

class Collider : public Component {
  WS_COMPONENT(Collider)
 public:
  enum class Shape { Box, Sphere, Capsule, Mesh, Terrain };
  virtual Shape shape() const = 0;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  // Offset of the shape in the object's own (scaled) space; box, sphere and capsule.
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& c);
  // The body this collider moves with: the nearest live one on its object or an ancestor.
  Rigidbody* attachedRigidbody() const;
  int layer() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // Shape parameters changed: rebuild before the next step or query.
  void changed();

 private:
  friend class BulletPhysics;
  bool trigger_ = false;
  Vec3 center_{0.0f};
  int slot_ = -1;  // the simulation's record, checked against this collider before use
};

class BoxCollider : public Collider {
  WS_COMPONENT(BoxCollider)
 public:
  BoxCollider() = default;
  explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0.0f));
  Shape shape() const override { return Shape::Box; }
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& s);

 private:
  Vec3 size_{1.0f};
};

class SphereCollider : public Collider {
  WS_COMPONENT(SphereCollider)
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const Vec3& center = Vec3(0.0f));
  Shape shape() const override { return Shape::Sphere; }
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  float radius_ = 0.5f;
};

// Height is the full length, caps included; direction 0, 1, 2 is the object's x, y or z axis.
class CapsuleCollider : public Collider {
  WS_COMPONENT(CapsuleCollider)
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, int direction = 1, const Vec3& center = Vec3(0.0f));
  Shape shape() const override { return Shape::Capsule; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void setRadius(float r);
  void setHeight(float h);
  void setDirection(int axis);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// A triangle mesh in the object's space. Always static: on a body it is reported as that body's
// and follows it, but gives the body no mass or contacts.
class MeshCollider : public Collider {
  WS_COMPONENT(MeshCollider)
 public:
  MeshCollider() = default;
  explicit MeshCollider(MeshPtr mesh) : mesh_(std::move(mesh)) {}
  Shape shape() const override { return Shape::Mesh; }
  const MeshPtr& mesh() const { return mesh_; }
  void setMesh(MeshPtr mesh);

 private:
  MeshPtr mesh_;
};

// A height field over the xz plane, static. Vertex (ix, iz) sits at
// position + origin + (ix * cellSize, heights[iz * width + ix], iz * cellSize), where position is
// the object's world position; the object's rotation and scale are ignored. Each cell is split
// along the diagonal from (ix + 1, iz) to (ix, iz + 1), as the terrain mesh is. The grid is
// half-open for ray casts: a ray exactly on its largest x or z edge falls off it.
class TerrainCollider : public Collider {
  WS_COMPONENT(TerrainCollider)
 public:
  TerrainCollider() = default;
  TerrainCollider(int width, int depth, float cellSize, std::vector<float> heights, const Vec3& origin = Vec3(0.0f));
  Shape shape() const override { return Shape::Terrain; }

  // heights holds width * depth values, row by row along x; both counts at least 2.
  void setHeights(int width, int depth, float cellSize, std::vector<float> heights);
  void setOrigin(const Vec3& origin);
  int width() const { return width_; }
  int depth() const { return depth_; }
  float cellSize() const { return cellSize_; }
  const Vec3& origin() const { return origin_; }
  const std::vector<float>& heights() const { return heights_; }
  float minHeight() const;
  float maxHeight() const;

  // World height of the surface at world (x, z); points off the grid take the nearest edge.
  float heightAt(float x, float z) const;
  bool contains(float x, float z) const;

  // The active terrain under a point: one whose grid holds (x, z), else the first active one;
  // nullptr when no terrain is active.
  static TerrainCollider* under(World& world, const Vec3& point);
  // Height of that terrain at the point's (x, z); empty with no active terrain.
  static std::optional<float> heightUnder(World& world, const Vec3& point);
  static std::optional<float> heightUnder(const Vec3& point) { return heightUnder(World::current(), point); }

  void onEnable() override;
  void onDisable() override;

 private:
  int width_ = 0;
  int depth_ = 0;
  float cellSize_ = 1.0f;
  Vec3 origin_{0.0f};
  std::vector<float> heights_;
};

// ---------------------------------------------------------------- bodies

enum class ForceMode {
  Force,           // continuous force: velocity change = F * dt / m over the next step
  Acceleration,    // continuous, ignoring mass: velocity change = F * dt
  Impulse,         // velocity change = F / m
  VelocityChange,  // velocity change = F
};

// Per-axis freezing, in world axes; the values combine as flags.
struct RigidbodyConstraints {
  enum : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
  };
};

// A simulated body. Forces and velocity edits take effect at the next step; velocity reads
// return the state after the last step (or the value just set). The centre of mass is the
// object's origin. Disabling the component removes the body, leaving its colliders static.
class Rigidbody : public Component {
  WS_COMPONENT(Rigidbody)
 public:
  Rigidbody() = default;
  explicit Rigidbody(float mass) : mass_(mass > 0 ? mass : 1e-4f) {}

  float mass() const { return mass_; }
  void setMass(float m);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  // A kinematic body is moved only by its transform; it pushes non-kinematic bodies.
  bool isKinematic() const { return kinematic_; }
  void setIsKinematic(bool k);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  // Spin is clamped to this many radians per second (7 unless changed).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w);

  uint32_t constraints() const { return constraints_; }
  void setConstraints(uint32_t flags);
  // Lock in position and rotation.
  void freezeAll() { setConstraints(RigidbodyConstraints::FreezeAll); }
  // Release every constraint and wake the body, so it falls at once.
  void releaseAll();

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Force at a world point: adds the torque (point - centre of mass) x force.
  void addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
  // In the body's own axes.
  void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  // World velocity in units per second; angular velocity in radians per second about world axes.
  const Vec3& velocity() const { return velocity_; }
  void setVelocity(const Vec3& v);
  const Vec3& angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vec3& w);

  void sleep();
  void wakeUp();
  bool isSleeping() const { return sleeping_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class BulletPhysics;
  struct Push {
    enum Kind { Linear, Angular, AtPoint } kind;
    ForceMode mode;
    Vec3 value;
    Vec3 point;
  };
  void touched();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  uint32_t constraints_ = RigidbodyConstraints::None;
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  bool sleeping_ = false;
  // Edits waiting for the next step.
  bool propsDirty_ = true;
  bool velocitySet_ = false;
  bool angularVelocitySet_ = false;
  int sleepRequest_ = 0;  // 1 sleep, 2 wake
  std::vector<Push> pushes_;
  int slot_ = -1;
};

// ---------------------------------------------------------------- results

struct RaycastHit {
  Handle<Collider> collider;
  Handle<Rigidbody> rigidbody;  // the collider's body, possibly on an ancestor
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  // The collider's object.
  GameObject* gameObject() const;
  // The body's transform where there is a body, else the collider's.
  Transform* transform() const;
};

struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // points from the other collider towards this one
  float separation = 0.0f;
  Handle<Collider> thisCollider;
  Handle<Collider> otherCollider;
};

// What a component learns in onCollisionEnter, about the other side.
struct Collision {
  Handle<Collider> collider;    // the other collider
  Handle<Rigidbody> rigidbody;  // its body, if any
  Vec3 relativeVelocity{0.0f};  // the other body's velocity minus this one's, before the step
  Vec3 impulse{0.0f};           // total impulse the step applied at the contacts
  std::vector<ContactPoint> contacts;
  GameObject* gameObject() const;
  Transform* transform() const;  // the other body's where there is one, else the collider's
};

// ---------------------------------------------------------------- the simulation

struct PhysicsStats {
  int colliders = 0;         // registered colliders
  int bodies = 0;            // registered bodies
  int collisionObjects = 0;  // objects in the Bullet world
  int shapes = 0;            // Bullet shapes alive
  int triggerPairs = 0;      // trigger overlaps being tracked
  int contactPairs = 0;      // solid contacts being tracked
};

class PhysicsWorld : public PhysicsHook {
 public:
  // Queries. A zero direction or a non-positive distance hits nothing.
  virtual bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, bool hitTriggers,
                       RaycastHit* out) = 0;
  // One hit per collider, nearest first.
  virtual std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                             bool hitTriggers) = 0;
  virtual void syncTransforms() = 0;
  virtual Vec3 gravity() const = 0;
  virtual void setGravity(const Vec3& g) = 0;
  virtual PhysicsStats stats() const = 0;

  // Called by the components.
  virtual void colliderEnabled(Collider& c) = 0;
  virtual void colliderDisabled(Collider& c) = 0;
  virtual void colliderChanged(Collider& c) = 0;
  virtual void bodyEnabled(Rigidbody& b) = 0;
  virtual void bodyDisabled(Rigidbody& b) = 0;
  virtual void bodyRebuild(Rigidbody& b) = 0;
};

// Builds the simulation for a world and installs it with world.setPhysics (replacing any).
PhysicsWorld& installPhysics(World& world);

// Game code's door to the current world's physics.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The world's simulation, or nullptr when none is installed.
  static PhysicsWorld* of(World& world);

  // Nearest hit along the ray. Defaults: unlimited length, every layer but "Ignore Raycast",
  // triggers included. A ray that starts inside a box, sphere or capsule does not hit it.
  static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      LayerMask mask = Layers::defaultRaycastMask(), bool hitTriggers = true, RaycastHit* out = nullptr);
  static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& out, float maxDistance = kInfinity,
                      LayerMask mask = Layers::defaultRaycastMask(), bool hitTriggers = true) {
    return raycast(origin, direction, maxDistance, mask, hitTriggers, &out);
  }
  static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                            LayerMask mask = Layers::defaultRaycastMask(), bool hitTriggers = true);
  // Pushes every transform change made so far into the simulation.
  static void syncTransforms();
  static Vec3 gravity();
  static void setGravity(const Vec3& g);
};

}  // namespace ws
