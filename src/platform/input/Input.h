#pragma once
// The input model: raw touches (the mouse is finger 0 on desktop), named buttons and axes.
// Devices and the automation interface feed it; game code reads it. Touch positions are in
// screen pixels with the origin at the bottom left.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/core/Math.h"

namespace ws {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

class Input : public Facility {
 public:
  // Feeding (device or injection). Events are queued and applied at the start of a frame.
  void touchDown(int finger, Vec2 pos);
  void touchMove(int finger, Vec2 pos);
  void touchUp(int finger, Vec2 pos);
  void setButton(const std::string& name, bool down);
  // Down for one frame, up the next.
  void pressButton(const std::string& name);
  void setAxis(const std::string& name, float value);       // held value (sticks, trackpads)
  void addAxisDelta(const std::string& name, float delta);  // this frame only (mouse motion)
  void textInput(const std::string& utf8);
  void keyEvent(const std::string& key);  // "Backspace", "Return", "Escape", ...

  // Reading.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& getTouch(int i) const { return touches_.at(i); }
  bool getButton(const std::string& name) const;
  bool getButtonDown(const std::string& name) const;
  bool getButtonUp(const std::string& name) const;
  float getAxis(const std::string& name) const;
  const std::string& textThisFrame() const { return text_; }
  const std::vector<std::string>& keysThisFrame() const { return keys_; }
  bool keyThisFrame(const std::string& key) const;

  void beginFrame();
  void endFrame();
  void afterTime(const Time&) override { beginFrame(); }
  void afterDestroy(const Time&) override { endFrame(); }

 private:
  struct Event {
    enum Kind { Down, Move, Up, Button, Text, Key } kind;
    int finger = 0;
    Vec2 pos{0};
    std::string name;
    bool down = false;
  };
  struct ButtonState {
    bool held = false, down = false, up = false;
  };
  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::map<std::string, ButtonState> buttons_;
  std::map<std::string, float> heldAxes_;
  std::map<std::string, float> frameAxes_, pendingAxes_;
  std::string text_;
  std::vector<std::string> keys_;
};

}  // namespace ws
