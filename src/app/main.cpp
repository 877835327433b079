// wildscope: the game. With --headless it runs without window or sound, deterministically.
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/EngineFacilities.h"
#include "app/Runner.h"
#include "platform/app/Settings.h"

// The process environment as a null-terminated array of "NAME=value" strings; POSIX leaves its
// declaration to the program.
extern char** environ;

int main(int argc, char** argv) {
  // The engine's facilities, combined here: every world the game builds is given them.
  ws::useEngineFacilities();
  ws::RunOptions o;
  std::string config;
  std::vector<std::string> sets;
  CLI::App app{"Wildscope - a hunting game"};
  app.add_flag("--headless", o.headless, "run without window or sound, at a fixed step");
  app.add_option("--data-dir", o.dataDir, "where progress is saved");
  app.add_option("--seed", o.seed, "random seed");
  // Zero must be refused: steps such as "aim" divide their timeout by the frame step to get a
  // number of frames.
  app.add_option("--step", o.step, "headless frame step in seconds")->check(CLI::PositiveNumber);
  app.add_option("--scenario", o.scenario, "JSON scenario to run (headless)");
  app.add_option("--dump-state", o.dumpState, "write the game state as JSON at the end");
  app.add_option("--screenshot", o.screenshot, "write a PNG of the last frame");
  app.add_option("--run-seconds", o.runSeconds, "headless without a scenario: seconds to run");
  app.add_flag("--stats", o.stats, "print frame statistics once a second");
  app.add_option("--width", o.width, "window width");
  app.add_option("--height", o.height, "window height");
  app.add_flag("--fullscreen", o.fullscreen, "full screen");
  app.add_option("--config", config, "settings file (TOML)");
  app.add_option("--set", sets, "override a setting: key=value");
  // On a parse error or --help this macro returns from main, so no settings are loaded and no game
  // starts.
  CLI11_PARSE(app, argc, argv);

  // Sources are applied from general to specific: file, environment, then --set arguments in the
  // order given. Keep this order, so that the command line has the last word.
  ws::Settings& s = ws::settings();
  s.load(config.empty() ? ws::Settings::defaultConfigFile() : std::filesystem::path(config));
  s.loadEnvironment(environ);
  for (auto& kv : sets)
    if (!s.setFromArgument(kv)) {
      std::cerr << "wildscope: --set needs key=value, got " << kv << "\n";
      return 2;
    }
  // Read only after every source is in, so any of them can turn logging off. Messages written
  // straight to std::cerr still appear.
  if (!s.getBool("log", true)) spdlog::set_level(spdlog::level::off);
  return o.headless ? ws::runHeadless(o) : ws::runWindowed(o);
}
