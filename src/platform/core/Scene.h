/*
 * Defines a scene, which owns its objects, and the record through which a caller follows a
 * background load. World, as a friend, fills the object list through a SceneBuilder and then sets
 * loaded_ on activation.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ws {

class GameObject;
class World;

class Scene {
 public:
  Scene(World* world, std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex), world_(world) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> rootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class World;
  std::string name_;
  int buildIndex_;
  World* world_;
  bool loaded_ = false;  // activated: its components are live
  // Roots and children alike sit in this one flat list; the hierarchy itself lives in the
  // transforms.
  std::vector<std::unique_ptr<GameObject>> objects_;
};

using SceneBuilder = std::function<void(World&, Scene&)>;

// A background load; activation waits while allowSceneActivation is false.
struct AsyncLoad {
  std::string sceneName;
  bool additive = false;
  float progress = 0.0f;  // 0..0.9 while loading, 1 once active
  bool isDone = false;
  bool allowSceneActivation = true;
};
using AsyncLoadRef = std::shared_ptr<AsyncLoad>;

}  // namespace ws
