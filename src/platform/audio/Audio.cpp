/*
 * Runs the game's playing sounds as numbered voices on real time, with or without a sound device.
 * A source starts a voice through the audio system and remembers the id of its main one; one-shots
 * are voices it does not remember. advance() then moves positions on, drops ended voices and
 * passes volume and pitch changes to the backend, which mirrors the voice table. Ids start at 1
 * and are not reused, so 0 means no voice and an old id simply finds nothing.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace ws {

// Allocated once and left allocated, so clips can still be looked up while other static objects
// are being destroyed.
static std::map<std::string, AudioClipRef>& clipTable() {
  static auto* t = new std::map<std::string, AudioClipRef>();
  return *t;
}
void AudioClips::add(AudioClipRef c) {
  // A name already in the table gets the new clip; voices playing the old one keep it through
  // their own reference.
  if (c) clipTable()[c->name] = std::move(c);
}
AudioClipRef AudioClips::get(const std::string& n) {
  auto it = clipTable().find(n);
  return it == clipTable().end() ? nullptr : it->second;
}
void AudioClips::clear() { clipTable().clear(); }

// ---- AudioSource ----

void AudioSource::play() {
  AudioSystem& a = world().audio();
  // The old main voice ends even when the checks below then refuse to start a new one.
  if (mainVoice_) a.stopVoice(mainVoice_);
  mainVoice_ = 0;
  paused_ = false;
  if (!clip || !isActiveAndEnabled()) return;
  mainVoice_ = a.startVoice(this, clip, loop, mute ? 0.0f : volume, pitch);
  // Recorded so that advance() does not take the starting values for a change.
  lastVolume_ = volume, lastPitch_ = pitch;
}

void AudioSource::playOneShot(const AudioClipRef& c, float scale) {
  if (!c || !isActiveAndEnabled()) return;
  world().audio().startVoice(this, c, false, mute ? 0.0f : volume * scale, pitch);
}

void AudioSource::stop() {
  if (mainVoice_) world().audio().stopVoice(mainVoice_);
  mainVoice_ = 0;
  paused_ = false;
}

void AudioSource::pause() {
  if (paused_ || !mainVoice_) return;
  paused_ = true;
  if (AudioBackend* b = world().audio().backend()) b->pauseVoice(mainVoice_, true);
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioBackend* b = world().audio().backend(); b && mainVoice_) b->pauseVoice(mainVoice_, false);
}

// The id stays set after a clip runs out; its absence from the voice table, where advance() erased
// it, shows the end.
bool AudioSource::isPlaying() const { return mainVoice_ && !paused_ && world().audio().voicePlaying(mainVoice_); }
float AudioSource::time() const { return mainVoice_ ? world().audio().voiceTime(mainVoice_) : 0.0f; }

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}
void AudioSource::onDisable() { world().audio().stopAllOf(this), mainVoice_ = 0; }
void AudioSource::onDestroy() { world().audio().stopAllOf(this), mainVoice_ = 0; }

// ---- AudioSystem ----

void AudioSystem::setChannelGain(AudioChannel c, float gain) {
  // clamp would let a NaN through, so a value that is not finite becomes full volume.
  const float g = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
  if (c == AudioChannel::Music) musicGain_ = g;
  if (c == AudioChannel::Sound) soundGain_ = g;
}

float AudioSystem::channelGain(AudioChannel c) const {
  return c == AudioChannel::Music ? musicGain_ : c == AudioChannel::Sound ? soundGain_ : 1.0f;
}

float AudioSystem::gainFor(const AudioSource* src) const { return masterVolume * (src ? channelGain(src->channel) : 1.0f); }

float AudioSystem::deviceVolume(const AudioSource* src) const {
  if (!src) return 0.0f;
  auto it = voices_.find(src->mainVoice_);
  return it == voices_.end() ? 0.0f : it->second.volume * gainFor(src);
}

uint64_t AudioSystem::startVoice(AudioSource* src, const AudioClipRef& clip, bool loop, float volume, float pitch) {
  uint64_t id = next_++;
  Voice& v = voices_[id] = Voice{Handle<AudioSource>(src), clip, loop, volume, pitch};
  v.sent = volume * gainFor(src);
  started_.push_back(clip->name);
  if (backend_) backend_->startVoice(id, *clip, loop, v.sent, pitch);
  return id;
}

void AudioSystem::stopVoice(uint64_t id) {
  if (voices_.erase(id) && backend_) backend_->stopVoice(id);
}

bool AudioSystem::voicePlaying(uint64_t id) const { return voices_.count(id) > 0; }

float AudioSystem::voiceTime(uint64_t id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? 0.0f : static_cast<float>(it->second.position);
}

void AudioSystem::stopAllOf(AudioSource* src) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.source.get() == src || !it->second.source) {
      if (backend_) backend_->stopVoice(it->first);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

size_t AudioSystem::playingCount() const { return voices_.size(); }

std::vector<std::string> AudioSystem::takeStarted() { return std::exchange(started_, {}); }

void AudioSystem::setPaused(bool p) {
  paused_ = p;
  if (backend_) backend_->setPaused(p);
}

void AudioSystem::advance(float dt) {
  if (paused_) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    AudioSource* s = v.source.get();
    if (!s) {
      if (backend_) backend_->stopVoice(it->first);
      it = voices_.erase(it);
      continue;
    }
    if (s->mainVoice_ == it->first && s->paused_) {
      ++it;
      continue;
    }
    bool changed = false;
    if (s->mainVoice_ == it->first && (s->lastVolume_ != s->volume || s->lastPitch_ != s->pitch)) {
      v.volume = s->mute ? 0.0f : s->volume;
      v.pitch = s->pitch;
      s->lastVolume_ = s->volume, s->lastPitch_ = s->pitch;
      changed = true;
    }
    // The gains live outside the source, so the product is compared with what was last sent; this
    // is how a changed channel gain reaches one-shots too.
    if (const float dv = v.volume * gainFor(s); changed || dv != v.sent) {
      v.sent = dv;
      if (backend_) backend_->setVoiceParams(it->first, dv, v.pitch);
    }
    // Position counts seconds of clip: at pitch 2 a step of 0.5 moves it by 1.0. The floor of 0.01
    // keeps a voice with pitch zero from lasting forever.
    v.position += dt * std::max(0.01f, std::abs(v.pitch));
    float len = v.clip->length();
    if (!v.loop && v.position >= len) {
      if (backend_) backend_->stopVoice(it->first);
      it = voices_.erase(it);
      continue;
    }
    // A 1.0 second loop at 1.2 goes on from 0.2; fmod by a zero length would give NaN.
    if (v.loop && len > 0) v.position = std::fmod(v.position, len);
    ++it;
  }
  if (backend_) backend_->update();
}

AudioSystem& World::audio() { return need<AudioSystem>("audio"); }

}  // namespace ws
