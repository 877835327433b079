// Scenario files: the reader and the field checks of every step that needs no game (the
// built-in ones, the waiting ones and "type"), run on a small world with a button and an
// input field. A crash, an exception leaving a step or an error of
// more than one line is a fault.
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Automation.h"
#include "app/EngineFacilities.h"
#include "app/WaitSteps.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/UiBuilder.h"

// Every world built here is given the game's facilities.
static const bool kFacilities = ws::useEngineFacilities();

namespace {

ws::World& world() {
  static ws::World* w = [] {
    spdlog::set_level(spdlog::level::off);
    ws::registerWaitSteps();
    auto* made = new ws::World(1);
    made->registerScene("Fuzz", [](ws::World& w, ws::Scene&) {
      ws::GameObject* c = ws::uib::canvas(w, "Canvas");
      ws::uib::button(c, {.name = "Go", .label = "Go"});
      ws::uib::inputField(c, "Field", ws::uib::kCenter, ws::Vec2(0, -200), ws::Vec2(400, 100), "type here");
    });
    made->loadScene("Fuzz");
    made->frame(0.0);
    return made;
  }();
  return *w;
}

// Steps that would only take long, not test anything more: many frames.
bool slow(const nlohmann::json& step) {
  auto it = step.find("frames");
  return it != step.end() && it->is_number() && !(it->get<double>() <= 64);
}

// Waiting steps wait real seconds; a few milliseconds show the same. Values of the wrong
// kind stay, for the checks to see.
void shortenWaits(nlohmann::json& step) {
  if (!step.is_object()) return;
  for (const char* name : {"timeout", "settle"}) {
    auto it = step.find(name);
    if (it != step.end() && it->is_number() && it->get<double>() > 0.005) *it = 0.005;
  }
  if ((step.contains("until") || step.contains("until_scene")) && !step.contains("timeout")) step["timeout"] = 0.005;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ws::World& w = world();
  nlohmann::json steps;
  std::string error;
  if (!ws::Automation::parse(std::string(reinterpret_cast<const char*>(data), size), steps, error)) return 0;
  ws::setStore(nullptr);
  // Frames of a thousand seconds: a day of "run" or "hold" is under a hundred frames.
  ws::Automation automation(w, 1000.0);
  for (size_t i = 0; i < steps.size() && i < 32; ++i) {
    if (slow(steps[i])) continue;
    shortenWaits(steps[i]);
    error.clear();
    if (!automation.runStep(steps[i], i, error) && error.find_first_of("\r\n") != std::string::npos) std::abort();
  }
  return 0;
}
