/*
 * Turns device calls, which may come at any moment, into a state that game code can read for a
 * whole frame. Most feeding methods append to queue_ or pendingAxes_; beginFrame() moves these
 * into the touches, buttons, axes, text and keys that the getters read, and endFrame() drops the
 * button edges. Readers therefore belong between those two calls. setAxis() is the exception, as
 * its value is visible at once.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/World.h"

namespace ws {

void Input::touchDown(int f, Vec2 p) { queue_.push_back({Event::Down, f, p}); }
void Input::touchMove(int f, Vec2 p) { queue_.push_back({Event::Move, f, p}); }
void Input::touchUp(int f, Vec2 p) { queue_.push_back({Event::Up, f, p}); }
void Input::setButton(const std::string& n, bool d) { queue_.push_back({Event::Button, 0, {}, n, d}); }
void Input::pressButton(const std::string& n) {
  setButton(n, true);
  setButton(n, false);
}
void Input::setAxis(const std::string& n, float v) { heldAxes_[n] = v; }
void Input::addAxisDelta(const std::string& n, float d) { pendingAxes_[n] += d; }
void Input::textInput(const std::string& s) { queue_.push_back({Event::Text, 0, {}, s}); }
void Input::keyEvent(const std::string& k) { queue_.push_back({Event::Key, 0, {}, k}); }

bool Input::getButton(const std::string& n) const {
  auto it = buttons_.find(n);
  return it != buttons_.end() && (it->second.held || it->second.down);
}
bool Input::getButtonDown(const std::string& n) const {
  auto it = buttons_.find(n);
  return it != buttons_.end() && it->second.down;
}
bool Input::getButtonUp(const std::string& n) const {
  auto it = buttons_.find(n);
  return it != buttons_.end() && it->second.up;
}
// Adds the held value and this frame's motion: a stick at 0.5 with deltas of 0.2 and 0.1 reads
// 0.8. An unknown name reads 0.
float Input::getAxis(const std::string& n) const {
  float v = 0;
  if (auto it = heldAxes_.find(n); it != heldAxes_.end()) v += it->second;
  if (auto it = frameAxes_.find(n); it != frameAxes_.end()) v += it->second;
  return v;
}
bool Input::keyThisFrame(const std::string& k) const { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

void Input::beginFrame() {
  // Touches that ended last frame are gone; the rest start this frame stationary.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                 touches_.end());
  for (auto& t : touches_) t.phase = TouchPhase::Stationary, t.deltaPosition = Vec2(0);
  frameAxes_ = std::move(pendingAxes_);
  // A moved-from map has unspecified contents, so it is cleared before new deltas are added.
  pendingAxes_.clear();
  text_.clear();
  keys_.clear();

  // Apply queued events, but a touch or button changes state at most once a frame: a later
  // change of the same one waits (with everything after it for that touch or button), so a
  // quick tap is still seen going down and then up.
  std::vector<std::string> changed, blocked;
  std::deque<Event> rest;
  // The prefixes keep a button named "1" apart from finger 1. Text and keys get an empty key,
  // which never waits.
  auto keyOf = [](const Event& e) {
    return e.kind == Event::Button                           ? "b:" + e.name
           : (e.kind == Event::Text || e.kind == Event::Key) ? std::string()
                                                             : "t:" + std::to_string(e.finger);
  };
  auto contains = [](const std::vector<std::string>& v, const std::string& k) {
    return std::find(v.begin(), v.end(), k) != v.end();
  };
  for (Event& e : queue_) {
    std::string key = keyOf(e);
    bool isChange = e.kind == Event::Down || e.kind == Event::Up || e.kind == Event::Button;
    // With Down, Move, Up, Down queued for one finger, the first two apply now, Up next frame and
    // the second Down the frame after.
    if (!key.empty() && (contains(blocked, key) || (isChange && contains(changed, key)))) {
      blocked.push_back(key);
      rest.push_back(std::move(e));
      continue;
    }
    if (isChange) changed.push_back(key);
    auto t = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& x) { return x.fingerId == e.finger; });
    switch (e.kind) {
      case Event::Down:
        // A second Down for a finger still tracked is ignored.
        if (t == touches_.end()) touches_.push_back({e.finger, e.pos, Vec2(0), TouchPhase::Began});
        break;
      case Event::Move:
        if (t != touches_.end()) {
          t->deltaPosition += e.pos - t->position;
          t->position = e.pos;
          // A touch that began this frame stays Began even if it also moved, so readers do not
          // miss its start.
          if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        }
        break;
      case Event::Up:
        if (t != touches_.end()) {
          t->deltaPosition += e.pos - t->position;
          t->position = e.pos;
          t->phase = TouchPhase::Ended;
        }
        break;
      case Event::Button: {
        auto& b = buttons_[e.name];
        // Edges need a real change: a repeated press while held raises no second down.
        if (e.down && !b.held) b.down = true;
        if (!e.down && b.held) b.up = true;
        b.held = e.down;
        break;
      }
      case Event::Text:
        text_ += e.name;
        break;
      case Event::Key:
        keys_.push_back(e.name);
        break;
    }
  }
  // Events held back stay ahead of newer ones, which are appended behind them.
  queue_ = std::move(rest);
}

void Input::endFrame() {
  for (auto& [n, b] : buttons_) b.down = b.up = false;
}

Input& World::input() { return need<Input>("input"); }

}  // namespace ws
