/*
 * Checks that animation clips and sound sources run on the world's frame time, so playback can be
 * tested without a sound device. Each test sets `content`, and load() runs it to build the scene
 * and fill in the captured pointers, which are null until then. After that, frames() advances the
 * world in steps of a sixtieth of a second, and the frame counts are chosen to land just before or
 * just after a clip's end.
 */
#include "Fixture.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"

using namespace ws;
using namespace wstest;

TEST_F(WorldTest, ClipsAdvanceWithGameTimeAndStopAtTheirEnd) {
  ClipPlayer* player = nullptr;
  content = [&](World& w, Scene&) {
    GameObject* gun = w.createObject("Gun");
    w.createObject("Slide", &gun->transform());
    player = gun->addComponent<ClipPlayer>();
    auto fire = std::make_shared<AnimClip>();
    fire->name = "fire";
    fire->length = 0.5f;
    // The track names its target by path from the player's object and moves it from z 0 to -1 over
    // the clip's length.
    fire->tracks.push_back({"Slide", AnimTrack::Property::Position, {{0, Vec3(0)}, {0.5f, Vec3(0, 0, -1)}}});
    player->addClip(fire);
    auto idle = std::make_shared<AnimClip>();
    idle->name = "idle";
    idle->length = 2.0f;
    idle->loop = true;
    player->addClip(idle);
  };
  load();
  EXPECT_FLOAT_EQ(player->length("fire"), 0.5f);
  player->play("fire");
  frames(15);
  EXPECT_TRUE(player->isPlaying("fire"));
  player->play("fire");  // not rewound
  // 15 + 16 frames make 0.517 s, just past the clip's 0.5 s. Had the second play() rewound it,
  // only 0.27 s would have passed and it would still be playing.
  frames(16);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(world.find("Gun/Slide")->transform().localPosition.z, -1.0f, 1e-5f);
  player->play("idle");
  world.setTimeScale(0);
  frames(600);
  EXPECT_TRUE(player->isPlaying("idle"));
}

TEST_F(WorldTest, AudioSourcesPlayForTheirClipLengthWithNoDevice) {
  AudioSource* src = nullptr;
  content = [&](World& w, Scene&) { src = w.createObject("Speaker")->addComponent<AudioSource>(); };
  load();
  auto clip = std::make_shared<AudioClip>();
  clip->name = "quack";
  clip->samples.assign(22050, 0.1f);  // 0.5 s
  src->clip = clip;
  src->play();
  EXPECT_TRUE(src->isPlaying());
  frames(20);
  EXPECT_TRUE(src->isPlaying());
  // 20 frames are 0.33 s, inside the clip; 32 are 0.53 s, past its end.
  frames(12);
  EXPECT_FALSE(src->isPlaying());
  src->loop = true;
  src->play();
  frames(120);
  EXPECT_TRUE(src->isPlaying());
  // A looping source has no end of its own, so deactivating its object is what has to stop it and
  // free its place in the mixer.
  src->gameObject()->setActive(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(world.audio().playingCount(), 0u);
}

TEST_F(WorldTest, APausedSourceHoldsItsPlaceUntilUnpaused) {
  AudioSource* src = nullptr;
  content = [&](World& w, Scene&) { src = w.createObject("Speaker")->addComponent<AudioSource>(); };
  load();
  auto clip = std::make_shared<AudioClip>();
  clip->name = "music";
  clip->samples.assign(44100, 0.1f);  // 1 s
  src->clip = clip;
  src->play();
  frames(30);
  src->pause();
  EXPECT_FALSE(src->isPlaying());
  frames(120);
  // 30 frames before the pause are 0.5 s; the 120 paused frames must add nothing.
  float held = src->time();
  EXPECT_NEAR(held, 0.5f, 0.02f);
  src->unPause();
  EXPECT_TRUE(src->isPlaying());
  frames(20);
  EXPECT_TRUE(src->isPlaying());
  // From 0.5 s, 20 frames reach 0.83 s and 15 more reach 1.08 s, past the end of the 1 s clip.
  frames(15);
  EXPECT_FALSE(src->isPlaying());
}
