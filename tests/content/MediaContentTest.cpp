// Sounds, skin, sprites and textures: in range, audible, sized as named,
// reproducible; the whole content within its size budget; the spoken
// level numbers made by the build.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "ContentFixtures.h"
#include "content/Creatures.h"
#include "content/Effects.h"
#include "content/Guns.h"
#include "content/Props.h"
#include "content/Skin.h"
#include "content/Sounds.h"
#include "content/Terrain.h"

namespace ws::content {
namespace {

// Made on the first call and then shared by the tests, so the cost of synthesis is paid once; the
// same goes for skin() below.
const std::vector<SoundData>& sounds() {
  static const std::vector<SoundData> s = makeSounds(1);
  return s;
}

const std::vector<ImageData>& skin() {
  static const std::vector<ImageData> s = makeSkin();
  return s;
}

// Returns the first match or null. The pointer leads into v, so v must outlive it, and callers
// that dereference it at once rely on the name being there.
const ImageData* find(const std::vector<ImageData>& v, const std::string& n) {
  for (auto& i : v)
    if (i.name == n) return &i;
  return nullptr;
}

TEST(SoundTest, EverySoundIsInRangeAudibleAndReasonablyShort) {
  ASSERT_EQ(sounds().size(), soundNames().size());
  for (const SoundData& s : sounds()) {
    ASSERT_EQ(s.sampleRate, 44100);
    ASSERT_FALSE(s.samples.empty()) << s.name;
    // Summed in double because a sound may have up to 12 * 44100 = 529200 samples, enough for a
    // float sum to lose the small ones.
    double sq = 0;
    float peak = 0;
    for (float v : s.samples) {
      ASSERT_TRUE(v >= -1.0f && v <= 1.0f) << s.name;
      sq += double(v) * v;
      peak = std::max(peak, std::fabs(v));
    }
    // The root mean square catches a lone click in silence, which would still pass the peak test;
    // the peak catches a steady faint hum. A 0.02 level is about 34 dB below full scale.
    EXPECT_GT(std::sqrt(sq / double(s.samples.size())), 0.02) << s.name << " is nearly silent";
    EXPECT_GT(peak, 0.3f) << s.name;
    EXPECT_LT(s.duration(), 12.0f) << s.name;
  }
}

TEST(SoundTest, LoopsRunOnWithoutAClickAndOneShotsEndInSilence) {
  for (const SoundData& s : sounds()) {
    const size_t n = s.samples.size();
    if (s.loop) {
      // The step from the last sample to the first is no bigger than the
      // sound's ordinary steps.
      double step = 0;
      // The mean absolute step between neighbours is the yardstick for the seam. With a mean of
      // 0.01, the jump from the end back to the start may be just under 0.061. This needs at least
      // two samples, as n - 1 is the divisor.
      for (size_t i = 1; i < n; ++i) step += std::fabs(s.samples[i] - s.samples[i - 1]);
      step /= double(n - 1);
      EXPECT_LT(std::fabs(s.samples[0] - s.samples[n - 1]), 6.0 * step + 1e-3) << s.name;
      EXPECT_GT(s.duration(), 3.0f) << s.name;
    } else {
      // Stopping on a value well away from zero would be heard as a click.
      EXPECT_LT(std::fabs(s.samples[n - 1]), 0.01f) << s.name;
    }
  }
  // These have to be flagged as loops; without the flag they would merely be judged as one-shots
  // above.
  for (const char* n : {"music_menu", "music_level", "ambience_jungle"}) EXPECT_TRUE(makeSound(n).loop) << n;
}

TEST(SoundTest, ShotsDifferPerGunAndSeedsAreReproducible) {
  std::set<uint64_t> shots;
  std::set<std::string> names;
  // Collects the shot names in use, so that the loops below pick out only the gun shots.
  for (const GunInfo& g : gunCatalogue()) names.insert(g.shotSound);
  for (const SoundData& s : sounds())
    if (names.count(s.name)) shots.insert(test::fnvVec(s.samples));
  // The set comes up short if two guns share a sound name, if two names give identical samples, or
  // if a name has no sound.
  EXPECT_EQ(shots.size(), size_t(kGunCount));
  EXPECT_EQ(test::fnvVec(makeSound("shot_sniper", 5).samples), test::fnvVec(makeSound("shot_sniper", 5).samples));
  EXPECT_NE(test::fnvVec(makeSound("shot_sniper", 5).samples), test::fnvVec(makeSound("shot_sniper", 6).samples));
  // The sniper's echo makes it the longest shot.
  float sniper = 0, longestOther = 0;
  // The conditional chooses which of the two maxima is updated. If the catalogue did not use
  // shot_sniper, sniper would stay 0 and the comparison would fail.
  for (const SoundData& s : sounds())
    if (names.count(s.name))
      (s.name == "shot_sniper" ? sniper : longestOther) = std::max(s.name == "shot_sniper" ? sniper : longestOther, s.duration());
  EXPECT_GT(sniper, longestOther);
  EXPECT_TRUE(makeSound("no_such_sound").samples.empty());
}

TEST(SoundTest, WavEncodingHasAValidHeader) {
  const SoundData s = makeSound("button_click");
  const std::vector<uint8_t> w = encodeWav(s);
  // A 44-byte header, then two bytes for each sample.
  ASSERT_EQ(w.size(), 44 + s.samples.size() * 2);
  EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
  // The sample rate is stored at offset 24, low byte first: 44100 is 0xAC44, so the bytes are 44,
  // AC, 00.
  EXPECT_EQ(w[24] | (w[25] << 8) | (w[26] << 16), 44100);
}

TEST(SkinTest, EveryNamedSpriteIsMadeAtItsSize) {
  ASSERT_EQ(skin().size(), skinSpriteNames().size());
  for (size_t i = 0; i < skin().size(); ++i) {
    const ImageData& img = skin()[i];
    EXPECT_EQ(img.name, skinSpriteNames()[i]);
    ASSERT_GT(img.width, 0) << img.name;
    EXPECT_EQ(img.rgba.size(), size_t(img.width) * img.height * 4) << img.name;
    size_t drawn = 0;
    // Starts at 3 and steps by 4 to visit only the alpha bytes.
    for (size_t p = 3; p < img.rgba.size(); p += 4) drawn += img.rgba[p] > 100;
    EXPECT_GT(drawn, 40u) << img.name << " draws almost nothing";
    const int b = skinSliceBorder(img.name);
    // The borders on opposite sides must fit together, or the stretched middle would have a
    // negative size.
    EXPECT_LE(2 * b, std::min(img.width, img.height)) << img.name;
  }
  EXPECT_TRUE(makeSkinSprite("NoSuchSprite").rgba.empty());
  // A sprite made on its own equals the one made with the full set, so none may depend on what was
  // drawn before it.
  EXPECT_EQ(test::hashImage(makeSkinSprite("IconReload")), test::hashImage(*find(skin(), "IconReload")));
}

TEST(SkinTest, AimingPicturesLetTheViewThrough) {
  const ImageData& aim = *find(skin(), "AIM");
  EXPECT_EQ(aim.at(64, 64)[3], 255) << "centre dot";
  EXPECT_EQ(aim.at(64, 54)[3], 0) << "gap between dot and ring";
  // White strokes, so the probe's green or red tint shows.
  EXPECT_EQ(aim.at(64, 30)[0], 255);
  // The sight picture is square (round on any screen): clear centre off the reticle, black corners.
  const ImageData& overlay = *find(skin(), "ScopeOverlay");
  EXPECT_EQ(overlay.width, overlay.height);
  // 60 pixels off both axes misses the reticle's lines; the next probe moves only down, which
  // lands on the vertical one.
  EXPECT_EQ(overlay.at(overlay.width / 2 + 60, overlay.height / 2 + 60)[3], 0) << "the hole is clear";
  EXPECT_GT(overlay.at(overlay.width / 2, overlay.height / 2 + 60)[3], 200) << "reticle line";
  EXPECT_EQ(overlay.at(5, 5)[3], 255);
  EXPECT_EQ(overlay.at(overlay.width - 5, overlay.height - 5)[3], 255);
  const ImageData& mark = *find(skin(), "ScopeAIM");
  EXPECT_EQ(mark.at(64, 64)[0], 255) << "white centre dot, for the probe's tint";
  EXPECT_EQ(mark.at(64, 64 - 12)[3], 0) << "gap between dot and ring";
}

TEST(SkinTest, TheHuntingCrosshairLeavesTheMiddleOpen) {
  const ImageData& c = *find(skin(), "Crosshair");
  // Nothing drawn inside the ring (radius 36 of 128): the animal under it stays in sight.
  for (int y = 30; y < 98; ++y)
    for (int x = 30; x < 98; ++x)
      if (std::hypot(x - 63.5, y - 63.5) < 34) ASSERT_EQ(c.at(x, y)[3], 0) << x << "," << y;
  // 27 pixels along both axes is about 38 from the centre, on the ring at 45 degrees. The next
  // probe is at the same distance but straight to the side, where the ring is broken.
  EXPECT_EQ(c.at(64 + 27, 64 - 27)[3] > 200, true) << "the ring, between its gaps";
  EXPECT_LT(c.at(64 + 38, 64)[3], 200) << "a gap at the side";
  EXPECT_EQ(c.at(64 + 27, 64 - 27)[0], 255) << "white, for the probe's tint";
}

// The shop's pictures, one per gun from its model: each draws a gun-sized silhouette on a
// clear background, and no two silhouettes are alike.
TEST(GunPictureTest, EachGunHasItsOwnPicture) {
  const std::vector<ImageData> pics = makeGunPictures();
  ASSERT_EQ(pics.size(), size_t(kGunCount));
  std::vector<std::vector<bool>> masks;
  for (int i = 0; i < kGunCount; ++i) {
    const ImageData& p = pics[size_t(i)];
    EXPECT_EQ(p.name, gunPictureName(i));
    ASSERT_EQ(p.width, 256);
    ASSERT_EQ(p.height, 128);
    std::vector<bool> m;
    size_t covered = 0;
    // Reduces the picture to one flag per pixel, 256 * 128 = 32768 in all, so colour plays no part
    // in the comparison below.
    for (size_t k = 3; k < p.rgba.size(); k += 4) {
      m.push_back(p.rgba[k] > 128);
      covered += m.back();
    }
    const double share = double(covered) / double(m.size());
    EXPECT_GT(share, 0.04) << p.name << " draws almost nothing";
    EXPECT_LT(share, 0.6) << p.name << " fills its picture";
    EXPECT_EQ(p.at(0, 0)[3], 0) << p.name << ": the background is clear";
    masks.push_back(std::move(m));
  }
  for (int a = 0; a < kGunCount; ++a)
    for (int b = a + 1; b < kGunCount; ++b) {
      // Compares the differing pixels with those covered by either gun, so the shared empty
      // background does not count as likeness. Two silhouettes of 5000 pixels that overlap in 4000
      // differ in 2000 out of 6000, or 0.33, and pass.
      size_t differ = 0, either = 0;
      for (size_t k = 0; k < masks[size_t(a)].size(); ++k) {
        differ += masks[size_t(a)][k] != masks[size_t(b)][k];
        either += masks[size_t(a)][k] || masks[size_t(b)][k];
      }
      EXPECT_GT(double(differ) / double(either), 0.25) << "guns " << a << " and " << b << " look alike";
    }
}

TEST(EffectsTest, SpritesAndImpactMarksBySurface) {
  const std::vector<ImageData> fx = makeEffectSprites();
  for (const char* n : {"Feather", "Blood", "Smoke", "Spark", "Coin", "Star", "MuzzleFlash"}) EXPECT_TRUE(find(fx, n)) << n;
  const std::pair<const char*, const char*> marks[] = {
      {"wood", "Impact_wood"},   {"metal", "Impact_metal"},  {"concrete", "Impact_concrete"}, {"glass", "Impact_glass"},
      {"water", "Impact_water"}, {"Terrain", "Impact_dirt"}, {"Untagged", "Impact_dirt"},     {"nodecal", ""}};
  for (auto& [tag, name] : marks) {
    EXPECT_EQ(impactMarkName(tag), name) << tag;
    // The nodecal tag maps to an empty name, meaning no mark, so there is no sprite to look up.
    if (*name) EXPECT_TRUE(find(fx, name)) << name;
  }
}

TEST(EffectsTest, TexturesTileSeamlessly) {
  for (const ImageData& t : makeSceneryTextures(1)) {
    if (t.name.starts_with("SkyClouds")) {
      // Wraps round the sky: only left and right must meet.
      double d = 0;
      for (int y = 0; y < t.height; ++y) d += std::abs(int(t.at(0, y)[3]) - int(t.at(t.width - 1, y)[3]));
      EXPECT_LT(d / t.height, 8.0) << t.name;
      continue;
    }
    // inner sums the red difference between two neighbouring columns in the middle, a measure of
    // the texture's ordinary variation. Both seams are held to twice that plus 2 levels per row:
    // with 5 levels per row inside, a seam may average just under 12.
    double dx = 0, dy = 0, inner = 0;
    // i serves as the row for dx and inner but as the column for dy, so a texture has to be at
    // least as wide as it is high.
    for (int i = 0; i < t.height; ++i) {
      dx += std::abs(int(t.at(0, i)[0]) - int(t.at(t.width - 1, i)[0]));
      dy += std::abs(int(t.at(i, 0)[0]) - int(t.at(i, t.height - 1)[0]));
      inner += std::abs(int(t.at(t.width / 2, i)[0]) - int(t.at(t.width / 2 - 1, i)[0]));
    }
    EXPECT_LT(dx, inner * 2 + t.height * 2.0) << t.name;
    EXPECT_LT(dy, inner * 2 + t.height * 2.0) << t.name;
  }
}

TEST(BudgetTest, AllContentTogetherStaysUnderFiftyMegabytes) {
  // Counts the size in memory, not in a file: raw pixels at four bytes each, and samples as
  // floats, so one 12 second sound already takes about 2.1 million bytes.
  size_t bytes = 0;
  const HeightField f = makeHuntingGround(1);
  for (Look l : {Look::Jungle, Look::Desert, Look::Snow}) {
    bytes += test::meshBytes(terrainMesh(f, l)) + test::meshBytes(skyDome(l)) + test::meshBytes(waterMesh(f.lakeRadius, l));
    for (int k = 0; k < kPropKindCount; ++k)
      for (int v = 0; v < kPropVariants; ++v) bytes += test::meshBytes(makeProp(PropKind(k), l, v).mesh);
  }
  for (const CreatureModel& c : {makeDuck(DuckVariant::Mallard), makeDuck(DuckVariant::Brown), makeDuck(DuckVariant::White),
                                 makeEagle(), makeGroundDuck(), makeDeer(), makeBear()})
    for (auto& p : c.parts) bytes += test::meshBytes(p.mesh);
  for (int g = 0; g < kGunCount; ++g) bytes += test::meshBytes(makeGun(g).body) + test::meshBytes(makeGun(g).magazine);
  for (auto& i : skin()) bytes += i.rgba.size();
  for (auto& i : makeEffectSprites()) bytes += i.rgba.size();
  for (auto& i : makeSceneryTextures(1)) bytes += i.rgba.size();
  for (auto& s : sounds()) bytes += s.samples.size() * sizeof(float);
  EXPECT_LT(bytes, 50u * 1000 * 1000);
}

TEST(VoiceTest, BuildSpeaksEveryLevelNumber) {
  const std::filesystem::path dir = std::filesystem::path(WS_BINARY_DIR) / "assets" / "voice";
  // Only a missing directory skips the test; once it exists, all twenty files must be there.
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "espeak-ng or sox missing at configure time";
  for (int n = 1; n <= 20; ++n) {
    const auto p = dir / ("level_" + std::to_string(n) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(p)) << p;
    std::ifstream in(p, std::ios::binary);
    // Zeroed so that a file shorter than 12 bytes fails the comparisons instead of matching
    // leftover memory.
    char head[12] = {};
    in.read(head, 12);
    EXPECT_EQ(std::string(head, 4), "RIFF") << p;
    EXPECT_EQ(std::string(head + 8, 4), "WAVE") << p;
    // Trimmed speech: a short word, neither empty nor padded with silence.
    const auto size = std::filesystem::file_size(p);
    EXPECT_GT(size, 10000u) << p;
    EXPECT_LT(size, 120000u) << p;
  }
}

}  // namespace
}  // namespace ws::content
