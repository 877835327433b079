/*
 * Runs scripted steps, given as JSON, against a World and records its state as JSON. parse checks
 * the shape of a scenario, then run hands each step to runStep, which finds the handler by the
 * step's key in a process-wide table and turns a returned reason into a one-line error. Handlers
 * read their fields through StepFields, act on the world, and advance it with runFrames or
 * runSeconds at a fixed frame step. Snapshots gather in the Automation object until dump returns
 * them with a final one. Custom steps must be registered before parse sees a scenario that uses
 * them.
 */
#include "app/Automation.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Font.h"
#include "platform/render/UiGeometry.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"

namespace ws {

using Json = nlohmann::json;

// Created on the first call and not freed, so a registration made during static initialisation
// finds the table ready in whatever order the files start, and handlers stay usable while statics
// are torn down.
static std::map<std::string, Automation::StepHandler>& stepTable() {
  static auto* t = new std::map<std::string, Automation::StepHandler>();
  return *t;
}
// A vector, not a map, so providers run in the order they were first registered;
// addSnapshotSection keeps the names unique.
static std::vector<std::pair<std::string, std::function<Json(World&)>>>& sectionTable() {
  static auto* t = new std::vector<std::pair<std::string, std::function<Json(World&)>>>();
  return *t;
}

// The last handler registered under a name wins. The built-in steps are added by the first parse
// or runStep, so they replace a handler of the same name added before that, while one added
// afterwards replaces the built-in.
void Automation::addStep(const std::string& name, StepHandler h) { stepTable()[name] = std::move(h); }
void Automation::addSnapshotSection(const std::string& name, std::function<Json(World&)> p) {
  for (auto& s : sectionTable())
    if (s.first == name) {
      // Replaced in place, so the section keeps its position among the providers.
      s.second = std::move(p);
      return;
    }
  sectionTable().emplace_back(name, std::move(p));
}

// A zero, negative or NaN step fails the test and becomes 1/60. runSeconds and the "drag" step
// divide by this value, so it must stay above zero.
Automation::Automation(World& w, double step) : world_(w), step_(step > 0 ? step : 1.0 / 60.0) {}

// The hook follows each frame, so it also sees the frames run inside steps such as "load" and
// "drag". Zero or a negative count runs nothing.
void Automation::runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    world_.frame(step_);
    if (afterFrame) afterFrame();
  }
}

// Rounds up to whole frames: at a step of 1/60, 0.5 s is 30 frames and 0.51 s (30.6) is 31. The
// 1e-9 taken off first keeps a quotient that lands a hair above a whole number from costing an
// extra frame.
void Automation::runSeconds(double s) {
  // In double first: a long time over a tiny step must not overflow the frame count.
  const double frames = std::ceil(s / step_ - 1e-9);
  // Zero, negative and NaN counts all fail the comparison and run no frames; the cap is applied
  // while the value is still a double, before the cast to int.
  runFrames(frames > 0 ? static_cast<int>(std::min(frames, static_cast<double>(kMaxStepFrames))) : 0);
}

// ---------------------------------------------------------------- checked fields

namespace {

// Gives object() and array() something to refer to when they fail. It has no members or items, so
// a handler must check ok() before it indexes the result.
const Json& nullJson() {
  static const Json* n = new Json();
  return *n;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Prints limits in their short form for messages, so 1e6 reads 1000000 and 0.5 stays 0.5, where
// std::to_string would add trailing zeros.
std::string shortNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

}  // namespace

// Tells presence alone: a field that holds null or the wrong kind still counts, and nothing is
// recorded as an error.
bool StepFields::has(const char* name) const { return step_.is_object() && step_.contains(name); }

// The pointer leads into the step itself, so it is good for as long as the step's JSON is left
// alone. A field written as null is found, and then fails the kind check of its reader.
const Json* StepFields::find(const char* name) {
  if (!step_.is_object()) return nullptr;
  auto it = step_.find(name);
  return it == step_.end() ? nullptr : &*it;
}

// The first failure is kept, since later ones often follow from it. An empty reason becomes
// "failed", because an empty error_ means that nothing went wrong.
void StepFields::fail(const std::string& why) {
  if (error_.empty()) error_ = why.empty() ? "failed" : why;
}

// The required form records the missing field, then lets the overload with a fallback do the rest;
// that one finds no field and returns the empty text. number, whole and flag are built the same
// way.
std::string StepFields::text(const char* name) {
  const Json* v = find(name);
  if (!v) fail("needs " + quoted(name));
  return text(name, {});
}

// After a failure the readers return their fallback without looking further, so a handler can read
// several fields in a row and check ok() once, before it acts.
std::string StepFields::text(const char* name, const std::string& fallback) {
  const Json* v = find(name);
  if (!v || !ok()) return fallback;
  if (!v->is_string()) {
    fail(quoted(name) + " must be a text");
    return fallback;
  }
  return v->get<std::string>();
}

// On failure the result is min, a value inside the range, but it means nothing until ok() has been
// checked.
double StepFields::number(const char* name, double min, double max) {
  if (!find(name)) fail("needs " + quoted(name) + ": a number from " + shortNumber(min) + " to " + shortNumber(max));
  return number(name, min, max, min);
}

double StepFields::number(const char* name, double min, double max, double fallback) {
  const Json* v = find(name);
  if (!v || !ok()) return fallback;
  return numberOf(*v, quoted(name), min, max);
}

// Both bounds are allowed. The range test is negated as a whole so that NaN, which fails both
// comparisons, is refused too.
double StepFields::numberOf(const Json& v, const std::string& label, double min, double max) {
  if (!ok()) return min;
  if (!v.is_number() || !(v.get<double>() >= min && v.get<double>() <= max)) {
    fail(label + " must be a number from " + shortNumber(min) + " to " + shortNumber(max));
    return min;
  }
  return v.get<double>();
}

int64_t StepFields::whole(const char* name, int64_t min, int64_t max) {
  if (!find(name)) fail("needs " + quoted(name) + ": a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return whole(name, min, max, min);
}

int64_t StepFields::whole(const char* name, int64_t min, int64_t max, int64_t fallback) {
  const Json* v = find(name);
  if (!v || !ok()) return fallback;
  return wholeOf(*v, quoted(name), min, max);
}

// Takes integers and floats without a fraction, both bounds included; max must not be negative, as
// the unsigned branch converts it to uint64_t.
int64_t StepFields::wholeOf(const Json& v, const std::string& label, int64_t min, int64_t max) {
  if (!ok()) return min;
  bool inRange = false;
  int64_t out = min;
  // The parser stores non-negative integers as unsigned, so they are compared as unsigned.
  // 18446744073709551615 would turn into -1 as an int64_t and pass a range that starts below zero;
  // here it exceeds max and is refused.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    inRange = u <= static_cast<uint64_t>(max) && (min <= 0 || u >= static_cast<uint64_t>(min));
    out = static_cast<int64_t>(u);
  } else if (v.is_number_integer()) {
    out = v.get<int64_t>();
    inRange = out >= min && out <= max;
  } else if (v.is_number_float()) {
    // 3.0 is a whole number; 2.5, 1e300 and the like are not.
    const double d = v.get<double>();
    // The range is tested before the cast, because converting a double that int64_t cannot hold is
    // undefined.
    inRange = std::floor(d) == d && d >= static_cast<double>(min) && d <= static_cast<double>(max);
    if (inRange) out = static_cast<int64_t>(d);
  }
  if (!inRange) {
    fail(label + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return min;
  }
  return out;
}

bool StepFields::flag(const char* name) {
  if (!find(name)) fail("needs " + quoted(name) + ": true or false");
  return flag(name, false);
}

bool StepFields::flag(const char* name, bool fallback) {
  const Json* v = find(name);
  if (!v || !ok()) return fallback;
  if (!v->is_boolean()) {
    fail(quoted(name) + " must be true or false");
    return fallback;
  }
  return v->get<bool>();
}

// The result refers into the step, not to a copy. After an earlier failure it is the shared null,
// and the first error stands.
const Json& StepFields::object(const char* name) {
  const Json* v = find(name);
  if (!ok()) return nullJson();
  if (!v || !v->is_object()) {
    fail(quoted(name) + " needs an object");
    return nullJson();
  }
  return *v;
}

// A negative size accepts any length. "drag" asks for exactly 2, which is what lets it index items
// 0 and 1 afterwards.
const Json& StepFields::array(const char* name, int size) {
  const Json* v = find(name);
  if (!ok()) return nullJson();
  if (!v || !v->is_array() || (size >= 0 && v->size() != static_cast<size_t>(size))) {
    fail(quoted(name) + (size >= 0 ? " needs an array of " + std::to_string(size) + " items" : " needs an array"));
    return nullJson();
  }
  return *v;
}

// ---------------------------------------------------------------- built-in steps

static std::string need(bool ok, const std::string& why) { return ok ? std::string() : why; }

// The first walk collects both kinds of match, so a full path beats a bare name wherever the two
// stand in the walk. Whether the button is interactable is left to the caller, which can then give
// a clearer reason than "not found".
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
    // The tail must start right after a slash. "Panel/Button" (12) in "Canvas/Panel/Button" (19)
    // starts at 7 and has the slash at 6, so it matches; "SidePanel/Button" has an "e" there and
    // does not. The strict size test keeps that index from wrapping below zero.
    if (p.size() > nameOrPath.size() && p.compare(p.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
        p[p.size() - nameOrPath.size() - 1] == '/')
      tail = b;
  });
  return tail;
}

// Numbers of all kinds become double, so an integer beyond 2^53 may lose its last digits. "invoke"
// refuses nulls, arrays and objects before calling this.
static Value toValue(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  return std::monostate{};
}

// Called at the start of parse and runStep, so a step can be run without parsing first. The flag
// makes later calls do nothing, which leaves handlers registered since then in place.
static void registerBuiltins() {
  static bool done = false;
  if (done) return;
  done = true;
  Automation::addStep("set", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const Json& v = f.object("set");
    if (!f.ok()) return "\"set\" needs an object of keys";
    // Checked first, so a bad value leaves every key unwritten.
    for (auto& [k, val] : v.items()) {
      if (val.is_number())
        f.wholeOf(val, "value of \"" + k + "\"", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
      else if (!val.is_string())
        f.fail("value of \"" + k + "\" must be a number or a string");
    }
    if (!f.ok()) return f.error();
    // The second pass uses wholeOf just to convert: the values passed the same limits above, so it
    // cannot fail here. A float such as 3.0 is stored as the integer 3.
    for (auto& [k, val] : v.items()) {
      if (val.is_number())
        store().setInt(
            k, static_cast<int32_t>(f.wholeOf(val, k, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
      else
        store().setString(k, val.get<std::string>());
    }
    return {};
  });
  Automation::addStep("load", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string name = f.text("load");
    if (!f.ok()) return "\"load\" needs a scene name";
    if (!a.world().hasScene(name)) return "no scene named \"" + name + "\"";
    a.world().loadScene(name);
    // A load may stay pending for some frames, so the world is advanced until the scene is active,
    // for at most 600 frames (10 s of game time at 1/60).
    for (int i = 0; i < 600 && (a.world().isLoadPending() || a.world().activeSceneName() != name); ++i) a.runFrames(1);
    return need(a.world().activeSceneName() == name, "scene \"" + name + "\" did not become active");
  });
  Automation::addStep("run", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const double seconds = f.number("run", 0, kMaxStepSeconds);
    if (!f.ok()) return f.error();
    a.runSeconds(seconds);
    return {};
  });
  Automation::addStep("frames", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const int64_t frames = f.whole("frames", 0, kMaxStepFrames);
    if (!f.ok()) return f.error();
    a.runFrames(static_cast<int>(frames));
    return {};
  });
  Automation::addStep("click", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string n = f.text("click");
    if (!f.ok()) return "\"click\" needs a UI object name or path";
    Button* b = findButton(a.world(), n);
    if (!b) return "no active button \"" + n + "\"";
    if (!b->isInteractable()) return "button \"" + n + "\" is not interactable";
    b->click();
    a.runFrames(1);
    return {};
  });
  // Matches a name or a full path, whichever object comes first in the walk; the path tails that
  // "click" accepts do not work here.
  Automation::addStep("slide", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string n = f.text("slide");
    const double to = f.number("to", -1e6, 1e6);
    if (!f.ok()) return f.error();
    Slider* found = nullptr;
    a.world().forEachObject([&](GameObject* go) {
      if (found || go->isDestroyed() || !go->activeInHierarchy()) return;
      if (go->name != n && go->path() != n) return;
      if (Slider* sl = go->getComponent<Slider>(); sl && sl->enabled()) found = sl;
    });
    if (!found) return "no active slider \"" + n + "\"";
    if (!found->isInteractable()) return "slider \"" + n + "\" is not interactable";
    found->setValue(static_cast<float>(to));
    a.runFrames(1);
    return {};
  });
  Automation::addStep("invoke", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string op = f.text("invoke");
    if (!f.ok()) return "\"invoke\" needs \"Class.Operation\"";
    Args args;
    if (f.has("args")) {
      const Json& list = f.array("args");
      if (!f.ok()) return "\"args\" must be an array";
      for (auto& v : list) {
        if (!v.is_number() && !v.is_string() && !v.is_boolean()) return "\"args\" hold numbers, strings or booleans";
        args.push_back(toValue(v));
      }
    }
    std::string err;
    // The arguments were all checked before this call, so a bad one leaves the operation
    // uninvoked. A failed call returns its reason and runs no frame.
    if (!a.world().invokeOperation(op, args, &err)) return err;
    a.runFrames(1);
    return {};
  });
  Automation::addStep("press", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string button = f.text("press");
    if (!f.ok()) return "\"press\" needs a button name";
    a.world().input().pressButton(button);
    a.runFrames(2);
    return {};
  });
  Automation::addStep("hold", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string button = f.text("hold");
    const double seconds = f.number("for", 0, kMaxStepSeconds);
    if (!f.ok()) return f.error();
    a.world().input().setButton(button, true);
    a.runSeconds(seconds);
    // Released after the held frames, then one more frame lets the world run with the button up,
    // so the hold does not reach into the next step.
    a.world().input().setButton(button, false);
    a.runFrames(1);
    return {};
  });
  Automation::addStep("drag", [](Automation& a, const Json& s) -> std::string {
    // Far beyond any screen, small enough for a float.
    constexpr double kMaxPixels = 1e6;
    StepFields f(s);
    const Json& d = f.array("drag", 2);
    if (!f.ok()) return "\"drag\" needs [dx, dy]";
    const double dx = f.numberOf(d[0], "dx", -kMaxPixels, kMaxPixels);
    const double dy = f.numberOf(d[1], "dy", -kMaxPixels, kMaxPixels);
    const double secs = f.number("for", 0, kMaxStepSeconds, 0.5);
    if (!f.ok()) return f.error();
    World& w = a.world();
    // One finger from the middle-right of the screen, where the view is dragged.
    Vec2 start(w.screenWidth * 0.6f, w.screenHeight * 0.5f);
    Vec2 delta(static_cast<float>(dx), static_cast<float>(dy));
    const double steps = std::ceil(secs / a.frameStep());
    // At least one move is made, even when "for" is 0. With the default 0.5 s at 1/60 there are 30
    // moves, so a dx of 300 advances 10 pixels a frame; the frames after touch-down and touch-up
    // make 32 in all.
    int frames = std::max(1, static_cast<int>(std::min(steps, static_cast<double>(kMaxStepFrames))));
    w.input().touchDown(0, start);
    a.runFrames(1);
    for (int i = 1; i <= frames; ++i) {
      // Each point is computed from the start instead of added to the last one, so rounding does
      // not build up and the final move lands where touchUp lifts the finger.
      w.input().touchMove(0, start + delta * (float(i) / frames));
      a.runFrames(1);
    }
    w.input().touchUp(0, start + delta);
    a.runFrames(1);
    return {};
  });
  Automation::addStep("dump", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string label = f.text("dump");
    if (!f.ok()) return "\"dump\" needs a label";
    // The returned copy is not needed: the snapshot is also kept in snapshots_, and
    // Automation::dump hands it out.
    a.snapshot(label);
    return {};
  });
  Automation::addStep("screenshot", [](Automation& a, const Json& s) -> std::string {
    StepFields f(s);
    const std::string file = f.text("screenshot");
    if (!f.ok()) return "\"screenshot\" needs a file name";
    if (!a.screenshot) return "screenshots need the renderer (run without --headless, or with --render)";
    std::string err;
    if (!a.screenshot(file, err)) return err.empty() ? "screenshot failed" : err;
    return {};
  });
}

// Checks that each step is an object with a known key; field values are checked when the step
// runs. An empty array passes. steps is overwritten even when this fails.
bool Automation::parse(const std::string& text, Json& steps, std::string& error) {
  registerBuiltins();
  // With exceptions turned off, broken JSON comes back as a discarded value instead of a throw.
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
    // Other keys, such as "for" or "to", are left to the handler. If two keys name steps, the last
    // in iteration order wins, and these objects iterate sorted: {"click": "A", "run": 1} is a
    // "run". runStep uses the same loop, so both agree.
    for (auto& [k, v] : s.items())
      if (stepTable().count(k)) kind = k;
    if (kind.empty()) {
      error = "step " + std::to_string(i + 1) + ": unknown step " + s.begin().key();
      return false;
    }
  }
  return true;
}

// Stops at the first failing step; what earlier steps did to the world and the store stays.
bool Automation::run(const Json& steps, std::string& error) {
  for (size_t i = 0; i < steps.size(); ++i)
    if (!runStep(steps[i], i, error)) return false;
  return true;
}

// The index counts from zero, while messages count from one. The shape is checked again because a
// caller may pass steps that did not go through parse. error is written on failure alone, so a
// caller that reuses the string must clear it.
bool Automation::runStep(const Json& s, size_t i, std::string& error) {
  registerBuiltins();
  if (!s.is_object()) {
    error = "step " + std::to_string(i + 1) + ": each step is an object like {\"run\": 1}";
    return false;
  }
  std::string kind;
  for (auto& [k, v] : s.items())
    if (stepTable().count(k)) kind = k;
  if (kind.empty()) {
    error = "step " + std::to_string(i + 1) + ": unknown step";
    return false;
  }
  std::string why;
  // Handlers read their fields through StepFields, but a step added later may still
  // throw; that is this step's error, never the end of the game.
  try {
    why = stepTable()[kind](*this, s);
  } catch (const std::exception& e) {
    why = std::string("failed: ") + e.what();
  } catch (...) {
    why = "failed";
  }
  // One line: a reason never carries a line break into the log.
  for (char& c : why)
    if (c == '\n' || c == '\r') c = ' ';
  if (!why.empty()) {
    error = "step " + std::to_string(i + 1) + " (" + kind + "): " + why;
    return false;
  }
  return true;
}

// The screen pixels a text's glyphs cover, laid out as the renderer lays them out (an
// axis-aligned text); null for an empty text.
static Json inkOf(Font& font, const Text& t, const RectTransform& rt) {
  const Mat4 m = t.transform().localToWorldMatrix();
  // The lengths of the matrix's first two columns are the horizontal and vertical scale. The font
  // size follows the vertical one: size 20 at a scale of 1.5 is laid out at 30 pixels.
  const float sx = glm::length(Vec3(m[0])), sy = glm::length(Vec3(m[1]));
  const int px = static_cast<int>(std::lround(t.fontSize * sy));
  if (t.text.empty() || px < 1 || sx <= 0 || sy <= 0) return nullptr;
  const Rect r = rt.rect();
  TextLayout lay = layoutText(font, t.text, textLayoutOptions(t, r, sx, sy, px));
  if (lay.glyphs.empty()) return nullptr;
  const Vec2 origin = Vec2(m * Vec4(r.min, 0, 1));
  // The bounds start inverted, so the first glyph sets both. Glyph offsets are added unscaled,
  // since the layout was already made in pixels.
  Vec2 lo(1e30f), hi(-1e30f);
  for (const PlacedGlyph& g : lay.glyphs) {
    lo = glm::min(lo, origin + g.pos);
    hi = glm::max(hi, origin + g.pos + Vec2(g.glyph.w, g.glyph.h));
  }
  return {lo.x, lo.y, hi.x, hi.y};
}

// Reads the world without advancing it, then both stores and returns the result.
Json Automation::snapshot(const std::string& label) {
  Json j;
  j["label"] = label;
  j["scene"] = world_.activeSceneName();
  Json scenes = Json::array();
  for (Scene* s : world_.loadedScenes()) scenes.push_back(s->name());
  j["scenes"] = scenes;
  j["time_scale"] = world_.time().timeScale;
  j["real_time"] = world_.time().realtimeSinceStartup;
  j["screen"] = {world_.screenWidth, world_.screenHeight};
  Json st = Json::object();
  for (auto& [k, v] : store().writtenKeys()) {
    if (auto* i = std::get_if<int32_t>(&v))
      st[k] = *i;
    else
      st[k] = std::get<std::string>(v);
  }
  j["store"] = st;
  // Sections sit at the top level beside the built-in keys: one named like a key set above
  // replaces it, while "ui" and "tags" are written later and replace a section of that name. A
  // provider that returns null leaves its section out.
  for (auto& [name, provider] : sectionTable()) {
    Json v = provider(world_);
    if (!v.is_null()) j[name] = v;
  }
  Json ui = Json::array();
  Json tags = Json::object();
  // Where each graphic stands in the drawing order, so a check can tell what covers what.
  std::map<const GameObject*, int> drawn;
  {
    int i = 0;
    // Numbers count objects, not graphics, and an object keeps its first place: a list of A, B, A,
    // C gives A 0, B 1, C 2.
    for (Graphic* g : world_.ui().drawList())
      if (!drawn.count(g->gameObject())) drawn[g->gameObject()] = i++;
  }
  // Without a usable font the "ink" key is absent, whereas a text with nothing to draw has it as
  // null.
  Font* font = Font::shared().ok() ? &Font::shared() : nullptr;
  world_.forEachObject([&](GameObject* go) {
    if (go->isDestroyed() || !go->activeInHierarchy()) return;
    // Counted before the UI test below, so tags cover all active objects, not just those listed
    // under "ui".
    if (go->tag != "Untagged") tags[go->tag] = tags.value(go->tag, 0) + 1;
    bool isUi = go->getComponent<Graphic>() || go->getComponent<Selectable>();
    if (!isUi) return;
    Json e;
    e["name"] = go->name;
    e["path"] = go->path();
    e["text"] = uiTextOf(go);
    Selectable* sel = go->getComponent<Selectable>();
    e["interactable"] = sel ? sel->isInteractable() : false;
    if (Toggle* t = go->getComponent<Toggle>()) e["on"] = t->isOn();
    if (Slider* sl = go->getComponent<Slider>()) e["value"] = sl->value();
    if (RectTransform* rt = go->getComponent<RectTransform>()) {
      const Rect r = rt->screenRect();
      e["rect"] = {r.min.x, r.min.y, r.max.x, r.max.y};
      if (Text* t = go->getComponent<Text>(); t && font) e["ink"] = inkOf(*font, *t, *rt);
    }
    if (Graphic* g = go->getComponent<Graphic>()) e["alpha"] = g->effectiveAlpha();
    auto d = drawn.find(go);
    // -1 marks an object that is not in the draw list, such as a Selectable without a Graphic.
    e["draw"] = d == drawn.end() ? -1 : d->second;
    ui.push_back(e);
  });
  j["ui"] = ui;
  j["tags"] = tags;
  snapshots_.push_back(j);
  return j;
}

// The final state is taken through snapshot, which also appends it, so it is popped again:
// "snapshots" holds just the labelled ones, and a second dump does not find an extra entry.
// Casting const away requires that the Automation object itself is not declared const.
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
