#include "app/Game.h"

#include <spdlog/spdlog.h>

#include "app/scenes/HuntingGround.h"
#include "app/scenes/Scenes.h"
#include "platform/core/World.h"
#include "platform/render/Demo.h"
#include "platform/store/Store.h"

namespace ws {

Game::Game(const GameOptions& o) : options_(o) {
  if (o.memoryStore) {
    setStore(makeMemoryStore());
  } else {
    std::filesystem::path dir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    setStore(openSqliteStore(dir / "progress.db"));
  }
  world_ = std::make_unique<World>(o.seed);
  scenes::installEngine(*world_, o.headless);
  registerScenes(*world_);
}

Game::~Game() { world_.reset(); }

void Game::start() {
  world_->loadScene(options_.firstScene.empty() ? std::string(kStartScene) : options_.firstScene);
  world_->frame(0.0);
}

void registerScenes(World& w) {
  // Build index order: the start-up scene is 0 and the main menu 1.
  w.registerScene(Game::kStartScene, scenes::buildStart);
  scenes::registerMainMenu(w);
  scenes::registerFowlField(w);
  scenes::registerWinterField(w);
  scenes::registerSceneries(w);
  w.registerScene("Winter_Mode_Scripts", scenes::buildWinterModeScripts);
  // The renderer's showcase, for looking at the engine on its own.
  w.registerScene("RenderDemo", buildRenderDemo);
  scenes::registerTutorial(w);
}

}  // namespace ws
