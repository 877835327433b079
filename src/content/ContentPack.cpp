#include "content/ContentPack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string_view>
#include <thread>

#include "content/Effects.h"
#include "content/Guns.h"
#include "content/Skin.h"
#include "platform/render/ImageIo.h"

namespace ws::content {

namespace {

// Version 2: sounds as 16-bit samples, each the difference from the one before, low bytes
// then high bytes, deflated (the differences of smooth sound are small, so the high bytes
// are nearly all alike and pack well); images as PNG files.
constexpr char kMagic[8] = {'W', 'S', 'P', 'A', 'C', 'K', '0', '2'};
// Bounds a damaged file cannot talk the reader past.
constexpr uint32_t kMaxItems = 100000;
constexpr uint32_t kMaxName = 256;
constexpr int kMaxSide = 8192;
constexpr uint32_t kMaxSamples = 1u << 24;  // six minutes at 44.1 kHz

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
  // A length and the bytes, with no bound on the length but the reader's.
  void text32(const std::string& s) {
    u32(uint32_t(s.size()));
    out += s;
  }
  std::string out;
};

class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}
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
    s.assign(b_.substr(at_, n));
    at_ += n;
    return true;
  }
  bool bytes(void* p, size_t n) {
    if (b_.size() - at_ < n) return false;
    std::memcpy(p, b_.data() + at_, n);
    at_ += n;
    return true;
  }
  // The next n bytes in place.
  bool view(size_t n, std::string_view& out) {
    if (b_.size() - at_ < n) return false;
    out = b_.substr(at_, n);
    at_ += n;
    return true;
  }
  bool atEnd() const { return at_ == b_.size(); }
  size_t size() const { return b_.size(); }

 private:
  std::string_view b_;
  size_t at_ = 0;
};

bool failed(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

int16_t toPcm(float v) { return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }
float fromPcm(int16_t v) { return float(v) / 32767.0f; }

std::string packSamples(const std::vector<float>& samples) {
  const size_t n = samples.size();
  std::string planes(n * 2, '\0');
  uint16_t prev = 0;
  for (size_t i = 0; i < n; ++i) {
    const uint16_t v = uint16_t(toPcm(samples[i]));
    const uint16_t d = uint16_t(v - prev);
    prev = v;
    planes[i] = char(d & 0xFF);
    planes[n + i] = char(d >> 8);
  }
  return n ? deflateBytes(planes.data(), planes.size()) : std::string();
}

bool unpackSamples(std::string_view z, size_t n, std::vector<float>& out) {
  out.resize(n);
  if (n == 0) return z.empty();
  // Left uninitialised: the inflater writes every byte or fails.
  std::unique_ptr<uint8_t[]> planes(new uint8_t[n * 2]);
  if (!inflateBytes(z.data(), z.size(), planes.get(), n * 2)) return false;
  uint16_t v = 0;
  for (size_t i = 0; i < n; ++i) {
    v = uint16_t(v + (uint16_t(planes[i]) | uint16_t(planes[n + i] << 8)));
    out[i] = fromPcm(int16_t(v));
  }
  return true;
}

// The whole file, mapped read-only; falls back to one plain read where mapping is refused.
class FileBytes {
 public:
  explicit FileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      size_ = size_t(st.st_size);
      ok_ = true;
      if (size_ > 0) {
        void* m = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (m != MAP_FAILED) {
          map_ = m;
        } else {
          copy_.resize(size_);
          size_t got = 0;
          while (got < size_) {
            const ssize_t n = ::read(fd, copy_.data() + got, size_ - got);
            if (n <= 0) break;
            got += size_t(n);
          }
          copy_.resize(got);
          size_ = got;
        }
      }
    }
    ::close(fd);
  }
  ~FileBytes() {
    if (map_) ::munmap(map_, size_);
  }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  bool ok() const { return ok_; }
  std::string_view bytes() const {
    return map_ ? std::string_view(static_cast<const char*>(map_), size_) : std::string_view(copy_.data(), copy_.size());
  }

 private:
  bool ok_ = false;
  void* map_ = nullptr;
  size_t size_ = 0;
  std::string copy_;
};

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
  auto guns = std::async(policy, [] { return makeGunPictures(); });
  ContentPack p;
  for (auto& f : sounds) {
    // What the pack keeps: 16-bit samples. The generators' own output is rounded the same
    // way, so a game that generates sounds the same as one that reads the pack.
    SoundData s = f.get();
    for (float& v : s.samples) v = fromPcm(toPcm(v));
    p.sounds.push_back(std::move(s));
  }
  for (ImageData& i : skin.get()) {
    const int border = skinSliceBorder(i.name);
    p.images.emplace_back(std::move(i), border);
  }
  for (auto* list : {&effects, &textures, &guns})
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
    const std::string z = packSamples(s.samples);
    if (z.empty() && !s.samples.empty()) return failed(why, "cannot compress sound " + s.name);
    w.text32(z);
  }
  w.u32(uint32_t(pack.images.size()));
  for (const auto& [img, border] : pack.images) {
    w.text(img.name);
    w.u32(uint32_t(img.width));
    w.u32(uint32_t(img.height));
    w.u32(uint32_t(border));
    const std::string png = encodePng(img);
    if (png.empty()) return failed(why, "cannot encode image " + img.name);
    w.text32(png);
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
  const FileBytes file(path);
  if (!file.ok()) {
    failed(why, "no file " + path);
    return std::nullopt;
  }
  const std::string_view b = file.bytes();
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
  std::vector<std::string_view> packed(n);
  std::vector<uint32_t> counts(n);
  for (size_t k = 0; k < n; ++k) {
    SoundData& s = p.sounds[k];
    uint32_t rate = 0, loop = 0, count = 0, len = 0;
    if (!r.text(s.name) || !r.u32(rate) || !r.u32(loop) || !r.u32(count) || rate == 0 || rate > 384000 || count > kMaxSamples ||
        !r.u32(len))
      return bad("damaged sound");
    // Deflate shrinks at most about a thousandfold: a larger count is a damaged header.
    if (!r.view(len, packed[k])) return bad("truncated sound " + s.name);
    if (count * 2.0 > 1032.0 * len + 64) return bad("damaged sound " + s.name);
    s.sampleRate = int(rate);
    s.loop = loop != 0;
    counts[k] = count;
  }
  if (!r.u32(n) || n > kMaxItems) return bad("damaged image table");
  p.images.resize(n);
  std::vector<std::string_view> pngs(n);
  std::vector<std::pair<uint32_t, uint32_t>> sizes(n);
  for (size_t k = 0; k < n; ++k) {
    auto& [img, border] = p.images[k];
    uint32_t w = 0, h = 0, slice = 0, len = 0;
    if (!r.text(img.name) || !r.u32(w) || !r.u32(h) || !r.u32(slice) || w == 0 || h == 0 || w > uint32_t(kMaxSide) ||
        h > uint32_t(kMaxSide) || slice > w || !r.u32(len))
      return bad("damaged image");
    if (!r.view(len, pngs[k])) return bad("truncated image " + img.name);
    sizes[k] = {w, h};
    border = int(slice);
  }
  if (!r.atEnd()) return bad("bytes after the last image");
  // A pack made by an older generator may name other sounds: the game asks for these.
  const std::vector<std::string>& names = soundNames();
  if (p.sounds.size() != names.size()) return bad("holds other sounds than the game names");
  for (size_t i = 0; i < names.size(); ++i)
    if (p.sounds[i].name != names[i]) return bad("holds other sounds than the game names");
  // Decoding is most of the read: sounds and images side by side (one after another on the
  // web).
#ifdef __EMSCRIPTEN__
  constexpr auto policy = std::launch::deferred;
#else
  constexpr auto policy = std::launch::async;
#endif
  const size_t kTasks = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16);
  const size_t ns = p.sounds.size();
  std::vector<std::future<void>> tasks;
  std::vector<char> decoded(n, 0), unpacked(ns, 0);
  for (size_t t = 0; t < kTasks; ++t)
    tasks.push_back(std::async(policy, [&, t] {
      for (size_t k = t; k < ns; k += kTasks) unpacked[k] = unpackSamples(packed[k], counts[k], p.sounds[k].samples);
      for (size_t k = t; k < n; k += kTasks) {
        ImageData img = decodePng(pngs[k].data(), pngs[k].size());
        if (uint32_t(img.width) != sizes[k].first || uint32_t(img.height) != sizes[k].second) continue;
        p.images[k].first.width = img.width;
        p.images[k].first.height = img.height;
        p.images[k].first.rgba = std::move(img.rgba);
        decoded[k] = 1;
      }
    }));
  for (auto& t : tasks) t.get();
  for (size_t k = 0; k < ns; ++k)
    if (!unpacked[k]) return bad("damaged sound " + p.sounds[k].name);
  for (size_t k = 0; k < n; ++k)
    if (!decoded[k]) return bad("damaged image " + p.images[k].first.name);
  return p;
}

}  // namespace ws::content
