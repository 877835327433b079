#pragma once
// Start-up wiring: the store, settings, content, physics and every scene of the game.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace ws {

class World;

struct GameOptions {
  bool headless = true;
  std::filesystem::path dataDir;  // empty: the user's data directory
  bool memoryStore = false;       // tests: nothing touches the disk
  uint64_t seed = 1;
  std::string firstScene;  // empty: the start-up scene
};

class Game {
 public:
  explicit Game(const GameOptions& options);
  ~Game();
  World& world() { return *world_; }
  // Loads the first scene and runs one frame so it is active.
  void start();

 private:
  std::unique_ptr<World> world_;
  GameOptions options_;
};

// Registers every scene of the game, in build-index order (the table in Game.cpp).
void registerScenes(World& world);

}  // namespace ws
