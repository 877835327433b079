// Build step of the web version: the pack's sounds leave it as WAV files (the build makes
// them Ogg Vorbis, which the browser decodes at start), and the pack is written again with
// the sounds' names, rates and loop flags but no samples, to stand beside them.
//   websounds PACK OUTPACK WAVDIR
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "content/ContentPack.h"

namespace {

void put32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
}
void put16(std::string& b, uint16_t v) {
  b.push_back(char(v & 0xFF));
  b.push_back(char(v >> 8));
}

// 16-bit mono PCM.
bool writeWav(const ws::content::SoundData& s, const std::string& path) {
  std::string b = "RIFF";
  const uint32_t data = uint32_t(s.samples.size() * 2);
  put32(b, 36 + data);
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, uint32_t(s.sampleRate));
  put32(b, uint32_t(s.sampleRate) * 2);
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, data);
  for (float v : s.samples) {
    const float c = v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : v;
    put16(b, uint16_t(int16_t(std::lround(c * 32767.0f))));
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  return f && f.write(b.data(), std::streamsize(b.size())) && f.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: websounds PACK OUTPACK WAVDIR\n");
    return 2;
  }
  std::string why;
  std::optional<ws::content::ContentPack> pack = ws::content::readContentPack(argv[1], &why);
  if (!pack) {
    std::fprintf(stderr, "websounds: %s\n", why.c_str());
    return 1;
  }
  for (ws::content::SoundData& s : pack->sounds) {
    const std::string path = std::string(argv[3]) + "/" + s.name + ".wav";
    if (!writeWav(s, path)) {
      std::fprintf(stderr, "websounds: cannot write %s\n", path.c_str());
      return 1;
    }
    s.samples.clear();
  }
  if (!ws::content::writeContentPack(*pack, argv[2], &why)) {
    std::fprintf(stderr, "websounds: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
