#pragma once
// Animation model: clips of keyed transform tracks, a clip player addressed by clip name and
// an animation controller with bool parameters and named states. Both advance with game time
// (or real time when asked) whether or not anything is drawn.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/core/Object.h"

namespace ws {

struct AnimKey {
  float time;
  Vec3 value;
};

struct AnimTrack {
  enum class Property { Position, Rotation /* local Euler degrees */, Scale };
  std::string path;  // child path from the animated object ("" is the object itself)
  Property property = Property::Rotation;
  std::vector<AnimKey> keys;
  Vec3 sample(float t) const;
};

struct AnimEvent {
  float time;
  std::string operation;  // sent to the animated object like a message
};

struct AnimClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
};
using AnimClipRef = std::shared_ptr<const AnimClip>;

// Plays one clip at a time by name.
class ClipPlayer : public Component {
  WS_COMPONENT(ClipPlayer)
 public:
  struct State {
    AnimClipRef clip;
    float speed = 1.0f;
    float time = 0.0f;
    bool playing = false;
    float length() const { return clip ? clip->length : 0.0f; }
  };
  bool useRealTime = false;
  std::string defaultClip;
  bool playAutomatically = false;

  void addClip(AnimClipRef clip, const std::string& name = {});
  bool hasClip(const std::string& name) const { return states_.count(name) > 0; }
  // Starts a clip, stopping the others; a clip already playing is not rewound.
  bool play(const std::string& name);
  bool play() { return play(defaultClip); }
  void rewindAndPlay(const std::string& name);
  bool isPlaying(const std::string& name) const;
  bool isPlaying() const;
  void stop();
  void stop(const std::string& name);
  float length(const std::string& name) const;
  State* state(const std::string& name);
  void setSpeed(const std::string& name, float speed);
  std::string currentClip() const;

  void onEnable() override;
  void onDisable() override;
  void advance(float dt);

 private:
  void apply(const State& s);
  std::map<std::string, State> states_;
};

// A state machine over clips, driven by bool parameters.
class Animator : public Component {
  WS_COMPONENT(Animator)
 public:
  struct StateDef {
    std::string name;
    std::string clip;
  };
  struct Transition {
    std::string from;  // "" means any state
    std::string to;
    std::string parameter;
    bool value = true;
  };
  bool useRealTime = false;
  std::vector<StateDef> states;
  std::vector<Transition> transitions;
  std::string entryState;

  void setBool(const std::string& name, bool v) { params_[name] = v; }
  bool getBool(const std::string& name) const;
  void play(const std::string& state);
  const std::string& currentState() const { return current_; }
  // Compares a state's short name or its "Layer.State" full name.
  bool isInState(const std::string& name, int layer = 0) const;
  float normalizedTime() const;

  void onEnable() override;
  void onDisable() override;
  void advance(float dt);

 private:
  ClipPlayer* player();
  std::map<std::string, bool> params_;
  std::string current_;
  float stateTime_ = 0;
};

// Advances the enabled players and animators; they register themselves while enabled.
class AnimationSystem : public Facility {
 public:
  void advance(float scaledDt, float realDt);
  void afterRoutines(const Time& t) override { advance(t.deltaTime, t.unscaledDeltaTime); }
  void add(Component* c) { live_.emplace_back(c); }
  void remove(Component* c);

 private:
  std::vector<Handle<Component>> live_;
};

}  // namespace ws
