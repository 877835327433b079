// The content pack: the file made at build time holds exactly what the generators make, and
// a pack that is damaged or out of step is refused (the game then generates instead).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "content/ContentPack.h"
#include "content/Sounds.h"

namespace ws::content {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
// The temporary stream closes at the end of the statement, so the bytes are on file before the
// next read.
void writeBytes(const fs::path& p, const std::string& b) { std::ofstream(p, std::ios::binary | std::ios::trunc) << b; }

// The size checks are fatal because the loops index b with a's count, but they leave only this
// function and the calling test runs on. Samples and pixels are compared inside EXPECT_TRUE so
// that a mismatch prints the item's name instead of the whole array.
void expectSame(const ContentPack& a, const ContentPack& b) {
  ASSERT_EQ(a.sounds.size(), b.sounds.size());
  for (size_t i = 0; i < a.sounds.size(); ++i) {
    EXPECT_EQ(a.sounds[i].name, b.sounds[i].name);
    EXPECT_EQ(a.sounds[i].sampleRate, b.sounds[i].sampleRate) << a.sounds[i].name;
    EXPECT_EQ(a.sounds[i].loop, b.sounds[i].loop) << a.sounds[i].name;
    EXPECT_TRUE(a.sounds[i].samples == b.sounds[i].samples) << a.sounds[i].name << " differs";
  }
  ASSERT_EQ(a.images.size(), b.images.size());
  for (size_t i = 0; i < a.images.size(); ++i) {
    EXPECT_EQ(a.images[i].first.name, b.images[i].first.name);
    EXPECT_EQ(a.images[i].first.width, b.images[i].first.width) << a.images[i].first.name;
    EXPECT_EQ(a.images[i].first.height, b.images[i].first.height) << a.images[i].first.name;
    EXPECT_EQ(a.images[i].second, b.images[i].second) << a.images[i].first.name;
    EXPECT_TRUE(a.images[i].first.rgba == b.images[i].first.rgba) << a.images[i].first.name << " differs";
  }
}

// The build's pack is a cache of the generators, never a second source: it must match them.
TEST(ContentPackFile, TheBuildsPackHoldsWhatTheGeneratorsMakeNow) {
  const fs::path built = fs::path(WS_BINARY_DIR) / "assets" / "content.pack";
  std::string why;
  auto pack = readContentPack(built.string(), &why);
  // Fatal, because the next step dereferences pack; why tells whether the file was unreadable or
  // refused.
  ASSERT_TRUE(pack) << why;
  expectSame(*pack, makeContentPack());
}

// Gives each test a small valid pack in three forms: the struct (small), the file on disk, and
// that file's bytes (good). Tests damage copies of these, so every case starts from a pack known
// to be readable.
class ContentPackDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir);
    ContentPack p;
    // Every current sound name has to be present, since a pack with an unknown or a missing name
    // is refused, as the stale cases below show.
    for (const std::string& n : soundNames()) {
      SoundData s;
      s.name = n;
      s.samples = {8192.0f / 32767.0f, -16384.0f / 32767.0f, 1.0f};  // 16-bit values: kept exactly
      p.sounds.push_back(s);
    }
    ImageData img("Sprite", 2, 3);
    // Width and height differ, and the 24 bytes run from 0 to 161 without repeating, so swapped
    // sizes or shifted pixels show up in the comparison.
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = uint8_t(i * 7);
    p.images.emplace_back(img, 1);
    small = p;
    ASSERT_TRUE(writeContentPack(small, file.string()));
    good = readBytes(file);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir = fs::temp_directory_path() / ("ws-pack-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  fs::path file = dir / "content.pack";
  ContentPack small;
  std::string good;
};

TEST_F(ContentPackDamage, AWrittenPackReadsBackAsItWas) {
  auto back = readContentPack(file.string());
  ASSERT_TRUE(back);
  expectSame(*back, small);
  EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

// Each damage function returns a new string and leaves good intact. The sound count sits at byte
// 8, after the 8-byte format mark; the bytes ff ff ff 7f make it 2147483647, far more than the
// file could hold.
TEST_F(ContentPackDamage, ADamagedOrStalePackIsRefusedWithAReason) {
  const struct {
    const char* name;
    std::function<std::string(const std::string&)> damage;
  } cases[] = {
      {"empty file", [](const std::string&) { return std::string(); }},
      {"another format", [](std::string b) { return b.replace(0, 8, "WSPACK00"); }},
      {"cut in the sounds", [](const std::string& b) { return b.substr(0, 40); }},
      {"cut in the last image", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
      {"bytes after the end", [](const std::string& b) { return b + "x"; }},
      {"a huge sound count", [](std::string b) { return b.replace(8, 4, "\xff\xff\xff\x7f"); }},
      {"an image that is no PNG",
       [](std::string b) {
         // Overwrites everything from the PNG signature on with the same number of bytes, so the
         // file keeps its length and only the image data can give it away. If no signature were
         // found, replace would throw.
         const size_t at = b.find("\x89PNG");
         return b.replace(at, b.size() - at, b.size() - at, 'x');
       }},
  };
  for (const auto& c : cases) {
    writeBytes(file, c.damage(good));
    std::string why;
    EXPECT_FALSE(readContentPack(file.string(), &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
  // A generator that has since renamed or dropped a sound makes the old pack stale.
  ContentPack stale = small;
  // The number of sounds stays right here, so only the name can cause the refusal. Removing that
  // entry afterwards leaves good names but one too few.
  stale.sounds.back().name = "no_such_sound";
  ASSERT_TRUE(writeContentPack(stale, file.string()));
  EXPECT_FALSE(readContentPack(file.string()));
  stale.sounds.pop_back();
  ASSERT_TRUE(writeContentPack(stale, file.string()));
  EXPECT_FALSE(readContentPack(file.string()));
  EXPECT_FALSE(readContentPack((dir / "missing.pack").string()));
}

}  // namespace
}  // namespace ws::content
