#include "app/Runner.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Automation.h"
#include "app/Game.h"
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

int runHeadless(const RunOptions& o) {
  nlohmann::json steps = nlohmann::json::array();
  if (!o.scenario.empty()) {
    std::string text, err;
    if (!readFile(o.scenario, text)) {
      std::cerr << "wildscope: cannot read scenario " << o.scenario << "\n";
      return 2;
    }
    if (!Automation::parse(text, steps, err)) {
      std::cerr << "wildscope: bad scenario " << o.scenario << ": " << err << "\n";
      return 2;
    }
  }
  GameOptions go;
  go.headless = true;
  go.dataDir = o.dataDir;
  go.seed = o.seed;
  Game game(go);
  World& w = game.world();
  w.screenWidth = o.width;
  w.screenHeight = o.height;
  game.start();
  Automation automation(w, o.step);
  automation.screenshot = [&w](const std::string& path, std::string& error) { return headlessScreenshot(w, path, error); };
  std::string err;
  bool ok = true;
  if (!o.scenario.empty()) {
    ok = automation.run(steps, err);
  } else {
    automation.runSeconds(o.runSeconds >= 0 ? o.runSeconds : 1.0);
  }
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
