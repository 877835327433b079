#pragma once
// Game objects, their transforms and their components.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Value.h"

namespace ws {

class World;
class Scene;
class GameObject;
class Component;
class Collider;
struct Collision;
class Routine;

class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as moving a thing under another should not make it jump.
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int i) const { return children_.at(i); }
  Transform* root();
  // Finds a descendant by name or "a/b" path, active or not.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setAsLastSibling();
  void setAsFirstSibling();
  bool isChildOf(const Transform* other) const;

  Vec3 localPosition{0.0f};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1.0f};

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void setEulerAngles(const Vec3& e);
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const Vec3& e);
  Vec3 lossyScale() const;
  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  void setForward(const Vec3& f);

  // Rotate by Euler angles about the object's own axes (local = local * Euler).
  void rotate(const Vec3& eulerDegrees);
  void rotateWorld(const Vec3& eulerDegrees);
  void rotate(const Vec3& axis, float degrees, bool world = false);
  void translate(const Vec3& delta, bool world = false);
  void lookAt(const Vec3& target, const Vec3& worldUp = math::kUp);
  void lookAt(const Transform& target, const Vec3& worldUp = math::kUp) { lookAt(target.position(), worldUp); }

  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const;
  Vec3 inverseTransformDirection(const Vec3& d) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

class GameObject : public Object {
 public:
  GameObject(World* world, Scene* scene, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool compareTag(std::string_view t) const { return tag == t; }
  bool isDestroyed() const { return destroyed_; }
  // Path from the root, "Canvas/Panel/Button".
  std::string path() const;

  template <class T, class... A>
  T* addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> r;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) r.push_back(t);
    return r;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (auto* t = ch->gameObject()->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> r;
    collectInChildren<T>(r, includeInactive);
    return r;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component here and on each ancestor; silent if none.
  void sendMessageUpwards(const std::string& op, const Args& args = {});
  // Calls the named operation on every component of this object only.
  void sendMessage(const std::string& op, const Args& args = {});
  // Calls the named operation on every component of this object and all active descendants.
  void broadcastMessage(const std::string& op, const Args& args = {});

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->gameObject()->collectInChildren<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> c);

  World* world_;
  Scene* scene_;
  Transform transform_;
  bool active_ = true;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

// Declares the class name under which a component publishes its operations.
#define WS_COMPONENT(Name)                                      \
 public:                                                        \
  static constexpr const char* kClassName = #Name;              \
  const char* className() const override { return kClassName; } \
                                                                \
 private:

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  virtual const char* className() const { return "Component"; }

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  World& world() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;
  template <class T>
  T* getComponent() const {
    return owner_->getComponent<T>();
  }
  bool hasStarted() const { return started_; }

  // Lifecycle.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}
  virtual void onCollisionEnter(const Collision& collision) {}

  // Operations reachable by name: buttons, messages, the automation interface.
  void publish(const std::string& name, Operation op);
  template <class C, class R, class... A>
  void publish(const std::string& name, R (C::*fn)(A...)) {
    publish(name, bindOperation(static_cast<C*>(this), fn));
  }
  const Operation* operation(const std::string& name) const;
  std::vector<std::string> operationNames() const;

  // Delayed and repeating calls on scaled time; destroyed components never run them.
  uint64_t invoke(std::function<void()> fn, float delay);
  uint64_t invokeRepeating(std::function<void()> fn, float delay, float period);
  void cancelInvoke();
  void cancelInvoke(uint64_t id);
  bool isInvoking() const;

  // Timed routines; they stop when the object is deactivated or this component is destroyed.
  uint64_t startRoutine(Routine&& r);
  void stopRoutine(uint64_t id);
  void stopAllRoutines();

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::map<std::string, Operation> ops_;
};

// A template: builds an object (and its children) that instantiate copies under "name(Clone)".
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};
using PrefabRef = std::shared_ptr<const Prefab>;
inline PrefabRef makePrefab(std::string name, std::function<void(GameObject&)> build) {
  return std::make_shared<Prefab>(Prefab{std::move(name), std::move(build)});
}

}  // namespace ws
