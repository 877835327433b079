#pragma once
// Start-up registration of the generated content: every sound as an AudioClip, the spoken
// level numbers, and the skin, effect and scenery images as Sprites. Generation happens once
// per process; a later call (a second World, a test that cleared the registries) only
// registers the cached results again.
#include <string>

#include "content/Terrain.h"
#include "platform/render/Material.h"

namespace ws::content {

struct AssetReport {
  int sounds = 0;      // synthesised clips registered
  int voices = 0;      // spoken level numbers found and registered
  int sprites = 0;     // images registered
  double seconds = 0;  // time this call took
};

// Sounds under their library names (Sounds.h); the spoken level numbers as "level_1" ..
// "level_20" from the setting "content.voice_dir" or, without it, the folder assets/voice
// beside the executable; all images of Skin.h and Effects.h with their nine-slice borders.
// Sounds and images come from the pack the build made (the setting "content.pack", or
// assets/content.pack beside the executable), or from the generators when it is unusable.
AssetReport registerAssets();
// Starts reading them on a thread of its own (not on the web), so the start-up work before
// registerAssets (the store, the stand-in, the window) runs beside it; registerAssets then
// takes what it read. The settings are read here, at the call.
void prefetchAssets();

// "level_1" for level 0 and so on: the spoken number of a 0-based level.
std::string voiceClipName(int level);

// Reads a 16-bit PCM (or 8-bit, or 32-bit float) WAV file; empty samples when the file is
// missing or not such a file. Stereo files are mixed down to mono.
struct WavData {
  int sampleRate = 0;
  std::vector<float> samples;
};
WavData readWav(const std::string& path);

// The sky of each look, shared by every scene that asks ("JungleSky", "DesertSky",
// "WinterSky"); skyMaterialByName gives an empty material for other names.
Material skyMaterial(Look look);
Material skyMaterialByName(const std::string& name);
const char* skyMaterialName(Look look);

}  // namespace ws::content
