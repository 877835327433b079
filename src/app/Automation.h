#pragma once
// The automation interface: a JSON scenario drives the headless game step by step, and
// snapshots of its state are written as JSON.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ws {

class World;

// Bounds every step uses for times and counts: a day of game time, ten million frames.
inline constexpr double kMaxStepSeconds = 86400;
inline constexpr int64_t kMaxStepFrames = 10'000'000;

// Checked reading of a step's fields, for every step handler. Each read checks the
// field's type and range; the first problem is kept as a one-line reason and later
// reads just return their fallback, so a handler reads all it needs and then checks:
//
//   StepFields f(step);
//   const std::string button = f.text("hold");
//   const double seconds = f.number("for", 0, kMaxStepSeconds);
//   if (!f.ok()) return f.error();
//
// Nothing here throws, whatever the step holds.
class StepFields {
 public:
  using Json = nlohmann::json;
  explicit StepFields(const Json& step) : step_(step) {}

  bool has(const char* name) const;
  // Required fields: missing or of the wrong kind is an error.
  std::string text(const char* name);
  double number(const char* name, double min, double max);
  int64_t whole(const char* name, int64_t min, int64_t max);
  bool flag(const char* name);
  // Optional fields: the fallback when absent, checked like the others when present.
  std::string text(const char* name, const std::string& fallback);
  double number(const char* name, double min, double max, double fallback);
  int64_t whole(const char* name, int64_t min, int64_t max, int64_t fallback);
  bool flag(const char* name, bool fallback);
  // A JSON object or array (of `size` items when size >= 0); a null JSON value on error.
  const Json& object(const char* name);
  const Json& array(const char* name, int size = -1);
  // Values inside an object or array, named `label` in messages ("value of \"K\"").
  double numberOf(const Json& value, const std::string& label, double min, double max);
  int64_t wholeOf(const Json& value, const std::string& label, int64_t min, int64_t max);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Records a problem found by the handler itself (the first one wins).
  void fail(const std::string& why);

 private:
  const Json* find(const char* name);
  const Json& step_;
  std::string error_;
};

class Automation {
 public:
  using Json = nlohmann::json;
  // A step handler returns an empty string when it ran, else the reason it failed.
  // Handlers read their fields through StepFields; an exception thrown anyway is caught
  // by runStep and becomes the step's error.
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

// What a scene adds to the automation, listed beside the scene in the scene table
// (app/Game.cpp): a snapshot section it fills, a step that drives it.
struct SnapshotSection {
  std::string name;
  std::function<Automation::Json(World&)> provider;
};
struct AutomationStep {
  std::string name;
  Automation::StepHandler handler;
};

}  // namespace ws
