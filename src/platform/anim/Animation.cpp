/*
 * Samples keyed tracks onto transforms and lets a state machine of bool parameters choose which
 * clip runs. An Animator starts a state's clip by name on the ClipPlayer of the same object; the
 * player then moves the clip's time, writes the pose and sends the clip's events as messages. Both
 * add themselves to the world's AnimationSystem when enabled and leave it when disabled. Each
 * frame the system advances animators before players, with scaled or real time as the component
 * asks.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/core/World.h"

namespace ws {

// Outside the keyed range the nearest end key holds, and a track without keys gives zero. The
// search takes the first key at or after t, so keys must be stored in ascending time.
Vec3 AnimTrack::sample(float t) const {
  if (keys.empty()) return Vec3(0);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const AnimKey& a = keys[i - 1];
      const AnimKey& b = keys[i];
      // With keys at 1 and 3, t = 1.5 gives u = 0.25, which the easing below turns into about
      // 0.156. Two keys at one time would divide by zero, so the later key is taken whole.
      float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
      // Smooth in and out between keys, as hand-keyed motion usually is.
      u = u * u * (3 - 2 * u);
      return a.value + (b.value - a.value) * u;
    }
  return keys.back().value;
}

// ---------------------------------------------------------------- ClipPlayer

void ClipPlayer::addClip(AnimClipRef clip, const std::string& name) {
  if (!clip) return;
  // Read the clip's own name before the pointer is moved away on the next line. Adding under a
  // name already in use swaps the clip but keeps that entry's speed, time and playing flag.
  std::string n = name.empty() ? clip->name : name;
  states_[n].clip = std::move(clip);
  if (defaultClip.empty()) defaultClip = n;
}

// An unknown name returns before anything is stopped, so the running clip goes on.
bool ClipPlayer::play(const std::string& name) {
  auto it = states_.find(name);
  if (it == states_.end()) return false;
  for (auto& [n, s] : states_)
    if (n != name) s.playing = false;
  if (!it->second.playing) {
    it->second.playing = true;
    it->second.time = 0;
    // Pose the object at time 0 now rather than at the next advance.
    apply(it->second);
  }
  return true;
}

// play() leaves a running clip alone, so stop() must clear its playing flag first to make it
// restart.
void ClipPlayer::rewindAndPlay(const std::string& name) {
  stop(name);
  play(name);
}

bool ClipPlayer::isPlaying(const std::string& name) const {
  auto it = states_.find(name);
  return it != states_.end() && it->second.playing;
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& p) { return p.second.playing; });
}

// Time goes back to 0 but no pose is applied: the object stays as the clip left it.
void ClipPlayer::stop() {
  for (auto& [n, s] : states_) s.playing = false, s.time = 0;
}

void ClipPlayer::stop(const std::string& name) {
  if (auto* s = state(name)) s->playing = false, s->time = 0;
}

float ClipPlayer::length(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? 0.0f : it->second.length();
}

ClipPlayer::State* ClipPlayer::state(const std::string& name) {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

void ClipPlayer::setSpeed(const std::string& name, float speed) {
  if (auto* s = state(name)) s->speed = speed;
}

std::string ClipPlayer::currentClip() const {
  for (auto& [n, s] : states_)
    if (s.playing) return n;
  return {};
}

void ClipPlayer::onDisable() { world().animation().remove(this); }

// Disabling does not stop a clip, so one that was playing goes on from its old time, unless
// playAutomatically starts a different default clip here.
void ClipPlayer::onEnable() {
  world().animation().add(this);
  if (playAutomatically && !defaultClip.empty()) play(defaultClip);
}

void ClipPlayer::apply(const State& s) {
  if (!s.clip) return;
  for (const AnimTrack& tr : s.clip->tracks) {
    // A path that finds no child skips just that track; the others still apply.
    Transform* t = tr.path.empty() ? &transform() : transform().find(tr.path);
    if (!t) continue;
    Vec3 v = tr.sample(s.time);
    switch (tr.property) {
      case AnimTrack::Property::Position:
        t->localPosition = v;
        break;
      case AnimTrack::Property::Rotation:
        // The three angles are interpolated one by one before conversion, so keys of 0 and 360
        // degrees make a full turn.
        t->localRotation = math::euler(v);
        break;
      case AnimTrack::Property::Scale:
        t->localScale = v;
        break;
    }
  }
}

void ClipPlayer::advance(float dt) {
  // A message handler below may destroy this object; the handle then tests false and the loop
  // stops before touching it again.
  Handle<ClipPlayer> self(this);
  for (auto& [name, s] : states_) {
    if (!s.playing || !s.clip) continue;
    float before = s.time;
    s.time += dt * s.speed;
    float len = s.clip->length;
    // Operations are collected first and sent once time and pose are up to date, so handlers see
    // the new state. An event belongs to the step that passes or reaches it: going from 0.9 to 1.1
    // fires one at 1.0.
    std::vector<std::string> fire;
    for (const AnimEvent& e : s.clip->events)
      if (e.time > before && e.time <= s.time) fire.push_back(e.operation);
    if (s.time >= len) {
      if (s.clip->loop && len > 0) {
        // Keeps the overshoot so loops do not drift: length 2 and time 2.1 continue at 0.1. The
        // length test above keeps a zero length out of fmod.
        s.time = std::fmod(s.time, len);
      } else {
        s.time = len;
        // The last pose must be written here, since clearing the flag makes the apply below skip
        // it.
        apply(s);
        s.playing = false;
      }
    }
    if (s.playing) apply(s);
    for (auto& op : fire) {
      if (!self) return;
      gameObject()->sendMessage(op);
    }
    break;  // one clip plays at a time
  }
}

// ---------------------------------------------------------------- Animator

bool Animator::getBool(const std::string& n) const {
  auto it = params_.find(n);
  return it != params_.end() && it->second;
}

ClipPlayer* Animator::player() { return gameObject()->getComponent<ClipPlayer>(); }

// The state changes even if no StateDef has this name or its clip is empty; the player then
// carries on with what it was playing.
void Animator::play(const std::string& st) {
  current_ = st;
  stateTime_ = 0;
  for (auto& s : states)
    if (s.name == st)
      if (ClipPlayer* p = player(); p && !s.clip.empty()) p->rewindAndPlay(s.clip);
}

bool Animator::isInState(const std::string& name, int) const { return current_ == name || ("Base Layer." + current_) == name; }

// Not wrapped for loops: 5 seconds in a state with a clip of length 2 gives 2.5. It counts the
// animator's time, not the player's, so a clip's speed has no effect.
float Animator::normalizedTime() const {
  auto* self = const_cast<Animator*>(this);
  ClipPlayer* p = self->player();
  for (auto& s : states)
    if (s.name == current_ && p) {
      float len = p->length(s.clip);
      return len > 0 ? stateTime_ / len : 0.0f;
    }
  return 0.0f;
}

void Animator::onDisable() { world().animation().remove(this); }

void Animator::onEnable() {
  world().animation().add(this);
  if (current_.empty() && !entryState.empty()) play(entryState);
}

// At most one transition is taken per call, the first match in list order. A parameter never set
// reads as false and so satisfies a transition whose value is false.
void Animator::advance(float dt) {
  stateTime_ += dt;
  for (auto& t : transitions) {
    if (!t.from.empty() && t.from != current_) continue;
    // Without this, an any-state transition would restart its own target every frame while its
    // parameter holds.
    if (t.to == current_) continue;
    if (getBool(t.parameter) == t.value) {
      play(t.to);
      break;
    }
  }
}

// ---------------------------------------------------------------- system

void AnimationSystem::remove(Component* c) {
  std::erase_if(live_, [c](const Handle<Component>& h) { return !h || h.get() == c; });
}

void AnimationSystem::advance(float scaledDt, float realDt) {
  // Animators first, so a state change plays its clip this frame.
  auto live = live_;
  // The loops walk a copy because messages and state changes can enable or disable components,
  // which edits live_.
  for (auto& h : live)
    if (auto* a = dynamic_cast<Animator*>(h.get())) a->advance(a->useRealTime ? realDt : scaledDt);
  for (auto& h : live)
    if (auto* p = dynamic_cast<ClipPlayer*>(h.get())) p->advance(p->useRealTime ? realDt : scaledDt);
  std::erase_if(live_, [](const Handle<Component>& h) { return !h; });
}

AnimationSystem& World::animation() { return need<AnimationSystem>("animation"); }

}  // namespace ws
