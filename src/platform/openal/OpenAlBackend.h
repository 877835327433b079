#pragma once
// Sound through OpenAL Soft: one buffer per clip (cached), one source per playing voice.
// With no sound device the backend stays silent and the model keeps its timing.
#include <memory>
#include <string>

#include "platform/audio/Audio.h"

namespace ws {

class World;

class OpenAlBackend : public AudioBackend {
 public:
  OpenAlBackend();
  ~OpenAlBackend() override;
  // Whether a device opened; when not, every call does nothing.
  bool ok() const;
  std::string deviceName() const;

  void startVoice(uint64_t voice, const AudioClip& clip, bool loop, float volume, float pitch) override;
  void stopVoice(uint64_t voice) override;
  void setVoiceParams(uint64_t voice, float volume, float pitch) override;
  void setPaused(bool paused) override;
  void pauseVoice(uint64_t voice, bool paused) override;
  void update() override;
  // Sources playing right now (tests).
  int activeSources() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Installs an OpenAL backend into the world's audio when a device opens; false when not.
bool installOpenAlAudio(World& w);

// Decodes a sound file (.wav, .ogg, .flac, ...) with libsndfile; the clip is named after the
// file without its extension. nullptr (logged) when the file cannot be read.
AudioClipRef loadAudioClip(const std::string& path);

}  // namespace ws
