#pragma once
// The engine instance: scenes, objects, time, the frame loop and its facilities.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace ws {

// The facilities every program of the game gives its worlds; each defines its accessor below.
class Input;
class TweenSystem;
class UiSystem;
class AudioSystem;
class AnimationSystem;

// Fixed-step physics plugs in here; the core knows nothing else about it.
class PhysicsHook {
 public:
  virtual ~PhysicsHook() = default;
  virtual void step(float dt) = 0;
  // Delivers the trigger and collision messages gathered during the steps.
  virtual void deliver() = 0;
};

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The most recently created live world; game code reaches the engine through it.
  static World& current();
  static World* currentOrNull();

  // One frame of the loop, given the real interval since the last one.
  void frame(double realInterval);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
  Random& random() { return random_; }
  // A second stream from the same seed for looks only (particles), so effects repeat from
  // run to run without shifting the game's own sequence.
  Random& effectsRandom() { return effectsRandom_; }

  // Facilities. A world has those it is given: each new world is handed to the installer the
  // program set (its main combines the facilities), and more can be added. One per type.
  static void setFacilityInstaller(std::function<void(World&)> install);
  template <class T>
  T& addFacility(std::unique_ptr<T> f) {
    T& added = *f;
    placeFacility(detail::facilitySlot<T>(), std::move(f));
    return added;
  }
  // nullptr when this world was not given one.
  template <class T>
  T* facility() const {
    const size_t slot = static_cast<size_t>(detail::facilitySlot<T>());
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }
  // The given facilities by type (each defined beside its facility); a world without one
  // throws std::logic_error naming it.
  Input& input();
  TweenSystem& tweens();
  UiSystem& ui();
  AudioSystem& audio();
  AnimationSystem& animation();
  template <class T>
  T& need(const char* name) {
    if (T* f = facility<T>()) return *f;
    missingFacility(name);
  }
  void setPhysics(std::unique_ptr<PhysicsHook> p);
  PhysicsHook* physics() const { return physics_.get(); }
  int screenWidth = 1280;
  int screenHeight = 720;

  // Objects.
  GameObject* createObject(std::string name, Transform* parent = nullptr);
  GameObject* instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
  GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject* instantiate(const PrefabRef& prefab, const Vec3& position, const Quat& rotation, Transform* parent = nullptr) {
    return prefab ? instantiate(*prefab, position, rotation, parent) : nullptr;
  }
  void destroy(GameObject* go, float delay = 0.0f);
  void destroy(Component* c);
  void dontDestroyOnLoad(GameObject* go);

  // Finding. Names see active objects only; "a/b" is a path.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](GameObject* go) {
      if (!found && go->activeInHierarchy()) found = go->getComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> r;
    forEachObject([&](GameObject* go) {
      if (go->activeInHierarchy())
        for (T* t : go->getComponents<T>()) r.push_back(t);
    });
    return r;
  }
  void forEachObject(const std::function<void(GameObject*)>& fn) const;
  // The live component publishing "Class.Operation", or nullptr.
  Component* findOperationOwner(const std::string& className, const std::string& op) const;
  bool invokeOperation(const std::string& qualifiedName, const Args& args, std::string* error = nullptr);

  // Scenes, registered by name; the build index is the order of registration.
  int registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  std::string sceneNameByIndex(int index) const;
  void loadScene(const std::string& name, bool additive = false);
  void loadScene(int buildIndex, bool additive = false);
  AsyncLoadRef loadSceneAsync(const std::string& name, bool additive = false);
  void unloadScene(const std::string& name);
  void reloadActiveScene();
  Scene* activeScene() const { return activeScene_; }
  std::string activeSceneName() const;
  // Loaded scenes in load order (the survivors' scene is not listed).
  std::vector<Scene*> loadedScenes() const;
  bool isLoadPending() const { return !pendingLoads_.empty(); }
  // Called after a scene becomes active (lighting and the like reset per scene).
  std::vector<std::function<void(Scene&)>> onSceneActivated;

  // Internal services for components.
  uint64_t addInvoke(Component* owner, std::function<void()> fn, float delay, float period);
  void cancelInvokes(Component* owner, uint64_t id);  // id 0: all of the owner's
  bool hasInvokes(const Component* owner) const;
  uint64_t addRoutine(Component* owner, Routine&& r);
  void stopRoutines(Component* owner, uint64_t id);  // id 0: all of the owner's
  size_t routineCount() const { return routines_.size(); }
  void activateComponent(Component* c);  // awake/enable if its object is live
  bool lifecycleHeld() const { return holdLifecycle_ > 0; }
  void onObjectActiveChanged(GameObject* go, bool wasActive);
  void onComponentEnabledChanged(Component* c);
  void moveToScene(GameObject* root, Scene* scene);

 private:
  struct Invoke {
    Handle<Component> owner;
    std::function<void()> fn;
    double due;
    float period;
    uint64_t id;
    uint64_t frameAdded;
  };
  struct RoutineEntry {
    Handle<Component> owner;
    Routine::Handle handle;
    uint64_t id;
    bool dead = false;
  };
  struct PendingLoad {
    std::string name;
    bool additive;
    AsyncLoadRef async;
    Scene* built = nullptr;
    uint64_t frameRequested;
  };

  void placeFacility(int slot, std::unique_ptr<Facility> f);
  [[noreturn]] static void missingFacility(const char* name);
  void processLoads();
  Scene* buildScene(const std::string& name);
  void activateScene(Scene* s, bool additive);
  void unloadSceneNow(Scene* s);
  void activateHierarchy(GameObject* go);
  void deactivateHierarchy(GameObject* go);
  void runInvokes();
  void runRoutines();
  bool routineReady(Routine::promise_type& p) const;
  void resumeRoutine(size_t index);
  void processDestroys();
  void destroyNow(GameObject* go);
  void destroyComponentNow(Component* c);
  void collectLive(std::vector<Component*>& out) const;

  Time time_;
  Random random_;
  Random effectsRandom_;
  std::vector<std::unique_ptr<Facility>> facilities_;  // in the order given
  std::vector<Facility*> slots_;                       // by facilitySlot
  std::unique_ptr<PhysicsHook> physics_;
  double physicsAccumulator_ = 0.0;

  struct Registered {
    std::string name;
    SceneBuilder builder;
  };
  std::vector<Registered> registry_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // [0] holds the objects that survive scene changes
  Scene* persistent_ = nullptr;
  Scene* activeScene_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<PendingLoad> pendingLoads_;
  int holdLifecycle_ = 0;

  std::vector<Invoke> invokes_;
  std::vector<RoutineEntry> routines_;
  uint64_t nextId_ = 1;
  struct DelayedDestroy {
    Handle<GameObject> go;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<Component*> liveScratch_;
  World* previousCurrent_ = nullptr;
  uint64_t executingRoutine_ = 0;
};

}  // namespace ws
