#pragma once
// Synthesised sounds: mono float PCM in [-1, 1] at 44100 Hz.
//
// Names (see soundNames()):
//   shots      "shot_pistol", "shot_magnum", "shot_pdr", "shot_carbine", "shot_qk",
//              "shot_shotgun", "shot_cq", "shot_sniper", "shot_heavy"
//   gun        "reload_pistol", "reload_rifle", "reload_shotgun", "reload_sniper",
//              "reload_heavy", "ready_pistol", "ready_rifle", "ready_shotgun",
//              "ready_bolt", "empty_click", "shell_drop"
//   animals    "duck_quack", "eagle_cry", "deer_call", "bear_roar"
//   interface  "star_pop", "coin_shower", "victory", "game_over", "button_click"
//   loops      "music_menu", "music_level", "ambience_jungle", "ambience_desert",
//              "ambience_snow" (loop = true; the last sample runs on into the first)
// gunCatalogue() in Guns.h names each gun's shot, reload and ready sounds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ws::content {

inline constexpr int kSampleRate = 44100;

struct SoundData {
  std::string name;
  int sampleRate = kSampleRate;
  std::vector<float> samples;
  bool loop = false;
  float duration() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

const std::vector<std::string>& soundNames();
// One sound by name; empty samples for an unknown name.
SoundData makeSound(std::string_view name, uint32_t seed = 1);
std::vector<SoundData> makeSounds(uint32_t seed = 1);

// 16-bit PCM WAV file bytes of a sound (for tools and debugging).
std::vector<uint8_t> encodeWav(const SoundData& sound);

}  // namespace ws::content
