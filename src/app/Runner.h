#pragma once
// Runs the game: headless at a fixed step (optionally driven by a scenario) or in a window.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ws {

class Game;

struct RunOptions {
  bool headless = false;
  std::string dataDir;
  uint64_t seed = 1;
  double step = 1.0 / 60.0;
  std::string scenario;
  std::string dumpState;
  std::string screenshot;
  bool stats = false;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  double runSeconds = -1;  // headless without a scenario: how long to run
};

int runHeadless(const RunOptions& o);
// Reads and checks the scenario named in the options (none: an empty list). On failure it
// prints why and returns false.
bool loadScenario(const RunOptions& o, nlohmann::json& steps);
// A started game for these options, with the world sized as asked.
std::unique_ptr<Game> startGame(const RunOptions& o, bool headless);
int runWindowed(const RunOptions& o);

}  // namespace ws
