/*
 * Plays clips through OpenAL by mapping the caller's voice ids to sources and the clips to cached
 * buffers. Starting a voice converts its clip on first use, takes a source from a pool and sets it
 * up; stopping it, or update() finding it finished, returns the source to the pool. A pause of the
 * whole backend and a pause of one voice are kept apart, so lifting the first leaves the second in
 * force. Without a context the voice map stays empty, so the voice calls have nothing to act on.
 * Reading sound files into clips is separate and needs no device.
 */
#include "platform/openal/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/core/World.h"

namespace ws {

struct OpenAlBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  struct Buffer {
    ALuint id = 0;
    std::string name;
    size_t samples = 0;
  };
  // Keyed by the clip's address; the name and length guard against a new clip at an old address.
  std::map<const AudioClip*, Buffer> buffers;
  // Each generated source is either in here or in freeSources, not both; the destructor relies on
  // this to delete each one once.
  std::map<uint64_t, ALuint> voices;
  std::vector<ALuint> freeSources;
  std::map<uint64_t, bool> held;  // voices the game paused on their own
  bool paused = false;

  // Returns 0 for a clip that cannot be played, which startVoice takes as "stay silent". A hit
  // costs one map lookup; only a miss converts samples.
  ALuint buffer(const AudioClip& clip) {
    auto it = buffers.find(&clip);
    if (it != buffers.end()) {
      if (it->second.name == clip.name && it->second.samples == clip.samples.size()) return it->second.id;
      releaseBuffer(it->second.id);
      buffers.erase(it);
    }
    // Runs after the stale entry is dropped, so a clip that has become unplayable leaves no old
    // buffer behind. Only mono and stereo have a format below.
    if (clip.samples.empty() || clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) return 0;
    std::vector<int16_t> pcm(clip.samples.size());
    // Clamping first keeps loud samples from wrapping round in 16 bits: 1.5 becomes 1.0 and then
    // 32767, while 0.5 gives 16383.5, rounded to 16384.
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(std::lround(std::clamp(clip.samples[i], -1.0f, 1.0f) * 32767.0f));
    ALuint id = 0;
    alGenBuffers(1, &id);
    // OpenAL copies the data during this call, so pcm may go out of scope afterwards.
    alBufferData(id, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 ALsizei(pcm.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &id);
      return 0;
    }
    buffers[&clip] = Buffer{id, clip.name, clip.samples.size()};
    return id;
  }

  // A buffer still queued on a source cannot go; stop those sources first.
  void releaseBuffer(ALuint id) {
    // Walks all voices because several can share one cached buffer.
    for (auto it = voices.begin(); it != voices.end();) {
      ALint b = 0;
      alGetSourcei(it->second, AL_BUFFER, &b);
      if (ALuint(b) == id) {
        alSourceStop(it->second);
        alSourcei(it->second, AL_BUFFER, 0);
        freeSources.push_back(it->second);
        it = voices.erase(it);
      } else {
        ++it;
      }
    }
    alDeleteBuffers(1, &id);
  }

  ALuint source() {
    // Reused sources keep the looping, gain and pitch of their last voice, so startVoice sets all
    // of them each time.
    if (!freeSources.empty()) {
      ALuint s = freeSources.back();
      freeSources.pop_back();
      return s;
    }
    ALuint s = 0;
    alGenSources(1, &s);
    // OpenAL limits how many sources may exist; past that the new voice is dropped and the others
    // play on.
    if (alGetError() != AL_NO_ERROR) return 0;
    // Sounds are not placed in space: they play at the listener.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    return s;
  }

  // Stops before detaching, since OpenAL refuses to change the buffer of a playing or paused
  // source. The caller must also erase the voice's entry, or two voices could end up sharing this
  // source.
  void recycle(ALuint s) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    freeSources.push_back(s);
  }
};

OpenAlBackend::OpenAlBackend() : impl_(std::make_unique<Impl>()) {
  impl_->device = alcOpenDevice(nullptr);
  if (!impl_->device) {
    spdlog::info("audio: no sound device; playing silently");
    return;
  }
  impl_->context = alcCreateContext(impl_->device, nullptr);
  if (!impl_->context || !alcMakeContextCurrent(impl_->context)) {
    spdlog::warn("audio: the sound device gave no context; playing silently");
    if (impl_->context) alcDestroyContext(impl_->context);
    alcCloseDevice(impl_->device);
    // Both pointers go back to null, as ok() and deviceName() test them.
    impl_->context = nullptr;
    impl_->device = nullptr;
  }
}

OpenAlBackend::~OpenAlBackend() {
  if (!impl_->context) return;
  // Sources go before buffers, because a buffer attached to a source cannot be deleted. The
  // context is released last, as the deletions need it current.
  for (auto& [v, s] : impl_->voices) alDeleteSources(1, &s);
  for (ALuint s : impl_->freeSources) alDeleteSources(1, &s);
  for (auto& [c, b] : impl_->buffers) alDeleteBuffers(1, &b.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
}

bool OpenAlBackend::ok() const { return impl_->context != nullptr; }

std::string OpenAlBackend::deviceName() const {
  if (!impl_->device) return {};
  const ALCchar* n = alcGetString(impl_->device, ALC_DEVICE_SPECIFIER);
  return n ? n : "";
}

void OpenAlBackend::startVoice(uint64_t voice, const AudioClip& clip, bool loop, float volume, float pitch) {
  if (!ok()) return;
  // Gives back the source this id may already hold; overwriting its map entry below would lose it.
  stopVoice(voice);
  // Fetched before the source, so an unplayable clip returns without taking one out of the pool.
  ALuint b = impl_->buffer(clip);
  if (!b) return;
  ALuint s = impl_->source();
  if (!s) return;
  alSourcei(s, AL_BUFFER, ALint(b));
  alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(s, AL_GAIN, std::max(0.0f, volume));
  // OpenAL needs a pitch above zero. The sign is dropped, so -1 plays forwards at normal speed,
  // and 0 becomes 0.01.
  alSourcef(s, AL_PITCH, std::max(0.01f, std::abs(pitch)));
  alSourcePlay(s);
  // A voice started during a global pause waits in the paused state until setPaused(false) plays
  // it.
  if (impl_->paused) alSourcePause(s);
  impl_->voices[voice] = s;
}

void OpenAlBackend::stopVoice(uint64_t voice) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  impl_->recycle(it->second);
  impl_->voices.erase(it);
  impl_->held.erase(voice);
}

void OpenAlBackend::setVoiceParams(uint64_t voice, float volume, float pitch) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  alSourcef(it->second, AL_GAIN, std::max(0.0f, volume));
  alSourcef(it->second, AL_PITCH, std::max(0.01f, std::abs(pitch)));
}

void OpenAlBackend::pauseVoice(uint64_t voice, bool paused) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  if (paused)
    alSourcePause(it->second);
  else if (!impl_->paused)
    alSourcePlay(it->second);
  // Recorded even during a global pause, when releasing a voice makes no sound yet;
  // setPaused(false) reads it to decide which voices resume.
  impl_->held[voice] = paused;
}

void OpenAlBackend::setPaused(bool paused) {
  // Ignoring a repeated value matters: alSourcePlay on a source that is already playing starts it
  // again from the beginning.
  if (!ok() || paused == impl_->paused) return;
  impl_->paused = paused;
  for (auto& [v, s] : impl_->voices) {
    if (paused)
      alSourcePause(s);
    else if (!impl_->held[v])
      alSourcePlay(s);  // resumes where it was; held voices stay held
  }
}

void OpenAlBackend::update() {
  if (!ok() || impl_->paused) return;
  // Sources that ran to their end go back to the pool (the model stops the voice too).
  for (auto it = impl_->voices.begin(); it != impl_->voices.end();) {
    ALint state = 0;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    // Paused sources report AL_PAUSED and looping ones do not end by themselves, so neither is
    // collected here.
    if (state == AL_STOPPED) {
      impl_->recycle(it->second);
      it = impl_->voices.erase(it);
    } else {
      ++it;
    }
  }
}

// Counts map entries, so paused voices are included, and finished ones too until update() removes
// them.
int OpenAlBackend::activeSources() const { return int(impl_->voices.size()); }

bool installOpenAlAudio(World& w) {
  auto b = std::make_unique<OpenAlBackend>();
  // The world's audio is left untouched on failure; the unused backend is destroyed on return.
  if (!b->ok()) return false;
  spdlog::info("audio: {}", b->deviceName());
  w.audio().setBackend(std::move(b));
  return true;
}

AudioClipRef loadAudioClip(const std::string& path) {
  // Zeroed because libsndfile expects an empty format field when it opens a file for reading.
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) {
    // With no handle to ask, the null argument fetches the error of the failed open.
    spdlog::warn("audio: cannot read {}: {}", path, sf_strerror(nullptr));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::filesystem::path(path).stem().string();
  clip->sampleRate = info.samplerate;
  clip->channels = info.channels;
  clip->samples.resize(size_t(info.frames) * info.channels);
  sf_count_t got = sf_readf_float(f, clip->samples.data(), info.frames);
  // Trims to what was really decoded: with 1000 stereo frames announced and 900 read, 2000 values
  // shrink to 1800. A negative count gives an empty clip.
  clip->samples.resize(size_t(std::max<sf_count_t>(got, 0)) * info.channels);
  sf_close(f);
  return clip;
}

}  // namespace ws
