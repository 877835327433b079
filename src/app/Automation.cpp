#include "app/Automation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"

namespace ws {

using Json = nlohmann::json;

static std::map<std::string, Automation::StepHandler>& stepTable() {
  static auto* t = new std::map<std::string, Automation::StepHandler>();
  return *t;
}
static std::vector<std::pair<std::string, std::function<Json(World&)>>>& sectionTable() {
  static auto* t = new std::vector<std::pair<std::string, std::function<Json(World&)>>>();
  return *t;
}

void Automation::addStep(const std::string& name, StepHandler h) { stepTable()[name] = std::move(h); }
void Automation::addSnapshotSection(const std::string& name, std::function<Json(World&)> p) {
  for (auto& s : sectionTable())
    if (s.first == name) {
      s.second = std::move(p);
      return;
    }
  sectionTable().emplace_back(name, std::move(p));
}

Automation::Automation(World& w, double step) : world_(w), step_(step > 0 ? step : 1.0 / 60.0) {}

void Automation::runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    world_.frame(step_);
    if (afterFrame) afterFrame();
  }
}

void Automation::runSeconds(double s) {
  int n = static_cast<int>(std::ceil(s / step_ - 1e-9));
  runFrames(std::max(0, n));
}

// ---------------------------------------------------------------- built-in steps

static std::string need(bool ok, const std::string& why) { return ok ? std::string() : why; }

static Button* findButton(World& w, const std::string& nameOrPath) {
  // An exact path first, then the first active button with that name.
  Button* byName = nullptr;
  Button* byPath = nullptr;
  w.forEachObject([&](GameObject* go) {
    if (go->isDestroyed() || !go->activeInHierarchy()) return;
    Button* b = go->getComponent<Button>();
    if (!b || !b->enabled()) return;
    if (!byPath && go->path() == nameOrPath) byPath = b;
    if (!byName && go->name == nameOrPath) byName = b;
  });
  if (byPath) return byPath;
  if (byName) return byName;
  // A path that ends with the given tail ("Panel/Button").
  Button* tail = nullptr;
  w.forEachObject([&](GameObject* go) {
    if (tail || go->isDestroyed() || !go->activeInHierarchy()) return;
    Button* b = go->getComponent<Button>();
    if (!b || !b->enabled()) return;
    std::string p = go->path();
    if (p.size() > nameOrPath.size() && p.compare(p.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
        p[p.size() - nameOrPath.size() - 1] == '/')
      tail = b;
  });
  return tail;
}

static Value toValue(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  return std::monostate{};
}

static void registerBuiltins() {
  static bool done = false;
  if (done) return;
  done = true;
  Automation::addStep("set", [](Automation& a, const Json& s) -> std::string {
    const Json& v = s["set"];
    if (!v.is_object()) return "\"set\" needs an object of keys";
    for (auto& [k, val] : v.items()) {
      if (val.is_number_integer() || val.is_number_unsigned())
        store().setInt(k, val.get<int32_t>());
      else if (val.is_number())
        store().setInt(k, static_cast<int32_t>(val.get<double>()));
      else if (val.is_string())
        store().setString(k, val.get<std::string>());
      else
        return "value of \"" + k + "\" must be a number or a string";
    }
    return {};
  });
  Automation::addStep("load", [](Automation& a, const Json& s) -> std::string {
    if (!s["load"].is_string()) return "\"load\" needs a scene name";
    std::string name = s["load"];
    if (!a.world().hasScene(name)) return "no scene named \"" + name + "\"";
    a.world().loadScene(name);
    for (int i = 0; i < 600 && (a.world().isLoadPending() || a.world().activeSceneName() != name); ++i) a.runFrames(1);
    return need(a.world().activeSceneName() == name, "scene \"" + name + "\" did not become active");
  });
  Automation::addStep("run", [](Automation& a, const Json& s) -> std::string {
    if (!s["run"].is_number() || s["run"].get<double>() < 0) return "\"run\" needs a number of seconds";
    a.runSeconds(s["run"].get<double>());
    return {};
  });
  Automation::addStep("frames", [](Automation& a, const Json& s) -> std::string {
    if (!s["frames"].is_number_integer() || s["frames"].get<int>() < 0) return "\"frames\" needs a whole number";
    a.runFrames(s["frames"].get<int>());
    return {};
  });
  Automation::addStep("click", [](Automation& a, const Json& s) -> std::string {
    if (!s["click"].is_string()) return "\"click\" needs a UI object name or path";
    std::string n = s["click"];
    Button* b = findButton(a.world(), n);
    if (!b) return "no active button \"" + n + "\"";
    if (!b->isInteractable()) return "button \"" + n + "\" is not interactable";
    b->click();
    a.runFrames(1);
    return {};
  });
  Automation::addStep("invoke", [](Automation& a, const Json& s) -> std::string {
    if (!s["invoke"].is_string()) return "\"invoke\" needs \"Class.Operation\"";
    Args args;
    if (s.contains("args")) {
      if (!s["args"].is_array()) return "\"args\" must be an array";
      for (auto& v : s["args"]) {
        if (!v.is_number() && !v.is_string() && !v.is_boolean()) return "\"args\" hold numbers, strings or booleans";
        args.push_back(toValue(v));
      }
    }
    std::string err;
    if (!a.world().invokeOperation(s["invoke"], args, &err)) return err;
    a.runFrames(1);
    return {};
  });
  Automation::addStep("press", [](Automation& a, const Json& s) -> std::string {
    if (!s["press"].is_string()) return "\"press\" needs a button name";
    a.world().input().pressButton(s["press"]);
    a.runFrames(2);
    return {};
  });
  Automation::addStep("hold", [](Automation& a, const Json& s) -> std::string {
    if (!s["hold"].is_string()) return "\"hold\" needs a button name";
    if (!s.contains("for") || !s["for"].is_number()) return "\"hold\" needs \"for\": seconds";
    a.world().input().setButton(s["hold"], true);
    a.runSeconds(s["for"].get<double>());
    a.world().input().setButton(s["hold"], false);
    a.runFrames(1);
    return {};
  });
  Automation::addStep("drag", [](Automation& a, const Json& s) -> std::string {
    const Json& d = s["drag"];
    if (!d.is_array() || d.size() != 2 || !d[0].is_number() || !d[1].is_number()) return "\"drag\" needs [dx, dy]";
    double secs = s.contains("for") && s["for"].is_number() ? s["for"].get<double>() : 0.5;
    World& w = a.world();
    // One finger from the middle-right of the screen, where the view is dragged.
    Vec2 start(w.screenWidth * 0.6f, w.screenHeight * 0.5f);
    Vec2 delta(d[0].get<float>(), d[1].get<float>());
    int frames = std::max(1, static_cast<int>(std::ceil(secs / a.frameStep())));
    w.input().touchDown(0, start);
    a.runFrames(1);
    for (int i = 1; i <= frames; ++i) {
      w.input().touchMove(0, start + delta * (float(i) / frames));
      a.runFrames(1);
    }
    w.input().touchUp(0, start + delta);
    a.runFrames(1);
    return {};
  });
  Automation::addStep("dump", [](Automation& a, const Json& s) -> std::string {
    if (!s["dump"].is_string()) return "\"dump\" needs a label";
    a.snapshot(s["dump"]);
    return {};
  });
  Automation::addStep("screenshot", [](Automation& a, const Json& s) -> std::string {
    if (!s["screenshot"].is_string()) return "\"screenshot\" needs a file name";
    if (!a.screenshot) return "screenshots need the renderer (run without --headless, or with --render)";
    std::string err;
    if (!a.screenshot(s["screenshot"], err)) return err.empty() ? "screenshot failed" : err;
    return {};
  });
}

bool Automation::parse(const std::string& text, Json& steps, std::string& error) {
  registerBuiltins();
  steps = Json::parse(text, nullptr, false);
  if (steps.is_discarded()) {
    error = "scenario is not valid JSON";
    return false;
  }
  if (!steps.is_array()) {
    error = "scenario must be a JSON array of steps";
    return false;
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    const Json& s = steps[i];
    if (!s.is_object() || s.empty()) {
      error = "step " + std::to_string(i + 1) + ": each step is an object like {\"run\": 1}";
      return false;
    }
    std::string kind;
    for (auto& [k, v] : s.items())
      if (stepTable().count(k)) kind = k;
    if (kind.empty()) {
      error = "step " + std::to_string(i + 1) + ": unknown step " + s.begin().key();
      return false;
    }
  }
  return true;
}

bool Automation::run(const Json& steps, std::string& error) {
  for (size_t i = 0; i < steps.size(); ++i)
    if (!runStep(steps[i], i, error)) return false;
  return true;
}

bool Automation::runStep(const Json& s, size_t i, std::string& error) {
  registerBuiltins();
  std::string kind;
  for (auto& [k, v] : s.items())
    if (stepTable().count(k)) kind = k;
  if (kind.empty()) {
    error = "step " + std::to_string(i + 1) + ": unknown step";
    return false;
  }
  std::string why = stepTable()[kind](*this, s);
  if (!why.empty()) {
    error = "step " + std::to_string(i + 1) + " (" + kind + "): " + why;
    return false;
  }
  return true;
}

Json Automation::snapshot(const std::string& label) {
  Json j;
  j["label"] = label;
  j["scene"] = world_.activeSceneName();
  Json scenes = Json::array();
  for (Scene* s : world_.loadedScenes()) scenes.push_back(s->name());
  j["scenes"] = scenes;
  j["time_scale"] = world_.time().timeScale;
  j["real_time"] = world_.time().realtimeSinceStartup;
  Json st = Json::object();
  for (auto& [k, v] : store().writtenKeys()) {
    if (auto* i = std::get_if<int32_t>(&v))
      st[k] = *i;
    else
      st[k] = std::get<std::string>(v);
  }
  j["store"] = st;
  for (auto& [name, provider] : sectionTable()) {
    Json v = provider(world_);
    if (!v.is_null()) j[name] = v;
  }
  Json ui = Json::array();
  Json tags = Json::object();
  world_.forEachObject([&](GameObject* go) {
    if (go->isDestroyed() || !go->activeInHierarchy()) return;
    if (go->tag != "Untagged") tags[go->tag] = tags.value(go->tag, 0) + 1;
    bool isUi = go->getComponent<Graphic>() || go->getComponent<Selectable>();
    if (!isUi) return;
    Json e;
    e["name"] = go->name;
    e["path"] = go->path();
    e["text"] = uiTextOf(go);
    Selectable* sel = go->getComponent<Selectable>();
    e["interactable"] = sel ? sel->isInteractable() : false;
    ui.push_back(e);
  });
  j["ui"] = ui;
  j["tags"] = tags;
  snapshots_.push_back(j);
  return j;
}

Json Automation::dump() const {
  Json out;
  out["snapshots"] = snapshots_;
  auto self = const_cast<Automation*>(this);
  Json fin = self->snapshot("final");
  self->snapshots_.pop_back();
  out["final"] = fin;
  return out;
}

}  // namespace ws
