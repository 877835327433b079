/*
 * Registers the automation steps that wait for a scene, an object or pending web requests, and the
 * one that types text. Each handler reads its fields first and returns their error before it
 * touches the world; an empty string means success. The waiting steps share one polling loop,
 * which keeps running frames until a condition holds or real time runs out.
 */
#include "app/WaitSteps.h"

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/Automation.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/ui/Ui.h"

namespace ws {
namespace {

// Network answers take real time while headless frames take none: these
// steps run frames, with a short real pause between them, until something
// has happened.

bool runUntil(Automation& a, const std::function<bool()>& done, double timeoutSeconds) {
  // The limit is real time on a steady clock, so changes to the system time don't affect it, and
  // the number of frames run can differ between runs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // The condition is tested before the clock and before any frame: one that already holds succeeds
  // without running a frame, even with a timeout of 0.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    a.runFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Real seconds a waiting step may take ("timeout"), 10 when not given.
double timeoutOf(StepFields& f) { return f.number("timeout", 0, kMaxStepSeconds, 10.0); }

// Returns the first active match that has an InputField. A matching object without one leaves
// `found` null, so the search goes on past it.
InputField* findInput(World& w, const std::string& nameOrPath) {
  InputField* found = nullptr;
  w.forEachObject([&](GameObject* go) {
    if (found || go->isDestroyed() || !go->activeInHierarchy()) return;
    if (go->name != nameOrPath && go->path() != nameOrPath) return;
    found = go->getComponent<InputField>();
  });
  return found;
}

}  // namespace

void registerWaitSteps() {
  Automation::addStep("until_scene", [](Automation& a, const nlohmann::json& s) -> std::string {
    StepFields f(s);
    const std::string name = f.text("until_scene");
    const double timeout = timeoutOf(f);
    if (!f.ok()) return f.error();
    World& w = a.world();
    // The name alone isn't enough: while another load is pending, the active scene may be about to
    // be replaced.
    if (runUntil(
            a, [&] { return w.activeSceneName() == name && !w.isLoadPending(); }, timeout))
      return {};
    return "scene \"" + name + "\" not active in time (active: \"" + w.activeSceneName() + "\")";
  });
  Automation::addStep("until", [](Automation& a, const nlohmann::json& s) -> std::string {
    StepFields f(s);
    const std::string name = f.text("until");
    // With "text": until the object shows exactly that text.
    const bool wantText = f.has("text");
    const std::string text = f.text("text", {});
    const double timeout = timeoutOf(f);
    if (!f.ok()) return f.error();
    // Looks the object up afresh on each poll, so it may appear, vanish or be replaced during the
    // wait.
    auto done = [&] {
      GameObject* go = a.world().find(name);
      return go && (!wantText || uiTextOf(go) == text);
    };
    if (runUntil(a, done, timeout)) return {};
    return wantText ? "\"" + name + "\" did not show the text in time" : "no active object \"" + name + "\" in time";
  });
  Automation::addStep("settle", [](Automation& a, const nlohmann::json& s) -> std::string {
    StepFields f(s);
    // Here the step's own value is the time limit, in real seconds.
    const double timeout = f.number("settle", 0, kMaxStepSeconds);
    if (!f.ok()) return f.error();
    World& w = a.world();
    if (!runUntil(
            a, [&] { return http().pending() == 0 && !w.isLoadPending(); }, timeout))
      return "web requests still running";
    // Runs even if nothing was pending, so a successful step takes at least one frame.
    a.runFrames(1);
    return {};
  });
  Automation::addStep("type", [](Automation& a, const nlohmann::json& s) -> std::string {
    StepFields f(s);
    const std::string typed = f.text("type");
    const std::string into = f.text("into");
    // "clear": true empties the field first, as selecting all and typing over it would.
    const bool clear = f.flag("clear", false);
    if (!f.ok()) return f.error();
    InputField* field = findInput(a.world(), into);
    if (!field) return "no active input field \"" + into + "\"";
    if (!field->isInteractable()) return "input field is not interactable";
    // Clearing must come before appending, or the new text would be lost; without "clear" the
    // typed text follows what the field already holds.
    field->focus();
    if (clear) field->setText("");
    field->appendText(typed);
    field->blur();
    a.runFrames(1);
    return {};
  });
}

}  // namespace ws
