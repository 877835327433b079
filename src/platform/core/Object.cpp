/*
 * Implements the transform tree, the game objects that own a transform and components, and the
 * calls components make to each other by name. Only local position, rotation and scale are stored;
 * world values are computed through the parents on each call, so a write to a local field shows at
 * once in the descendants. Parent and child pointers own nothing and must change together. Changes
 * of active or enabled state, delayed calls and routines are handed to the World.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"

namespace ws {

// ---- Transform ----

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  // Refusing itself or a descendant as parent keeps the tree free of cycles, on which the loops
  // that climb parent_ would never end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  // The world pose and active state depend on the old parent, so they must be read before the
  // relinking.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // These setters convert through parent_, so they run only after it points to the new parent.
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // World scale 2 under a parent of scale 4 gives local scale 0.5. On an axis where the parent's
    // scale is 0 no local value can restore it, so the world scale is stored and the division
    // skipped.
    localScale = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  // The object follows its new parent into that scene; detaching it leaves its scene unchanged.
  if (parent_ && parent_->owner_->scene_ != owner_->scene_) owner_->world().moveToScene(owner_, parent_->owner_->scene_);
  owner_->world().onObjectActiveChanged(owner_, wasActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  // Each segment is matched against direct children only, and the first match wins without
  // backtracking. For "a/b" the first pass finds "a" and leaves "b". An empty path returns this
  // transform.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

// Child order is also the order in which find, the child searches and broadcastMessage visit; a
// root has no sibling list, so nothing happens there.
void Transform::setAsLastSibling() {
  if (!parent_) return;
  auto& c = parent_->children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  c.push_back(this);
}

void Transform::setAsFirstSibling() {
  if (!parent_) return;
  auto& c = parent_->children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  c.insert(c.begin(), this);
}

bool Transform::isChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Mat4 Transform::localToWorldMatrix() const {
  // Read right to left: a point is scaled, then rotated, then moved, and after that goes through
  // the parents' matrices.
  Mat4 m = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1.0f), localScale);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
  // The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
  return parent_ ? Vec3(parent_->localToWorldMatrix() * Vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::setPosition(const Vec3& p) { localPosition = parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1.0f)) : p; }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::setRotation(const Quat& q) {
  // The inverse of the parent's rotation cancels it, so that parent * local gives q again;
  // normalizing stops rounding drift from building up.
  localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}

Vec3 Transform::eulerAngles() const { return math::eulerAngles(rotation()); }
void Transform::setEulerAngles(const Vec3& e) { setRotation(math::euler(e)); }
Vec3 Transform::localEulerAngles() const { return math::eulerAngles(localRotation); }
void Transform::setLocalEulerAngles(const Vec3& e) { localRotation = math::euler(e); }

// A product per axis, which ignores the skew that a rotated child under an unevenly scaled parent
// would have.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vec3 Transform::forward() const { return rotation() * math::kForward; }
Vec3 Transform::right() const { return rotation() * math::kRight; }
Vec3 Transform::up() const { return rotation() * math::kUp; }
void Transform::setForward(const Vec3& f) { setRotation(math::lookRotation(f)); }

// Multiplying on the right turns about the object's own axes, while rotateWorld multiplies on the
// left to turn about the world's.
void Transform::rotate(const Vec3& e) { localRotation = glm::normalize(localRotation * math::euler(e)); }

void Transform::rotateWorld(const Vec3& e) { setRotation(math::euler(e) * rotation()); }

void Transform::rotate(const Vec3& axis, float degrees, bool world) {
  if (world)
    setRotation(math::angleAxis(degrees, axis) * rotation());
  else
    localRotation = glm::normalize(localRotation * math::angleAxis(degrees, axis));
}

// A local delta is rotated but not scaled, so its length is in world units.
void Transform::translate(const Vec3& d, bool world) { setPosition(position() + (world ? d : rotation() * d)); }

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 f = target - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(f) < 1e-6f) return;
  setRotation(math::lookRotation(f, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::transformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

// ---- GameObject ----

GameObject::GameObject(World* world, Scene* scene, std::string n)
    : name(std::move(n)), world_(world), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
  // Children are owned by the scene, not by their parent; unlink both ways.
  if (transform_.parent_) {
    auto& c = transform_.parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), &transform_), c.end());
  }
  // The children outlive this object as roots and keep their local values, now read as world
  // values.
  for (Transform* ch : transform_.children_) ch->parent_ = nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent_)
    if (!t->owner_->active_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  // Read before the flag changes, so the World can compare old and new. Under an inactive parent
  // both are false.
  bool was = activeInHierarchy();
  active_ = active;
  world_->onObjectActiveChanged(this, was);
}

std::string GameObject::path() const {
  std::string p = name;
  for (const Transform* t = transform_.parent_; t; t = t->parent_) p = t->owner_->name + "/" + p;
  return p;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  // The owner must be set and the component stored before activation, as its transform() and
  // world() go through owner_.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_->activateComponent(raw);
}

void GameObject::sendMessage(const std::string& op, const Args& args) {
  // Copy first: an operation may add components.
  std::vector<Handle<Component>> targets;
  // Components added during the send are not called. Each handle is checked again before its call
  // because an earlier operation may have destroyed that target.
  for (auto& c : components_) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get())
      if (const Operation* o = c->operation(op)) (*o)(args);
}

void GameObject::sendMessageUpwards(const std::string& op, const Args& args) {
  Handle<GameObject> self(this);
  std::vector<Handle<GameObject>> chain;
  // This object receives the message even when inactive; inactive ancestors are skipped, but the
  // climb goes on past them.
  for (Transform* t = &transform_; t; t = t->parent_)
    if (t == &transform_ || t->owner_->activeInHierarchy()) chain.emplace_back(t->owner_);
  for (auto& h : chain)
    if (GameObject* g = h.get()) g->sendMessage(op, args);
}

void GameObject::broadcastMessage(const std::string& op, const Args& args) {
  if (!activeInHierarchy()) return;
  sendMessage(op, args);
  std::vector<Handle<GameObject>> kids;
  // Listed after this object's own operations have run, so children they add are included; each
  // child then checks its own active state.
  for (Transform* ch : transform_.children_) kids.emplace_back(ch->owner_);
  for (auto& h : kids)
    if (GameObject* g = h.get()) g->broadcastMessage(op, args);
}

// ---- Component ----

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // A component has no owner until it is attached, so a change before that only sets the flag.
  if (owner_) owner_->world().onComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::publish(const std::string& name, Operation op) { ops_[name] = std::move(op); }

// The pointer refers into ops_, whose map nodes stay in place when other operations are published.
const Operation* Component::operation(const std::string& name) const {
  auto it = ops_.find(name);
  return it == ops_.end() ? nullptr : &it->second;
}

std::vector<std::string> Component::operationNames() const {
  std::vector<std::string> r;
  for (auto& [k, v] : ops_) r.push_back(k);
  return r;
}

// The period of -1 sets a single call apart from invokeRepeating, which passes its real period.
uint64_t Component::invoke(std::function<void()> fn, float delay) { return world().addInvoke(this, std::move(fn), delay, -1.0f); }
uint64_t Component::invokeRepeating(std::function<void()> fn, float delay, float period) {
  return world().addInvoke(this, std::move(fn), delay, period);
}
// An id of 0 means all of this component's calls.
void Component::cancelInvoke() { world().cancelInvokes(this, 0); }
void Component::cancelInvoke(uint64_t id) { world().cancelInvokes(this, id); }
bool Component::isInvoking() const { return world().hasInvokes(this); }
uint64_t Component::startRoutine(Routine&& r) { return world().addRoutine(this, std::move(r)); }
void Component::stopRoutine(uint64_t id) {
  // stopAllRoutines passes 0 to mean all, so an unset id must not get through here.
  if (id) world().stopRoutines(this, id);
}
void Component::stopAllRoutines() { world().stopRoutines(this, 0); }

}  // namespace ws
