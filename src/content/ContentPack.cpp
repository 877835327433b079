#include "content/ContentPack.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "content/Effects.h"
#include "content/Skin.h"

namespace ws::content {

namespace {

constexpr char kMagic[8] = {'W', 'S', 'P', 'A', 'C', 'K', '0', '1'};
// Bounds a damaged file cannot talk the reader past.
constexpr uint32_t kMaxItems = 100000;
constexpr uint32_t kMaxName = 256;
constexpr int kMaxSide = 8192;

class Writer {
 public:
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
  }
  void text(const std::string& s) {
    u32(uint32_t(s.size()));
    out += s;
  }
  void bytes(const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }
  std::string out;
};

class Reader {
 public:
  explicit Reader(const std::string& b) : b_(b) {}
  bool u32(uint32_t& v) {
    if (b_.size() - at_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool text(std::string& s) {
    uint32_t n = 0;
    if (!u32(n) || n > kMaxName || b_.size() - at_ < n) return false;
    s.assign(b_, at_, n);
    at_ += n;
    return true;
  }
  bool bytes(void* p, size_t n) {
    if (b_.size() - at_ < n) return false;
    std::memcpy(p, b_.data() + at_, n);
    at_ += n;
    return true;
  }
  bool atEnd() const { return at_ == b_.size(); }

 private:
  const std::string& b_;
  size_t at_ = 0;
};

bool failed(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

}  // namespace

ContentPack makeContentPack() {
  // The synthesis is the slow part: one task per sound, the images beside them. The web
  // build has no threads: there a task runs when its result is taken.
#ifdef __EMSCRIPTEN__
  constexpr auto policy = std::launch::deferred;
#else
  constexpr auto policy = std::launch::async;
#endif
  std::vector<std::future<SoundData>> sounds;
  for (const std::string& n : soundNames()) sounds.push_back(std::async(policy, [n] { return makeSound(n); }));
  auto skin = std::async(policy, [] { return makeSkin(); });
  auto effects = std::async(policy, [] { return makeEffectSprites(); });
  auto textures = std::async(policy, [] { return makeSceneryTextures(1); });
  ContentPack p;
  for (auto& f : sounds) p.sounds.push_back(f.get());
  for (ImageData& i : skin.get()) {
    const int border = skinSliceBorder(i.name);
    p.images.emplace_back(std::move(i), border);
  }
  for (auto* list : {&effects, &textures})
    for (ImageData& i : list->get()) p.images.emplace_back(std::move(i), 0);
  return p;
}

bool writeContentPack(const ContentPack& pack, const std::string& path, std::string* why) {
  Writer w;
  w.bytes(kMagic, sizeof kMagic);
  w.u32(uint32_t(pack.sounds.size()));
  for (const SoundData& s : pack.sounds) {
    w.text(s.name);
    w.u32(uint32_t(s.sampleRate));
    w.u32(s.loop ? 1 : 0);
    w.u32(uint32_t(s.samples.size()));
    w.bytes(s.samples.data(), s.samples.size() * sizeof(float));
  }
  w.u32(uint32_t(pack.images.size()));
  for (const auto& [img, border] : pack.images) {
    w.text(img.name);
    w.u32(uint32_t(img.width));
    w.u32(uint32_t(img.height));
    w.u32(uint32_t(border));
    w.bytes(img.rgba.data(), img.rgba.size());
  }
  std::error_code ec;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f || !f.write(w.out.data(), std::streamsize(w.out.size())) || !f.flush()) return failed(why, "cannot write " + temp);
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) return failed(why, "cannot rename " + temp + ": " + ec.message());
  return true;
}

std::optional<ContentPack> readContentPack(const std::string& path, std::string* why) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    failed(why, "no file " + path);
    return std::nullopt;
  }
  const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  Reader r(b);
  char magic[sizeof kMagic] = {};
  auto bad = [&](const std::string& what) {
    failed(why, path + ": " + what);
    return std::nullopt;
  };
  if (!r.bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return bad("not a content pack of this version");
  ContentPack p;
  uint32_t n = 0;
  if (!r.u32(n) || n > kMaxItems) return bad("damaged sound table");
  p.sounds.resize(n);
  for (SoundData& s : p.sounds) {
    uint32_t rate = 0, loop = 0, count = 0;
    if (!r.text(s.name) || !r.u32(rate) || !r.u32(loop) || !r.u32(count) || rate == 0 || rate > 384000 ||
        count > b.size() / sizeof(float))
      return bad("damaged sound");
    s.sampleRate = int(rate);
    s.loop = loop != 0;
    s.samples.resize(count);
    if (!r.bytes(s.samples.data(), size_t(count) * sizeof(float))) return bad("truncated sound " + s.name);
  }
  if (!r.u32(n) || n > kMaxItems) return bad("damaged image table");
  p.images.resize(n);
  for (auto& [img, border] : p.images) {
    uint32_t w = 0, h = 0, slice = 0;
    if (!r.text(img.name) || !r.u32(w) || !r.u32(h) || !r.u32(slice) || w == 0 || h == 0 || w > uint32_t(kMaxSide) ||
        h > uint32_t(kMaxSide) || slice > w)
      return bad("damaged image");
    img.width = int(w), img.height = int(h);
    border = int(slice);
    img.rgba.resize(size_t(w) * h * 4);
    if (!r.bytes(img.rgba.data(), img.rgba.size())) return bad("truncated image " + img.name);
  }
  if (!r.atEnd()) return bad("bytes after the last image");
  // A pack made by an older generator may name other sounds: the game asks for these.
  const std::vector<std::string>& names = soundNames();
  if (p.sounds.size() != names.size()) return bad("holds other sounds than the game names");
  for (size_t i = 0; i < names.size(); ++i)
    if (p.sounds[i].name != names[i]) return bad("holds other sounds than the game names");
  return p;
}

}  // namespace ws::content
