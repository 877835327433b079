/*
 * Gathers the game's sound clips, spoken numbers and images once, hands them to the audio and
 * sprite registries on request, and makes the shared sky materials. build() turns a pack, or the
 * generators' output, into a Cache of shared clips and images. prefetchAssets() may start that
 * work on a thread; registerAssets() takes its result, or builds on the spot when nothing was
 * started, and then registers from the cache. One mutex guards both the cache and the pending
 * result. Prefetching is optional and helps only when it comes before the first registration.
 */
#include "content/Assets.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "content/ContentPack.h"
#include "content/Effects.h"
#include "content/Props.h"
#include "content/Skin.h"
#include "content/Sounds.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/render/Sprites.h"

namespace ws::content {

namespace {

// Clips and images are held by shared pointer, so a repeated registration hands over the same
// objects instead of building new ones.
struct Cache {
  std::vector<AudioClipRef> sounds;
  std::vector<AudioClipRef> voices;
  std::vector<std::pair<ImagePtr, int>> images;  // image and its slice border
};

AudioClipRef toClip(SoundData&& s) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(s.name);
  c->sampleRate = s.sampleRate;
  c->channels = 1;
  c->samples = std::move(s.samples);
  return c;
}

// The setting wins. Otherwise the folder is found from the running executable, so the working
// directory does not matter; where that link cannot be read, the path is relative to the working
// directory after all.
std::filesystem::path voiceDir() {
  std::string set = settings().get("content.voice_dir");
  if (!set.empty()) return set;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets/voice";
  return exe.parent_path() / "assets" / "voice";
}

// Levels without a readable file are skipped, so a position in the result is not a level number:
// with level_2.wav missing, index 1 holds "level_3". The clip's name is what identifies it.
std::vector<AudioClipRef> loadVoices(const std::filesystem::path& voices) {
  std::vector<AudioClipRef> out;
  const auto& dir = voices;
  for (int level = 0; level < 20; ++level) {
    const std::string name = voiceClipName(level);
    WavData w = readWav((dir / (name + ".wav")).string());
    if (w.samples.empty()) continue;
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = w.sampleRate;
    c->samples = std::move(w.samples);
    out.push_back(std::move(c));
  }
  if (out.size() < 20) spdlog::warn("spoken level numbers: {} of 20 found in {}", out.size(), dir.string());
  return out;
}

std::filesystem::path packPath() {
  std::string set = settings().get("content.pack");
  if (!set.empty()) return set;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets/content.pack";
  return exe.parent_path() / "assets" / "content.pack";
}

// The paths are read from the settings by the caller: this may run on another thread.
Cache build(const std::filesystem::path& packFile, const std::filesystem::path& voices) {
  Cache c;
  c.voices = loadVoices(voices);
  // The build makes the pack; without a usable one the generators run here, as they would
  // have made it.
  std::string why;
  std::optional<ContentPack> pack = readContentPack(packFile.string(), &why);
  if (!pack) {
    spdlog::warn("content: {}; generating the sounds and images now (a slower start)", why);
    pack = makeContentPack();
  }
  // A pack may leave its sounds to others: WAV files beside it ("content.sound_dir"), or the
  // web page, which decodes them from Ogg while the game starts and adds them as it goes
  // ("content.sounds_later"). Any other missing sound is generated.
  const std::filesystem::path soundDir = settings().get("content.sound_dir");
  const bool later = settings().getBool("content.sounds_later", false);
  for (SoundData& s : pack->sounds) {
    // Samples inside the pack win over files beside it.
    if (!s.samples.empty()) continue;
    WavData w = soundDir.empty() ? WavData{} : readWav((soundDir / (s.name + ".wav")).string());
    // The entry stays in the list without samples, so it is still registered under its name as an
    // empty clip.
    if ((w.samples.empty() || w.sampleRate <= 0) && later) continue;
    if (w.samples.empty() || w.sampleRate <= 0) {
      spdlog::warn("content: no samples for the sound {}; generating it", s.name);
      // Replaces the whole entry, sample rate included, while the branch below keeps the pack's
      // name and swaps in just samples and rate.
      s = makeSound(s.name);
    } else {
      s.samples = std::move(w.samples);
      s.sampleRate = w.sampleRate;
    }
  }
  for (SoundData& s : pack->sounds) c.sounds.push_back(toClip(std::move(s)));
  for (auto& [img, border] : pack->images) c.images.emplace_back(std::make_shared<const ImageData>(std::move(img)), border);
  return c;
}

// Little-endian: the bytes 44 AC 00 00 (hex) give 68 + 44032 = 44100. The top byte is widened
// before the shift, as a value of 128 or more shifted by 24 would not fit a signed int.
uint32_t u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

std::string voiceClipName(int level) { return "level_" + std::to_string(level + 1); }

WavData readWav(const std::string& path) {
  WavData out;
  std::ifstream f(path, std::ios::binary);
  if (!f) return out;
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return out;
  int format = 0, channels = 0, bits = 0, rate = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  // Walks the chunks, each an 8-byte header (name, size) and a body, noting format and samples
  // wherever they turn up; unknown chunks are stepped over.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = u32(&b[at + 4]);
    const size_t body = at + 8;
    // Compared with what remains rather than by adding to body, so a huge size cannot wrap around.
    // The loop condition keeps body within the file, so the subtraction cannot wrap either.
    if (size > b.size() - body) {
      // A truncated last chunk: take what is there of the samples, nothing of anything else.
      if (std::memcmp(&b[at], "data", 4) == 0) {
        data = &b[body];
        dataSize = b.size() - body;
      }
      break;
    }
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
      format = u16(&b[body]);
      channels = u16(&b[body + 2]);
      rate = int(u32(&b[body + 4]));
      bits = u16(&b[body + 14]);
      if (format == 0xFFFE && size >= 26) format = u16(&b[body + 24]);  // extensible: the sub-format
    } else if (std::memcmp(&b[at], "data", 4) == 0) {
      data = &b[body];
      dataSize = size;
    }
    // Chunk bodies are padded to an even length: a size of 5 advances by 6.
    at = body + size + (size & 1);
  }
  const bool pcm = format == 1 && (bits == 8 || bits == 16);
  const bool flt = format == 3 && bits == 32;
  // A file without a format chunk leaves zeros here and is refused. Past this line channels and
  // bits are non-zero, so the divisions below are defined.
  if (!data || channels < 1 || rate <= 0 || !(pcm || flt)) return out;
  const size_t frameBytes = size_t(channels) * (bits / 8);
  // An incomplete last frame is dropped: 4003 bytes of 16-bit stereo, 4 bytes a frame, give 1000
  // frames.
  const size_t frames = dataSize / frameBytes;
  out.sampleRate = rate;
  out.samples.resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int ch = 0; ch < channels; ++ch) {
      const uint8_t* p = data + i * frameBytes + size_t(ch) * (bits / 8);
      // 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0; 16-bit ones are
      // signed, so -32768 becomes -1.
      if (bits == 8)
        sum += (float(p[0]) - 128.0f) / 128.0f;
      else if (bits == 16)
        sum += float(int16_t(u16(p))) / 32768.0f;
      else {
        float v;
        std::memcpy(&v, p, 4);
        sum += v;
      }
    }
    out.samples[i] = sum / float(channels);
  }
  return out;
}

namespace {

std::mutex gCacheLock;
std::unique_ptr<Cache> gCache;
// Valid from prefetchAssets() until registerAssets() takes the result, as get() empties it.
std::future<Cache> gPrefetch;

}  // namespace

void prefetchAssets() {
#ifndef __EMSCRIPTEN__  // no threads in the page
  std::lock_guard<std::mutex> guard(gCacheLock);
  // A repeated call, or one after registration, starts nothing.
  if (gCache || gPrefetch.valid()) return;
  gPrefetch = std::async(std::launch::async, build, packPath(), voiceDir());
#endif
}

AssetReport registerAssets() {
  const auto start = std::chrono::steady_clock::now();
  std::lock_guard<std::mutex> guard(gCacheLock);
  // Waits here, with the lock held, if the prefetch is still running.
  if (!gCache) gCache = std::make_unique<Cache>(gPrefetch.valid() ? gPrefetch.get() : build(packPath(), voiceDir()));
  const std::unique_ptr<Cache>& cache = gCache;
  AssetReport r;
  for (auto& s : cache->sounds) AudioClips::add(s);
  for (auto& v : cache->voices) AudioClips::add(v);
  for (auto& [img, border] : cache->images) Sprites::add(img, Vec4(float(border)));
  r.sounds = int(cache->sounds.size());
  r.voices = int(cache->voices.size());
  r.sprites = int(cache->images.size());
  // Counted from before the lock, so waiting for a prefetch is included.
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

const char* skyMaterialName(Look look) {
  switch (look) {
    case Look::Desert:
      return "DesertSky";
    case Look::Snow:
      return "WinterSky";
    default:
      return "JungleSky";
  }
}

Material skyMaterial(Look look) {
  // One material per look for the process, as the sky's "_Rotation" must reach every user.
  static Material made[3];
  // Indexed by the enum value, so a look must lie in 0 to 2; another look needs a larger array.
  // The reference makes the assignment below fill the shared slot.
  Material& m = made[int(look)];
  if (!m) {
    const SkyColors c = skyColors(look);
    m = Material(ShaderKind::Sky, Vec4(c.zenith, 1.0f));
    m.setName(skyMaterialName(look));
    m.setTexture(std::string("SkyClouds_") + lookName(look));
    m.setVector("_HorizonColor", Vec4(c.horizon, 1.0f));
    m.setVector("_GroundColor", Vec4(c.ground, 1.0f));
    // Set on creation alone, so a later request does not reset a rotation already under way.
    m.setFloat("_Rotation", 0.0f);
  }
  return m;
}

Material skyMaterialByName(const std::string& name) {
  for (Look l : {Look::Jungle, Look::Desert, Look::Snow})
    if (name == skyMaterialName(l)) return skyMaterial(l);
  return {};
}

}  // namespace ws::content
