#pragma once
// The audio model: clips and sources. Playing state advances with real time even with no
// device; a device backend (OpenAL on desktop) mirrors the voices when present.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/core/Object.h"

namespace ws {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved
  float length() const { return sampleRate > 0 && channels > 0 ? float(samples.size()) / float(sampleRate * channels) : 0.0f; }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// Name -> clip, filled by content at start-up.
class AudioClips {
 public:
  static void add(AudioClipRef clip);
  static AudioClipRef get(const std::string& name);
  static void clear();
};

class AudioSource;

// Which of the player's volume choices a source follows: music, sounds (the default), or
// none (a source whose volume the game sets itself, such as the settings panel's own).
enum class AudioChannel { Sound, Music, Direct };

// What a sound device does with the model's voices.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void startVoice(uint64_t voice, const AudioClip& clip, bool loop, float volume, float pitch) = 0;
  virtual void stopVoice(uint64_t voice) = 0;
  virtual void setVoiceParams(uint64_t voice, float volume, float pitch) = 0;
  virtual void setPaused(bool paused) = 0;
  // One voice held where it is (a source paused by the game), or let go on.
  virtual void pauseVoice(uint64_t voice, bool paused) {}
  virtual void update() {}
};

class AudioSource : public Component {
  WS_COMPONENT(AudioSource)
 public:
  AudioClipRef clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  AudioChannel channel = AudioChannel::Sound;

  void play();
  void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;
  float time() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  uint64_t mainVoice_ = 0;
  bool paused_ = false;
  float lastVolume_ = -1, lastPitch_ = -1;
};

class AudioSystem : public Facility {
 public:
  void setBackend(std::unique_ptr<AudioBackend> b) { backend_ = std::move(b); }
  AudioBackend* backend() const { return backend_.get(); }
  // Global pause (the window lost focus).
  void setPaused(bool p);
  bool paused() const { return paused_; }
  float masterVolume = 1.0f;
  // The player's music and sound volumes (0..1), applied to every voice of that channel.
  void setChannelGain(AudioChannel c, float gain);
  float channelGain(AudioChannel c) const;
  // What the device is told for a source's main voice: its volume times the gains.
  float deviceVolume(const AudioSource* src) const;

  uint64_t startVoice(AudioSource* src, const AudioClipRef& clip, bool loop, float volume, float pitch);
  void stopVoice(uint64_t id);
  bool voicePlaying(uint64_t id) const;
  float voiceTime(uint64_t id) const;
  void stopAllOf(AudioSource* src);
  size_t playingCount() const;
  // Names of clips started since the last call (tests listen with this).
  std::vector<std::string> takeStarted();
  void advance(float realDt);
  // Real time, stopped while the application is paused.
  void afterLateUpdate(const Time& t) override { advance(t.paused ? 0.0f : t.unscaledDeltaTime); }

 private:
  struct Voice {
    Handle<AudioSource> source;
    AudioClipRef clip;
    bool loop;
    float volume, pitch;
    double position = 0;
    float sent = -1;  // device volume last given to the backend
  };
  std::map<uint64_t, Voice> voices_;
  uint64_t next_ = 1;
  bool paused_ = false;
  float musicGain_ = 1.0f, soundGain_ = 1.0f;
  float gainFor(const AudioSource* src) const;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<std::string> started_;
};

}  // namespace ws
