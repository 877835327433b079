/*
 * Runs the engine one frame at a time and owns what it runs: scenes, objects, delayed calls and
 * routines. Scene loads and object destroys are queued, and frame() drains the queues at fixed
 * points, loads before anything updates and destroys after late update. While a scene or prefab is
 * being built, holdLifecycle_ keeps awake and enable callbacks back until the hierarchy is
 * complete. Callbacks may create, stop or unload things while a list is being walked, so the loops
 * work with handles, indices, copies and flags set before the call.
 */
#include "platform/core/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace ws {

// The constructor and frame() both set this; the destructor puts back the previous world only if
// the dying one is still current.
static World* gCurrent = nullptr;

namespace {
// Allocated on first use and not freed, so it can be used during static construction and
// destruction, whatever the order.
std::function<void(World&)>& installer() {
  static auto* i = new std::function<void(World&)>();
  return *i;
}
}  // namespace

// Gives 0, 1, 2 and so on, a new number per call; the atomic keeps numbers distinct across
// threads.
int detail::nextFacilitySlot() {
  static std::atomic<int> next{0};
  return next++;
}

void World::setFacilityInstaller(std::function<void(World&)> install) { installer() = std::move(install); }

// Both random streams derive from the one seed, so the same seed repeats both, while the xor makes
// their starting seeds differ.
World::World(uint64_t seed) : random_(seed), effectsRandom_(seed ^ 0x9E3779B97F4A7C15ull) {
  previousCurrent_ = gCurrent;
  gCurrent = this;
  // This scene exists and counts as loaded from the start, so objects created before any scene is
  // loaded have a home. Its index of -1 keeps it apart from registered scenes, which count from 0.
  scenes_.push_back(std::make_unique<Scene>(this, "DontDestroyOnLoad", -1));
  persistent_ = scenes_.front().get();
  persistent_->loaded_ = true;
  // The installer runs last because it receives a world that is already current and can already
  // hold objects.
  if (installer()) installer()(*this);
}

// facilities_ owns and keeps the order given; slots_ is a sparse lookup by type. Placing slot 3
// first grows slots_ to four entries, with null in 0 to 2. The duplicate check comes before either
// list takes the pointer.
void World::placeFacility(int slot, std::unique_ptr<Facility> f) {
  const size_t s = static_cast<size_t>(slot);
  if (s >= slots_.size()) slots_.resize(s + 1, nullptr);
  if (slots_[s]) throw std::logic_error("a world has one facility of each kind");
  slots_[s] = f.get();
  facilities_.push_back(std::move(f));
}

void World::missingFacility(const char* name) {
  throw std::logic_error(std::string("this world was given no ") + name + " facility");
}

World::~World() {
  // Tear down scenes newest first so survivors go last, with every callback still valid.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) unloadSceneNow(it->get());
  // Routines stopped during the unloading above already have an empty handle, so the test prevents
  // a second destroy.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  physics_.reset();
  if (gCurrent == this) gCurrent = previousCurrent_;
  // The last given goes first.
  while (!facilities_.empty()) facilities_.pop_back();
}

World& World::current() { return *gCurrent; }
World* World::currentOrNull() { return gCurrent; }

void World::setPhysics(std::unique_ptr<PhysicsHook> p) { physics_ = std::move(p); }

// ---------------------------------------------------------------- frame

void World::frame(double realInterval) {
  // With several worlds alive, callbacks run in this frame reach this one through current().
  gCurrent = this;
  if (realInterval < 0) realInterval = 0;
  // Loads come before the live list is collected, so a scene activated here gets its first start
  // and update in this same frame.
  processLoads();

  // A stall of 2 s moves the game clocks by 1/3 s only; realtimeSinceStartup still gets the full 2
  // s.
  const float clamped = static_cast<float>(std::min(realInterval, double(Time::kMaxFrameInterval)));
  time_.unscaledDeltaTime = clamped;
  // A pause stops scaled time alone; the unscaled and real clocks keep running.
  time_.deltaTime = time_.paused ? 0.0f : clamped * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += clamped;
  time_.realtimeSinceStartup += realInterval;
  time_.timeSinceLevelLoad += time_.deltaTime;
  time_.frameCount++;

  for (auto& f : facilities_) f->afterTime(time_);

  if (physics_) {
    physicsAccumulator_ += time_.deltaTime;
    int steps = 0;
    // 1/3 divided by 0.02 is about 16.7, cut to 16, plus one gives 17 steps at most. At time scale
    // 3 a 1/3 s frame adds 1 s, or 50 steps: 17 run and the reset below drops the rest, so physics
    // can't fall ever further behind.
    const int maxSteps = static_cast<int>(Time::kMaxFrameInterval / Time::kFixedStep) + 1;
    // The small slack lets a step run when rounding leaves the sum a hair under 0.02. What remains
    // after the loop carries over to the next frame.
    while (physicsAccumulator_ >= Time::kFixedStep - 1e-7 && steps < maxSteps) {
      physics_->step(Time::kFixedStep);
      physicsAccumulator_ -= Time::kFixedStep;
      ++steps;
    }
    if (steps == maxSteps) physicsAccumulator_ = 0;
    // Messages go out once per frame, after the steps, and before start and update see the
    // results.
    physics_->deliver();
  }

  collectLive(liveScratch_);
  // unloadScene frees components at once, even from inside a callback, so the three passes below
  // check handles instead of trusting raw pointers. Components added during the frame are not in
  // this list and first start in the next one.
  std::vector<Handle<Component>> live(liveScratch_.begin(), liveScratch_.end());
  // Every due start runs before the first update, so an update can count on what the others set up
  // in start.
  for (auto& h : live) {
    Component* c = h.get();
    if (c && !c->started_ && c->isActiveAndEnabled() && !c->destroyed_) {
      c->started_ = true;
      c->start();
    }
  }
  for (auto& h : live) {
    Component* c = h.get();
    if (c && c->started_ && c->isActiveAndEnabled() && !c->destroyed_) c->update();
  }
  runInvokes();
  runRoutines();
  for (auto& f : facilities_) f->afterRoutines(time_);
  for (auto& h : live) {
    Component* c = h.get();
    if (c && c->started_ && c->isActiveAndEnabled() && !c->destroyed_) c->lateUpdate();
  }
  for (auto& f : facilities_) f->afterLateUpdate(time_);
  processDestroys();
  for (auto& f : facilities_) f->afterDestroy(time_);
}

// Sets the update order: scenes as they stand in scenes_, the persistent one first, then objects
// and components in list order.
void World::collectLive(std::vector<Component*>& out) const {
  out.clear();
  for (auto& s : scenes_) {
    if (!s->loaded_) continue;
    for (auto& go : s->objects_) {
      if (go->destroyed_ || !go->activeInHierarchy()) continue;
      for (auto& c : go->components_)
        if (c->enabled_ && !c->destroyed_) out.push_back(c.get());
    }
  }
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, Transform* parent) {
  // A child joins its parent's scene because destroyNow looks for a whole subtree in the root's
  // scene. Without a parent, the scene being built wins over the active one, so a builder's
  // objects don't land in the old scene.
  Scene* s = parent ? parent->gameObject()->scene() : building_ ? building_ : activeScene_ ? activeScene_ : persistent_;
  auto go = std::make_unique<GameObject>(this, s, std::move(name));
  GameObject* raw = go.get();
  s->objects_.push_back(std::move(go));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  }
  return raw;
}

// The hold lets build add children and components without waking them one by one. When calls nest,
// only the outermost activates the tree; inside a scene build nothing is activated here, and
// activateScene does it later.
GameObject* World::instantiate(const Prefab& prefab, Transform* parent) {
  ++holdLifecycle_;
  GameObject* root = createObject(prefab.name, parent);
  prefab.build(*root);
  root->name = prefab.name + "(Clone)";
  --holdLifecycle_;
  if (holdLifecycle_ == 0 && root->scene_->loaded_) activateHierarchy(root);
  return root;
}

GameObject* World::instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
  ++holdLifecycle_;
  GameObject* root = createObject(prefab.name, parent);
  prefab.build(*root);
  root->name = prefab.name + "(Clone)";
  // Placed before the hold is released, so awake and onEnable already see the final position and
  // rotation.
  root->transform_.setPosition(position);
  root->transform_.setRotation(rotation);
  --holdLifecycle_;
  if (holdLifecycle_ == 0 && root->scene_->loaded_) activateHierarchy(root);
  return root;
}

// The object stays usable until processDestroys at the end of the frame. A delay counts in scaled
// time: 2 s asked for at time 5 falls due at 7, and a pause puts it off.
void World::destroy(GameObject* go, float delay) {
  if (!go || go->destroyed_) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({Handle<GameObject>(go), time_.time + delay});
    return;
  }
  destroyQueue_.emplace_back(go);
}

void World::destroy(Component* c) {
  if (c && !c->destroyed_) componentDestroyQueue_.emplace_back(c);
}

// Called on a child, this warns but still moves the whole tree from its root.
void World::dontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  GameObject* root = go->transform().root()->gameObject();
  if (root != go) spdlog::warn("dontDestroyOnLoad works on root objects only: '{}'", go->name);
  moveToScene(root, persistent_);
}

// Only ownership changes; no lifecycle callback runs. Parents are appended before their children,
// the order unloadSceneNow needs when it frees from the back.
void World::moveToScene(GameObject* root, Scene* target) {
  Scene* from = root->scene_;
  if (from == target) return;
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    subtree.push_back(g);
    for (Transform* c : g->transform_.children_) walk(c->owner_);
  };
  walk(root);
  for (GameObject* g : subtree) {
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(), [&](auto& p) { return p.get() == g; });
    if (it == from->objects_.end()) continue;
    target->objects_.push_back(std::move(*it));
    from->objects_.erase(it);
    g->scene_ = target;
  }
}

// Delayed requests that have fallen due join the normal queue first, so they are carried out in
// this same pass; those whose object is already gone are dropped.
void World::processDestroys() {
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (!it->go) {
      it = delayedDestroys_.erase(it);
    } else if (it->due <= time_.time + 1e-9) {
      destroyQueue_.push_back(it->go);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // Destruction may queue more (onDestroy destroying others): loop until quiet.
  for (int guard = 0; guard < 8 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
    // The queues are moved out before walking because callbacks may append to them. Such additions
    // are handled in the next round, and what is left after eight rounds waits for the next frame.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& h : comps)
      if (Component* c = h.get()) destroyComponentNow(c);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : objs)
      if (GameObject* g = h.get()) destroyNow(g);
  }
}

// Flags are set before the callbacks so a nested request finds the work already claimed. onDisable
// goes only to a component whose onEnable ran, onDestroy only to one that was awoken, and the
// memory is freed last.
void World::destroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->onDisable();
  }
  if (c->awoken_) c->onDestroy();
  cancelInvokes(c, 0);
  stopRoutines(c, 0);
  auto& v = c->owner_->components_;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; }), v.end());
}

// Works in passes over the whole subtree: mark, disable, destroy, detach, free. No memory goes
// before the last pass, so an onDestroy can still reach a parent, child or sibling being destroyed
// with it.
void World::destroyNow(GameObject* root) {
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    subtree.push_back(g);
    for (Transform* c : g->transform_.children_) walk(c->owner_);
  };
  walk(root);
  // Marked ahead of the callbacks so searches such as find() no longer return these objects.
  for (GameObject* g : subtree) g->destroyed_ = true;
  for (GameObject* g : subtree)
    for (auto& c : g->components_)
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
      }
  for (GameObject* g : subtree)
    for (auto& c : g->components_) {
      c->destroyed_ = true;
      if (c->awoken_) c->onDestroy();
      cancelInvokes(c.get(), 0);
      stopRoutines(c.get(), 0);
    }
  // Detach the root from a surviving parent, then free the whole subtree.
  if (Transform* p = root->transform_.parent_) {
    auto& ch = p->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), &root->transform_), ch.end());
    root->transform_.parent_ = nullptr;
  }
  Scene* s = root->scene_;
  // Free leaves first so no child points to a freed parent.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    auto pos = std::find_if(s->objects_.begin(), s->objects_.end(), [&](auto& p) { return p.get() == g; });
    if (pos != s->objects_.end()) s->objects_.erase(pos);
  }
}

// ---------------------------------------------------------------- lifecycle

void World::activateComponent(Component* c) {
  GameObject* go = c->owner_;
  if (holdLifecycle_ > 0 || !go->scene_->loaded_ || !go->activeInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->awake();
  }
  if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && go->activeInHierarchy()) {
    c->enableCalled_ = true;
    c->onEnable();
  }
}

// Parents wake before children. The index loop copes with awake adding components, and the handle
// check stops the walk if a callback freed or deactivated the object.
void World::activateHierarchy(GameObject* go) {
  if (!go->activeInHierarchy() || go->destroyed_) return;
  Handle<GameObject> h(go);
  for (size_t i = 0; i < go->components_.size(); ++i) {
    activateComponent(go->components_[i].get());
    if (!h || !go->activeInHierarchy()) return;
  }
  // Copied to handles because waking one child may add, move or remove others in children_.
  std::vector<Handle<GameObject>> kids;
  for (Transform* t : go->transform_.children_) kids.emplace_back(t->owner_);
  for (auto& k : kids)
    if (GameObject* g = k.get()) activateHierarchy(g);
}

// Routines end here even on disabled components, but pending invokes are left in place and still
// run while the object is inactive.
void World::deactivateHierarchy(GameObject* go) {
  for (auto& c : go->components_) {
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->onDisable();
    }
    stopRoutines(c.get(), 0);
  }
  // A child that is itself inactive was shut down earlier together with its subtree, so it is
  // skipped.
  for (Transform* t : go->transform_.children_)
    if (t->owner_->active_) deactivateHierarchy(t->owner_);
}

// Compares the state in the hierarchy: switching a child on under an inactive parent changes
// nothing yet. During a hold or before loading, the later activation reads the final state
// instead.
void World::onObjectActiveChanged(GameObject* go, bool wasActive) {
  if (!go->scene_->loaded_ || holdLifecycle_ > 0) return;
  bool now = go->activeInHierarchy();
  if (now == wasActive) return;
  if (now)
    activateHierarchy(go);
  else
    deactivateHierarchy(go);
}

// Disabling a component leaves its routines running, unlike deactivating its object.
void World::onComponentEnabledChanged(Component* c) {
  GameObject* go = c->owner_;
  if (!go->scene_->loaded_ || holdLifecycle_ > 0 || !go->activeInHierarchy() || c->destroyed_) return;
  if (c->enabled_) {
    activateComponent(c);
  } else if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->onDisable();
  }
}

// ---------------------------------------------------------------- finding

void World::forEachObject(const std::function<void(GameObject*)>& fn) const {
  for (auto& s : scenes_) {
    if (!s->loaded_) continue;
    // The size is read again on each turn, so objects that fn creates in this scene are visited
    // too.
    for (size_t i = 0; i < s->objects_.size(); ++i) fn(s->objects_[i].get());
  }
}

// The last part is matched against each object, then the parents are checked upwards. "a/b" finds
// a b directly under an a at any depth; "/a/b" also requires that a has no parent. An empty path
// or "/" gives nullptr.
GameObject* World::find(std::string_view path) const {
  bool rooted = !path.empty() && path[0] == '/';
  if (rooted) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  if (parts.empty()) return nullptr;
  GameObject* found = nullptr;
  forEachObject([&](GameObject* go) {
    if (found || go->destroyed_ || go->name != parts.back() || !go->activeInHierarchy()) return;
    const Transform* t = &go->transform();
    for (int i = static_cast<int>(parts.size()) - 2; i >= 0; --i) {
      t = t->parent();
      if (!t || t->gameObject()->name != parts[i]) return;
    }
    if (rooted && t->parent()) return;
    found = go;
  });
  return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject* go) {
    if (!found && !go->destroyed_ && go->tag == tag && go->activeInHierarchy()) found = go;
  });
  return found;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> r;
  forEachObject([&](GameObject* go) {
    if (!go->destroyed_ && go->tag == tag && go->activeInHierarchy()) r.push_back(go);
  });
  return r;
}

Component* World::findOperationOwner(const std::string& cls, const std::string& op) const {
  Component* best = nullptr;
  int bestRank = -1;
  forEachObject([&](GameObject* go) {
    if (go->destroyed_) return;
    for (auto& c : go->components_) {
      if (c->destroyed_ || cls != c->className() || !c->operation(op)) continue;
      // Prefer a live, enabled instance; fall back to any.
      int rank = (go->activeInHierarchy() ? 2 : 0) + (c->enabled_ ? 1 : 0);
      // Active and enabled ranks 3, active but disabled 2, enabled on an inactive object 1,
      // neither 0. Starting from -1 lets rank 0 win when nothing better exists, and the strict
      // comparison keeps the first on a tie.
      if (rank > bestRank) best = c.get(), bestRank = rank;
    }
  });
  return best;
}

// Splits at the first dot: "GameManager.Next" looks for class "GameManager" and operation "Next".
// On failure nothing is called, and the reason is written only if error is given.
bool World::invokeOperation(const std::string& q, const Args& args, std::string* error) {
  auto dot = q.find('.');
  if (dot == std::string::npos) {
    if (error) *error = "operation must be Class.Operation: " + q;
    return false;
  }
  Component* c = findOperationOwner(q.substr(0, dot), q.substr(dot + 1));
  if (!c) {
    if (error) *error = "no live component publishes " + q;
    return false;
  }
  (*c->operation(q.substr(dot + 1)))(args);
  return true;
}

// ---------------------------------------------------------------- scenes

int World::registerScene(const std::string& name, SceneBuilder builder) {
  // Registering a known name swaps its builder and keeps its index, so build indices already
  // handed out stay valid.
  for (size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].name == name) {
      registry_[i].builder = std::move(builder);
      return static_cast<int>(i);
    }
  registry_.push_back({name, std::move(builder)});
  return static_cast<int>(registry_.size() - 1);
}

bool World::hasScene(const std::string& name) const {
  return std::any_of(registry_.begin(), registry_.end(), [&](auto& r) { return r.name == name; });
}

// An index out of range gives an empty name, which loadScene(int) takes as failure.
std::string World::sceneNameByIndex(int index) const {
  return index >= 0 && index < static_cast<int>(registry_.size()) ? registry_[index].name : std::string();
}

void World::loadScene(const std::string& name, bool additive) {
  if (!hasScene(name)) {
    spdlog::error("Scene '{}' couldn't be loaded because it has not been registered", name);
    return;
  }
  // Only queued: the switch happens at the start of the next frame, so the caller's own scene
  // isn't torn down while its code is running.
  pendingLoads_.push_back({name, additive, nullptr, nullptr, time_.frameCount});
}

void World::loadScene(int buildIndex, bool additive) {
  std::string n = sceneNameByIndex(buildIndex);
  if (n.empty()) {
    spdlog::error("Scene with build index {} couldn't be loaded", buildIndex);
    return;
  }
  loadScene(n, additive);
}

// An unregistered name still returns a record, with progress 0 and isDone false, but nothing is
// queued to advance it.
AsyncLoadRef World::loadSceneAsync(const std::string& name, bool additive) {
  auto op = std::make_shared<AsyncLoad>();
  op->sceneName = name;
  op->additive = additive;
  if (!hasScene(name)) {
    spdlog::error("Scene '{}' couldn't be loaded because it has not been registered", name);
    return op;
  }
  pendingLoads_.push_back({name, additive, op, nullptr, time_.frameCount});
  return op;
}

// Unlike a load this takes effect at once, for the first loaded scene of that name. The return
// after the erase is essential, since the erase invalidates the loop's iterator.
void World::unloadScene(const std::string& name) {
  for (auto& s : scenes_)
    if (s.get() != persistent_ && s->name_ == name && s->loaded_) {
      Scene* victim = s.get();
      unloadSceneNow(victim);
      scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == victim; }));
      if (activeScene_ == victim) {
        activeScene_ = nullptr;
        // There is no break, so the most recently added of the remaining loaded scenes becomes
        // active.
        for (auto& r : scenes_)
          if (r.get() != persistent_ && r->loaded_) activeScene_ = r.get();
      }
      return;
    }
}

void World::reloadActiveScene() {
  if (activeScene_) loadScene(activeScene_->name_);
}

std::string World::activeSceneName() const { return activeScene_ ? activeScene_->name_ : std::string(); }

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> r;
  for (auto& s : scenes_)
    if (s.get() != persistent_ && s->loaded_) r.push_back(s.get());
  return r;
}

Scene* World::buildScene(const std::string& name) {
  int index = 0;
  const Registered* reg = nullptr;
  for (size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].name == name) reg = &registry_[i], index = static_cast<int>(i);
  // The scene joins scenes_ with loaded_ still false, so updates and searches pass over it until
  // activateScene.
  auto scene = std::make_unique<Scene>(this, name, index);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // Saved and restored so that a build started inside another returns to the outer scene.
  Scene* prevBuilding = building_;
  building_ = raw;
  ++holdLifecycle_;
  if (reg) reg->builder(*this, *raw);
  --holdLifecycle_;
  building_ = prevBuilding;
  return raw;
}

void World::activateScene(Scene* s, bool additive) {
  if (!additive) {
    // Collected first because unloading erases from scenes_. Old scenes are gone before the new
    // one wakes, so the two are never live together. An additive load keeps the others, and
    // becomes the active scene only if there is none.
    std::vector<Scene*> old;
    for (auto& o : scenes_)
      if (o.get() != persistent_ && o.get() != s && o->loaded_) old.push_back(o.get());
    for (Scene* o : old) {
      unloadSceneNow(o);
      scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == o; }));
    }
    activeScene_ = s;
    time_.timeSinceLevelLoad = 0.0;
  } else if (!activeScene_) {
    activeScene_ = s;
  }
  // Must precede the activation below, since activateComponent refuses to work in a scene that
  // isn't loaded.
  s->loaded_ = true;
  // Handles, because one root's awake may get another freed or add objects to the list.
  std::vector<Handle<GameObject>> roots;
  for (auto& go : s->objects_)
    if (!go->transform_.parent_) roots.emplace_back(go.get());
  for (auto& r : roots)
    if (GameObject* g = r.get()) activateHierarchy(g);
  for (auto& cb : onSceneActivated) cb(*s);
}

// Empties the scene but leaves the Scene itself in scenes_; callers that go on using the world
// erase it. Disabling finishes for all roots before the first onDestroy.
void World::unloadSceneNow(Scene* s) {
  if (!s) return;
  std::vector<GameObject*> roots;
  for (auto& go : s->objects_)
    if (!go->transform_.parent_) roots.push_back(go.get());
  if (s->loaded_)
    for (GameObject* r : roots)
      if (r->activeInHierarchy()) deactivateHierarchy(r);
  for (auto& go : s->objects_)
    for (auto& c : go->components_) {
      c->destroyed_ = true;
      if (c->awoken_) c->onDestroy();
      cancelInvokes(c.get(), 0);
      stopRoutines(c.get(), 0);
    }
  s->loaded_ = false;
  // Children first, so a parent never outlives into a child's destructor.
  while (!s->objects_.empty()) s->objects_.pop_back();
}

void World::processLoads() {
  if (pendingLoads_.empty()) return;
  std::vector<PendingLoad> keep;
  // Moved out because activation runs game code that may request more loads; those land in the
  // emptied queue and wait for the next frame.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& l : loads) {
    if (!l.async) {
      // A plain load finishes on the frame after it was asked for.
      Scene* s = buildScene(l.name);
      activateScene(s, l.additive);
      continue;
    }
    // A background load needs at least two frames: one builds and reports 0.9, a later one
    // activates. Until then the finished scene sits dormant, for as long as allowSceneActivation
    // is false.
    if (!l.built) {
      l.built = buildScene(l.name);
      l.async->progress = 0.9f;
      keep.push_back(std::move(l));
      continue;
    }
    if (l.async->allowSceneActivation) {
      activateScene(l.built, l.additive);
      l.async->progress = 1.0f;
      l.async->isDone = true;
      continue;
    }
    keep.push_back(std::move(l));
  }
  for (auto& k : keep) pendingLoads_.push_back(std::move(k));
}

// ---------------------------------------------------------------- invokes

uint64_t World::addInvoke(Component* owner, std::function<void()> fn, float delay, float period) {
  uint64_t id = nextId_++;
  // A negative delay counts as 0, and a negative period marks a call that runs once. The frame
  // number keeps the call from running in the frame that added it.
  invokes_.push_back({Handle<Component>(owner), std::move(fn), time_.time + std::max(0.0f, delay), period, id, time_.frameCount});
  return id;
}

// Entries are emptied, not erased, because this may be called from a function that runInvokes is
// running; the erase comes at the end of that walk.
void World::cancelInvokes(Component* owner, uint64_t id) {
  for (auto& i : invokes_)
    if (i.owner == owner && (id == 0 || i.id == id)) i.owner.reset(), i.fn = nullptr;
}

bool World::hasInvokes(const Component* owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](auto& i) { return i.fn && i.owner.get() == owner; });
}

void World::runInvokes() {
  // Calls added while running wait for a later frame.
  size_t n = invokes_.size();
  for (size_t k = 0; k < n; ++k) {
    Invoke& i = invokes_[k];
    if (!i.fn || !i.owner) continue;
    if (i.frameAdded >= time_.frameCount || i.due > time_.time + 1e-9) continue;
    // Copied, since the call may cancel itself or add invokes that reallocate the vector. For the
    // same reason the entry is brought up to date before fn() and not touched after it.
    auto fn = i.fn;
    if (i.period >= 0.0f) {
      // Counted from the due time, not from now, so lateness doesn't add up: due at 3.0 with
      // period 0.5 gives 3.5 even if it ran at 3.1. It runs at most once per frame.
      i.due += std::max(i.period, 1e-4f);
      i.frameAdded = time_.frameCount;
    } else {
      i.fn = nullptr;
    }
    fn();
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return !i.fn || !i.owner; }), invokes_.end());
}

// ---------------------------------------------------------------- routines

static void destroyChain(Routine::Handle h) {
  while (h) {
    // Read before the destroy, which frees the promise holding the link.
    Routine::Handle child = h.promise().child;
    h.destroy();
    h = child;
  }
}

uint64_t World::addRoutine(Component* owner, Routine&& r) {
  Routine::Handle h = r.release();
  // An empty routine gives 0, an id no real one has, as nextId_ starts at 1.
  if (!h) return 0;
  uint64_t id = nextId_++;
  routines_.push_back({Handle<Component>(owner), h, id});
  // Kept as an index because the first resume may start other routines and reallocate the vector.
  // The outer id is saved since this call may itself come from a running routine.
  const size_t k = routines_.size() - 1;
  const uint64_t outer = executingRoutine_;
  executingRoutine_ = id;
  h.resume();  // synchronous up to the first wait
  executingRoutine_ = outer;
  RoutineEntry& e = routines_[k];
  // The routine finished or was stopped before its first wait, so its frames are freed now; the
  // dead entry stays until runRoutines erases it.
  if (e.dead || h.done()) {
    destroyChain(e.handle);
    e.handle = {};
    e.dead = true;
  }
  return id;
}

// Marks entries dead without erasing them, so indices held by addRoutine and resumeRoutine stay
// right.
void World::stopRoutines(Component* owner, uint64_t id) {
  for (auto& r : routines_)
    if (!r.dead && r.owner == owner && (id == 0 || r.id == id)) {
      r.dead = true;
      // A routine that stops itself is freed once it has suspended.
      if (r.id != executingRoutine_) {
        destroyChain(r.handle);
        r.handle = {};
      }
    }
}

// Scaled waits stand still during a pause, while Real waits go on. A parent waiting on a child is
// never ready by itself; resumeRoutine wakes it when the child ends.
bool World::routineReady(Routine::promise_type& p) const {
  switch (p.wait) {
    case Routine::WaitKind::None:
      return true;
    case Routine::WaitKind::Scaled:
      return time_.time + 1e-9 >= p.until;
    case Routine::WaitKind::Real:
      return time_.realtimeSinceStartup + 1e-9 >= p.until;
    case Routine::WaitKind::NextFrame:
      return time_.frameCount > p.frame;
    case Routine::WaitKind::Until:
      return !p.condition || p.condition();
    case Routine::WaitKind::Child:
      return false;
  }
  return true;
}

void World::resumeRoutine(size_t k) {
  // Walk to the innermost running child routine.
  Routine::Handle h = routines_[k].handle;
  while (h.promise().wait == Routine::WaitKind::Child && h.promise().child) h = h.promise().child;
  if (!routineReady(h.promise())) return;
  const uint64_t id = routines_[k].id;
  // When a child ends, its parent resumes in the same frame, and so on outwards until one waits
  // again or the outermost ends.
  for (;;) {
    h.promise().wait = Routine::WaitKind::None;
    executingRoutine_ = id;
    h.resume();
    executingRoutine_ = 0;
    // The vector may have grown during the resume; index again.
    RoutineEntry& e = routines_[k];
    // Stopped during its own resume. It is now suspended, so the whole chain can be freed from the
    // outermost routine inwards.
    if (e.dead) {
      destroyChain(e.handle);
      e.handle = {};
      return;
    }
    if (!h.done()) return;
    // Read before h is destroyed, as the link lives in its promise.
    Routine::Handle parent = h.promise().parent;
    h.destroy();
    if (!parent) {
      e.handle = {};
      e.dead = true;
      return;
    }
    parent.promise().child = {};
    h = parent;
  }
}

void World::runRoutines() {
  // Routines added during the walk already ran up to their first wait in addRoutine, so they are
  // first checked in the next frame.
  size_t n = routines_.size();
  for (size_t k = 0; k < n; ++k) {
    RoutineEntry& e = routines_[k];
    if (e.dead) continue;
    Component* c = e.owner.get();
    // An inactive object ends its routines for good; they don't resume when it is activated again.
    if (!c || c->destroyed_ || !c->gameObject()->activeInHierarchy()) {
      e.dead = true;
      destroyChain(e.handle);
      e.handle = {};
      continue;
    }
    resumeRoutine(k);
  }
  // Dead entries are removed only after the walk, so the indices used above don't shift.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r.dead; }), routines_.end());
}

}  // namespace ws
