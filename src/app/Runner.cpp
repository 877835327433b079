/*
 * Carries out a headless run from parsed options and turns its outcome into a process exit code.
 * The scenario is read before a game exists, so a bad one costs no start-up. The started game then
 * lends its world to an Automation, which plays the steps or just lets time pass. State dump and
 * screenshot come last, because both describe the world as the run left it.
 */
#include "app/Runner.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Automation.h"
#include "app/Game.h"
#include "content/Assets.h"
#include "platform/app/Settings.h"
#include "platform/core/World.h"

namespace ws {

bool headlessScreenshot(World& w, const std::string& path, std::string& error);

static bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

bool loadScenario(const RunOptions& o, nlohmann::json& steps) {
  steps = nlohmann::json::array();
  if (o.scenario.empty()) return true;
  std::string text, err;
  if (!readFile(o.scenario, text)) {
    std::cerr << "wildscope: cannot read scenario " << o.scenario << "\n";
    return false;
  }
  if (!Automation::parse(text, steps, err)) {
    std::cerr << "wildscope: bad scenario " << o.scenario << ": " << err << "\n";
    return false;
  }
  return true;
}

std::unique_ptr<Game> startGame(const RunOptions& o, bool headless) {
  content::prefetchAssets();
  // A windowed run keeps the local platform's players beside the progress it was given.
  if (!headless && !o.dataDir.empty() && settings().get("standin.db").empty())
    settings().set("standin.db", (std::filesystem::path(o.dataDir) / "adplatform-standin.db").string());
  GameOptions go;
  go.headless = headless;
  go.dataDir = o.dataDir;
  go.seed = o.seed;
  auto game = std::make_unique<Game>(go);
  game->world().screenWidth = o.width;
  game->world().screenHeight = o.height;
  game->start();
  return game;
}

// Exit codes: 0 for success, 1 for a failed step or screenshot, 2 for an unusable scenario, 3 for
// an unwritable dump file.
int runHeadless(const RunOptions& o) {
  nlohmann::json steps;
  if (!loadScenario(o, steps)) return 2;
  std::unique_ptr<Game> game = startGame(o, true);
  World& w = game->world();
  Automation automation(w, o.step);
  // The hook holds a reference into the game, so `game` must outlive `automation`; declaring it
  // earlier ensures that.
  automation.screenshot = [&w](const std::string& path, std::string& error) { return headlessScreenshot(w, path, error); };
  std::string err;
  bool ok = true;
  if (!o.scenario.empty()) {
    ok = automation.run(steps, err);
  } else {
    // Any negative value means not given and runs one second, about 60 frames at the default step;
    // an explicit 0 is passed on as 0.
    automation.runSeconds(o.runSeconds >= 0 ? o.runSeconds : 1.0);
  }
  // Comes before the check of `ok`, so a failed scenario still leaves its state to look at.
  if (!o.dumpState.empty()) {
    std::ofstream f(o.dumpState);
    if (!f) {
      std::cerr << "wildscope: cannot write " << o.dumpState << "\n";
      return 3;
    }
    f << automation.dump().dump(2) << "\n";
  }
  if (ok && !o.screenshot.empty() && !headlessScreenshot(w, o.screenshot, err)) {
    std::cerr << "wildscope: " << err << "\n";
    return 1;
  }
  if (!ok) {
    std::cerr << "wildscope: " << err << "\n";
    return 1;
  }
  return 0;
}

}  // namespace ws
