// Sound on OpenAL Soft's null device (as in CI): voices map to sources, pause and stop;
// clips load from files with libsndfile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/World.h"
#include "platform/openal/OpenAlBackend.h"

using namespace ws;

namespace {

// A constant level, enough to give a voice a length. The sample count is cut to a whole number:
// 0.05 s at 22050 Hz makes 1102 samples.
AudioClipRef tone(const std::string& name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->sampleRate = 22050;
  c->samples.assign(size_t(seconds * c->sampleRate), 0.25f);
  return c;
}

// A 16-bit mono WAV, written by hand so the test does not lean on the code it checks.
void writeWav(const std::string& path, int rate, const std::vector<int16_t>& pcm) {
  std::ofstream f(path, std::ios::binary);
  // Values go out in the machine's own byte order; WAV wants little-endian, so this relies on a
  // little-endian host.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t bytes = uint32_t(pcm.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  f.write("RIFF", 4), u32(36 + bytes), f.write("WAVE", 4);
  // Format 1 is PCM, then one channel, the rate, bytes per second, bytes per sample frame and bits
  // per sample.
  f.write("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  f.write("data", 4), u32(bytes);
  f.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

}  // namespace

TEST(RenderOpenAl, VoicesPlayPauseStopAndEndOnTheNullDevice) {
  // Must come before the device is opened. The last argument, 0, keeps a driver already chosen in
  // the environment.
  setenv("ALSOFT_DRIVERS", "null", 0);
  OpenAlBackend b;
  if (!b.ok()) GTEST_SKIP() << "OpenAL Soft has no null device here";
  AudioClipRef shot = tone("shot", 0.05f), music = tone("music", 2.0f);
  b.startVoice(1, *shot, false, 1.0f, 1.0f);
  // Looped, so it does not run out by itself during the test and stopVoice must end it.
  b.startVoice(2, *music, true, 0.5f, 1.2f);
  EXPECT_EQ(b.activeSources(), 2);
  b.setVoiceParams(2, 0.2f, 0.9f);
  b.stopVoice(2);
  EXPECT_EQ(b.activeSources(), 1);
  b.stopVoice(99);  // unknown voices are ignored
  b.setPaused(true);
  b.update();  // a paused source is not finished
  EXPECT_EQ(b.activeSources(), 1);
  b.setPaused(false);
  // The 50 ms shot runs out on the null device's own clock.
  for (int i = 0; i < 100 && b.activeSources() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Finished sources are given back in update(), so it must be polled; the loop allows about one
    // second for a 50 ms sound.
    b.update();
  }
  EXPECT_EQ(b.activeSources(), 0);
}

TEST(RenderOpenAl, TheWorldPlaysThroughTheBackendAndPausesWithIt) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  World w;
  if (!installOpenAlAudio(w)) GTEST_SKIP() << "OpenAL Soft has no null device here";
  // The cast holds because a successful install has just put this backend in place.
  auto* backend = static_cast<OpenAlBackend*>(w.audio().backend());
  w.registerScene("S", [](World& world, Scene&) {
    auto* src = world.createObject("Speaker")->addComponent<AudioSource>();
    src->clip = tone("loop", 1.0f);
    src->loop = true;
    src->playOnAwake = true;
  });
  w.loadScene("S");
  // A frame of zero length is enough for playOnAwake to start the sound.
  w.frame(0);
  EXPECT_EQ(backend->activeSources(), 1);
  w.audio().setPaused(true);
  w.frame(0.5);
  EXPECT_EQ(backend->activeSources(), 1);
  w.audio().setPaused(false);
  // No frame runs in between: deactivating the object must stop its voice at once.
  w.find("Speaker")->setActive(false);
  EXPECT_EQ(backend->activeSources(), 0);
}

TEST(RenderOpenAl, ClipsLoadFromSoundFiles) {
  auto dir = std::filesystem::temp_directory_path() / "ws-audio-test";
  std::filesystem::create_directories(dir);
  // 11025 samples at 22050 Hz last 0.5 s. The square wave has a period of 100 samples, so sample
  // 10 is 16384 / 32768 = 0.5 and sample 60 is -0.5.
  std::vector<int16_t> pcm(11025);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(i % 100 < 50 ? 16384 : -16384);
  writeWav((dir / "Quack.wav").string(), 22050, pcm);
  AudioClipRef c = loadAudioClip((dir / "Quack.wav").string());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "Quack");
  EXPECT_EQ(c->sampleRate, 22050);
  EXPECT_EQ(c->channels, 1);
  EXPECT_NEAR(c->length(), 0.5f, 1e-4f);
  EXPECT_NEAR(c->samples[10], 0.5f, 1e-3f);
  EXPECT_NEAR(c->samples[60], -0.5f, 1e-3f);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(dir / "broken.wav") << "not a sound";
  EXPECT_EQ(loadAudioClip((dir / "broken.wav").string()), nullptr);
  EXPECT_EQ(loadAudioClip((dir / "missing.ogg").string()), nullptr);
  std::filesystem::remove_all(dir);
}
