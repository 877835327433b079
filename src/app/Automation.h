#pragma once
// The automation interface: a JSON scenario drives the headless game step by step, and
// snapshots of its state are written as JSON.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace ws {

class World;

class Automation {
 public:
  using Json = nlohmann::json;
  // A step handler returns an empty string when it ran, else the reason it failed.
  using StepHandler = std::function<std::string(Automation&, const Json& step)>;

  Automation(World& world, double frameStep);

  // Later features add their own steps ("aim", "shoot", ...).
  static void addStep(const std::string& name, StepHandler handler);
  // Extra snapshot sections ("tally" once a level has one). Returning null leaves it out.
  static void addSnapshotSection(const std::string& name, std::function<Json(World&)> provider);

  // Parses and checks a scenario file; on error returns false with a message.
  static bool parse(const std::string& text, Json& steps, std::string& error);
  // Runs every step; returns false with "step N (kind): reason" on the first failure.
  bool run(const Json& steps, std::string& error);
  // Runs one step, numbered `index` (0-based) in messages.
  bool runStep(const Json& step, size_t index, std::string& error);

  Json snapshot(const std::string& label);
  Json dump() const;

  // Helpers for step handlers.
  World& world() { return world_; }
  double frameStep() const { return step_; }
  void runFrames(int n);
  void runSeconds(double seconds);
  // Called after every frame (drawing, screenshots).
  std::function<void()> afterFrame;
  std::function<bool(const std::string& path, std::string& error)> screenshot;

 private:
  World& world_;
  double step_;
  std::vector<Json> snapshots_;
};

}  // namespace ws
