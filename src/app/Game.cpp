#include "app/Game.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "app/Automation.h"
#include "app/HuntingSnapshots.h"
#include "app/PlayStep.h"
#include "app/WeaponSteps.h"
#include "app/scenes/HuntingGround.h"
#include "app/scenes/Scenes.h"
#include "platform/core/World.h"
#include "platform/render/Demo.h"
#include "platform/store/Store.h"
#include "progress/SceneNames.h"

namespace ws {

namespace {

// A scene with what the automation reads and does in it.
struct SceneEntry {
  std::string name;
  SceneBuilder build;
  std::vector<SnapshotSection> sections;
  std::vector<AutomationStep> steps;
};

template <class T>
std::vector<T> join(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every scene, in build-index order: the start-up scene is 0 and the main menu 1.
const std::vector<SceneEntry>& sceneTable() {
  static const std::vector<SceneEntry> table = [] {
    using namespace scenenames;
    // A level in either ladder: the board, the tally, the view and the held gun; aimed, shot
    // and played through the player's own input.
    const std::vector<SnapshotSection> hunt = join(huntingSnapshotSections(), weaponSnapshotSections());
    const std::vector<AutomationStep> play = join(weaponSteps(), {playStep()});
    std::vector<SceneEntry> t = {
        {kStart, scenes::buildStart, {}, {}},
        {kMainMenu, scenes::buildMainMenu, {{"menu", scenes::menuSnapshot}}, {}},
        {kFowlField, scenes::buildFowlField, hunt, play},
        {kWinterField, scenes::buildWinterLadderField, join(hunt, {{"winter", scenes::winterSnapshot}}), play},
        {kJungleScenery, scenes::buildJungleMode, {}, {}},
        {kDesertScenery, scenes::buildDesertMode, {}, {}},
        {kSnowScenery, scenes::buildWinterMode, {}, {}},
        {kSnowField, scenes::buildWinterModeScripts, hunt, play},
        // The renderer's showcase, for looking at the engine on its own.
        {kRenderDemo, buildRenderDemo, {}, {}},
        {kTutorial, scenes::buildLevel1, {}, {}},
    };
    // The tutorial's Next goes on into the ladder, at the level the player has reached.
    t.push_back({byBuildIndex(static_cast<int>(t.size())), scenes::buildFowlField, {}, {}});
    return t;
  }();
  return table;
}

// Scenarios are checked before a game (and its scenes) is built, so the steps and sections
// are known from the start.
const bool kAutomationAdded = [] {
  for (const SceneEntry& e : sceneTable()) {
    for (const SnapshotSection& s : e.sections) Automation::addSnapshotSection(s.name, s.provider);
    for (const AutomationStep& s : e.steps) Automation::addStep(s.name, s.handler);
  }
  return true;
}();

}  // namespace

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
  world_->loadScene(options_.firstScene.empty() ? std::string(scenenames::kStart) : options_.firstScene);
  world_->frame(0.0);
}

void registerScenes(World& w) {
  (void)kAutomationAdded;
  for (const SceneEntry& e : sceneTable()) w.registerScene(e.name, e.build);
  scenes::setMenuLoadingScreen();
}

}  // namespace ws
