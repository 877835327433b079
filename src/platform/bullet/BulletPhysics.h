#pragma once
// The simulation on Bullet. Only device code includes this; everyone else sees platform/physics.
//
// Each body is one btRigidBody whose compound shape holds the solid box, sphere and capsule
// colliders of its object and descendants. Every other collider (no body, trigger, mesh,
// terrain) is a btCollisionObject of its own that follows its transform. Triggers never form
// broadphase pairs: after each step each one asks contactTest what it overlaps, which gives
// exact entry. Solid contacts come from the dispatcher's manifolds after the step.
//
// Components hold only a slot number; every use checks the slot's handle first, so a record
// never outlives its component and a component never reaches a freed record.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/physics/Physics.h"

namespace ws {

class BulletPhysics final : public PhysicsWorld {
 public:
  explicit BulletPhysics(World& world);
  ~BulletPhysics() override;

  void step(float dt) override;
  void deliver() override;

  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, bool hitTriggers,
               RaycastHit* out) override;
  std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                     bool hitTriggers) override;
  void syncTransforms() override;
  Vec3 gravity() const override;
  void setGravity(const Vec3& g) override;
  PhysicsStats stats() const override;

  void colliderEnabled(Collider& c) override;
  void colliderDisabled(Collider& c) override;
  void colliderChanged(Collider& c) override;
  void bodyEnabled(Rigidbody& b) override;
  void bodyDisabled(Rigidbody& b) override;
  void bodyRebuild(Rigidbody& b) override;

 private:
  struct RayCallback;
  struct TriggerCallback;

  struct Pose {
    Vec3 p{0.0f};
    Quat q{1, 0, 0, 0};
    bool operator==(const Pose& o) const { return p == o.p && q == o.q; }
  };

  struct ColliderRec {
    Handle<Collider> collider;
    bool used = false;
    bool dirty = true;  // rebuild before the next step or query
    bool trigger = false;
    int body = -1;      // member of this body's compound
    int attached = -1;  // the body it reports: the one it is a member of, or follows
    int child = -1;     // index in that compound
    bool onBodyObject = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> innerShape;  // a mesh's unscaled shape
    std::unique_ptr<btStridingMeshInterface> meshInterface;
    MeshPtr mesh;                // keeps the triangles the interface points into
    std::vector<float> heights;  // the terrain's copy, which Bullet reads in place
    Vec3 terrainOffset{0.0f};
    std::unique_ptr<btCollisionObject> object;  // when not a compound member
    Vec3 scale{1.0f};
    Pose pose;                              // standalone: world pose of the shape; member: pose in the body's frame
    const Transform* parentSeen = nullptr;  // compared only, never followed
  };

  struct BodyRec {
    Handle<Rigidbody> rb;
    bool used = false;
    bool dirty = true;
    bool kinematic = false;
    bool wasSleeping = false;
    std::vector<int> members;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Pose pose;
    Vec3 velocityBefore{0.0f};  // at the start of the step, for collision reports
  };

  struct Message {
    enum Kind { TriggerEnter, TriggerExit, CollisionEnter } kind;
    Handle<Collider> a, b;
    Collision forA, forB;
  };

  // Pairs of collider slots, kept in discovery order so headless runs repeat exactly.
  struct PairSet {
    std::vector<uint64_t> order;
    std::unordered_set<uint64_t> keys;
    bool has(uint64_t k) const { return keys.count(k) != 0; }
    void add(uint64_t k) {
      if (keys.insert(k).second) order.push_back(k);
    }
    void clear() { order.clear(), keys.clear(); }
    void dropSlot(int slot);
  };

  bool validCollider(int slot, const Collider* c) const;
  bool validBody(int slot, const Rigidbody* b) const;
  int bodySlotOf(const Rigidbody* b) const;

  void scan();
  void syncStructure();
  void syncPoses(bool followersOnly = false);
  void syncForQuery();
  void markColliderDirty(int slot);
  void buildCollider(int slot);
  bool makeShape(ColliderRec& r, Collider& c);
  void releaseColliderObjects(ColliderRec& r);
  void buildBody(int slot);
  void teardownBody(BodyRec& b);
  void applyBodyProps(BodyRec& b, Rigidbody& rb, float dt);
  void applyBodyInputs(float dt);
  void writeBack();
  void gatherContacts();
  void gatherTriggers();
  Pose colliderPose(const ColliderRec& r, const Collider& c) const;
  void teleportBody(BodyRec& b, const Pose& p);

  int colliderOfObject(const btCollisionObject* o, int childIndex) const;
  int colliderOfWrapper(const btCollisionObjectWrapper* w, int childIndex) const;
  bool rayAccepts(int slot, LayerMask mask, bool hitTriggers) const;
  float rayReach(const Vec3& origin) const;
  RaycastHit makeHit(int slot, const Vec3& origin, const Vec3& dir, float distance, const btVector3& normal) const;
  Rigidbody* reportedBody(int slot) const;

  World& world_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

  std::vector<ColliderRec> colliders_;
  std::vector<int> freeColliders_;
  std::vector<BodyRec> bodies_;
  std::vector<int> freeBodies_;
  bool scanned_ = false;
  bool structureDirty_ = false;
  uint64_t poseSyncFrame_ = ~uint64_t(0);
  float lastStep_ = Time::kFixedStep;

  PairSet triggerPairs_;
  PairSet contactPairs_;
  std::vector<Message> pending_;
};

}  // namespace ws
