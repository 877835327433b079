// The hunting ground and its three sceneries as scenes: what each sets up, that the ground
// collider is the height field, that static batching keeps a busy level inside the draw
// budget, and the start-up registration of sounds and pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "PrefabFixture.h"
#include "content/Skin.h"
#include "content/Sounds.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/LayerTable.h"
#include "platform/audio/Audio.h"
#include "platform/headless/NullRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprites.h"
#include "scenery/AGGlobalSnowTree.h"
#include "scenery/AGGlobalWind.h"
#include "scenery/CameraNearFar.h"
#include "scenery/Environmentstatic.h"
#include "scenery/skyboxmove.h"

namespace ws::content::test {
namespace {

// Adds nothing to ContentWorld; it only gives these tests a suite name of their own.
class SceneryScenes : public ContentWorld {};

TEST_F(SceneryScenes, TheTerrainColliderIsTheHeightField) {
  loadHunting(Look::Jungle, false);
  const HeightField& f = cache::huntingGround();
  GameObject* terrain = w().findWithTag("Terrain");
  ASSERT_NE(terrain, nullptr);
  // The stand, the lake shore, rolling ground, a corner and the far hills.
  const Vec2 points[] = {kPlayerSpot, f.lakeCentre + Vec2(f.lakeRadius, 0), {120.5f, 610.2f}, {0, -60}, {780, 790}};
  // Every point is measured twice: once by asking the collider for its height, once by dropping a
  // ray from y 300. The direct query has to agree with the height field within 0.02, the ray
  // within 0.05.
  for (Vec2 p : points) {
    const float want = f.heightAt(p.x, p.y);
    auto got = TerrainCollider::heightUnder(w(), Vec3(p.x, 0, p.y));
    // Reading an empty optional is undefined, so the test stops here when the collider finds no
    // ground under the point.
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(*got, want, 0.02f) << p.x << "," << p.y;
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3(p.x, 300, p.y), Vec3(0, -1, 0), hit, 1000, layers::shotMask(), false)) << p.x;
    EXPECT_NEAR(hit.point.y, want, 0.05f);
    EXPECT_EQ(hit.gameObject()->tag, "Terrain");
  }
}

TEST_F(SceneryScenes, TheHuntingGroundHasWaterWallsSunAndItsLight) {
  for (Look look : {Look::Jungle, Look::Desert, Look::Snow}) {
    // Each pass loads the next look into the same world, so the checks below also cover changing
    // from one look to another.
    loadHunting(look, false);
    SCOPED_TRACE(lookName(look));
    const HeightField& f = cache::huntingGround();
    // A shot at the lake stops on the water's surface.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3(f.lakeCentre.x, 50, f.lakeCentre.y), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.gameObject()->tag, "water");
    EXPECT_NEAR(hit.point.y, f.waterLevel, 0.05f);
    // Each edge of the flight area has a wall just outside it, reaching above the highest bird.
    const auto walls = w().findGameObjectsWithTag("Wall");
    ASSERT_EQ(walls.size(), 4u);
    for (GameObject* g : walls) {
      EXPECT_TRUE(g->getComponent<BoxCollider>()->isTrigger());
      EXPECT_EQ(g->layer, layers::kWall);
    }
    struct Edge {
      Vec3 from, dir;
    };
    // One ray for each side of the area, all from near its middle. The starting heights of 50, 79
    // and 23 make the walls cover both low and high flight, not just one level.
    for (Edge e : {Edge{{345, 50, 300}, {1, 0, 0}}, Edge{{345, 79, 300}, {-1, 0, 0}}, Edge{{345, 23, 300}, {0, 0, 1}},
                   Edge{{345, 50, 300}, {0, 0, -1}}}) {
      RaycastHit wallHit;
      // The walls are triggers, so the query must ask for triggers as well. The mask holds the
      // wall layer alone, which keeps trees or terrain from stopping the ray first.
      ASSERT_TRUE(Physics::raycast(e.from, e.dir, wallHit, 2000, Layers::bit(layers::kWall), true));
      const Vec3 p = wallHit.point;
      const bool outside = p.x < 0 || p.x > 690 || p.z < -60 || p.z > 690;
      EXPECT_TRUE(outside) << p.x << "," << p.z;
      // Each term is the distance beyond one side, negative while the point is still inside that
      // side, so the largest term is the real overshoot. A hit at x 700, z 300 gives -700, 10,
      // -360 and -390, hence 10, which is under the limit of 20.
      EXPECT_LT(std::max({-p.x, p.x - 690, -60 - p.z, p.z - 690}), 20.0f) << "just outside, not far off";
    }
    RaycastHit shot;
    // This ray may leave the area without meeting anything, so a miss is accepted. Triggers are
    // included on purpose: it must be the shot mask alone that keeps the walls out of the way.
    if (Physics::raycast(Vec3(345, 50, 300), Vec3(1, 0, 0), shot, 2000, layers::shotMask(), true))
      EXPECT_NE(shot.gameObject()->tag, "Wall") << "shots pass through the walls";
    EXPECT_NE(w().findObjectOfType<Light>(), nullptr);
    // The scene's own light becomes the renderer's when it is the active scene.
    EXPECT_EQ(renderSettings(w()).skybox.name(), skyMaterialName(look));
    EXPECT_FALSE(renderSettings(w()).fog);
  }
}

TEST_F(SceneryScenes, EachSceneryLoadsOverTheHuntingGroundWithItsSettings) {
  // The tags a prop under Environment may carry. A new kind of surface has to be added here, or
  // the tag check in the object loop fails.
  const std::set<std::string> surfaces{"wood", "metal", "concrete", "glass", "Untagged", "nodecal"};
  struct Case {
    Look look;
    bool snow;
    std::set<std::string> kinds;  // some props only this scenery has
  };
  for (const Case& c : {Case{Look::Jungle, false, {"PalmTree", "JungleTree"}}, Case{Look::Desert, false, {"Cactus"}},
                        Case{Look::Snow, true, {"SnowFir"}}}) {
    SCOPED_TRACE(lookName(c.look));
    loadHunting(c.look);
    std::vector<std::string> scenes;
    for (Scene* s : w().loadedScenes()) scenes.push_back(s->name());
    // The scenery must be the last scene in the list while the hunting ground stays the active
    // one, which is what separates an additive load from a replacing one.
    EXPECT_EQ(scenes.back(), ContentWorld::sceneryName(c.look));
    EXPECT_EQ(w().activeSceneName(), std::string("Hunt_") + lookName(c.look)) << "loaded additively";

    // One object of each settings group, their marker meshes hidden.
    EXPECT_EQ(w().findObjectsOfType<AGGlobalWind>().size(), 1u);
    EXPECT_EQ(w().findObjectsOfType<AGGlobalSnowTree>().size(), 1u);
    EXPECT_EQ(w().findObjectsOfType<skyboxmove>().size(), 1u);
    // Stops the test unless there is exactly one, because the next line reads element 0.
    ASSERT_EQ(w().findObjectsOfType<CameraNearFar>().size(), 1u);
    EXPECT_EQ(w().findObjectsOfType<CameraNearFar>()[0]->cameraTag, "MainCamera");
    Environmentstatic* env = w().findObjectOfType<Environmentstatic>();
    ASSERT_NE(env, nullptr);
    EXPECT_GE(env->combined(), 2) << "props combined per material";
    // World::find skips inactive objects, so these must stay active, with only their mesh renderer
    // switched off.
    for (const char* n : {"AGGlobalWind", "AGGlobalSettings", "AGGlobalSnowTree"})
      EXPECT_FALSE(w().find(n)->getComponent<MeshRenderer>()->enabled()) << n;

    // The globals the vegetation shaders read.
    EXPECT_EQ(ShaderGlobals::getGlobalFloat("AGW_WindToggle"), 1.0f);
    EXPECT_GT(ShaderGlobals::getGlobalFloat("AGW_WindAmplitude"), 0.0f);
    EXPECT_GT(glm::length(Vec3(ShaderGlobals::getGlobalVector("AGW_WindDirection"))), 0.99f);
    // Both sides are booleans: the snow intensity must be above zero in the snow scenery and must
    // not be in the other two.
    EXPECT_EQ(ShaderGlobals::getGlobalFloat("AGT_SnowIntensity") > 0, c.snow);
    EXPECT_EQ(ShaderGlobals::getGlobalFloat("AGG_SnowIntensity") > 0, c.snow);
    EXPECT_NE(ShaderGlobals::getGlobalTexture("AG_TintNoiseTexture"), nullptr);

    // Trees and grass sway: vegetation materials in the tree and grass groups.
    std::set<SceneryGroup> groups;
    std::set<std::string> kinds;
    int colliders = 0;
    // One walk over the objects of all loaded scenes gathers the vegetation groups, the kinds of
    // prop and the number of box colliders, which are judged after the loop.
    for (Scene* s : w().loadedScenes())
      for (auto& go : s->objects()) {
        if (MeshRenderer* r = go->getComponent<MeshRenderer>(); r && r->material.shader() == ShaderKind::Vegetation)
          groups.insert(r->material.scenery());
        // Only direct children of Environment count as props; anything nested deeper is passed
        // over.
        if (go->transform().parent() && go->transform().parent()->gameObject()->name == "Environment") {
          // The kind is the part of the name before the first underscore, so "Cactus_3" counts as
          // "Cactus". A name without an underscore is kept whole, because find then returns npos.
          kinds.insert(go->name.substr(0, go->name.find('_')));
          // The terrain mesh and the meshes whose names begin with "Combined" are not props to be
          // shot at, so the tag rule leaves them out. rfind with position 0 matches at the start
          // of the name only.
          if (go->name != "TerrainMesh" && go->name.rfind("Combined", 0) != 0)
            EXPECT_TRUE(surfaces.count(go->tag)) << go->name << " tagged " << go->tag;
          if (BoxCollider* b = go->getComponent<BoxCollider>()) {
            ++colliders;
            EXPECT_FALSE(b->isTrigger()) << go->name;
          }
        }
      }
    EXPECT_TRUE(groups.count(SceneryGroup::Tree));
    EXPECT_TRUE(groups.count(SceneryGroup::Grass));
    for (const std::string& k : c.kinds) EXPECT_TRUE(kinds.count(k)) << k;
    EXPECT_GT(colliders, 50);
    EXPECT_FALSE(w().findGameObjectsWithTag("glass").empty()) << "something made of glass to shoot";
    // The hunting stand stands at the player's spot and holds the player up.
    RaycastHit hit;
    const Vec3 stand = scenes::playerStandPosition();
    // The ray starts 3 above the player's spot. Were the stand missing or misplaced, it would
    // reach something else, and the tag or the height would give that away.
    ASSERT_TRUE(Physics::raycast(stand + Vec3(0, 3, 0), Vec3(0, -1, 0), hit, 10, layers::shotMask(), false));
    EXPECT_EQ(hit.gameObject()->tag, "wood");
    EXPECT_NEAR(hit.point.y, stand.y, 0.1f);
    loadEmpty();
  }
}

TEST_F(SceneryScenes, ABusyLevelStaysInsideTheDrawBudget) {
  for (Look look : {Look::Jungle, Look::Desert, Look::Snow}) {
    loadHunting(look);
    GameObject* player = placePlayer();
    // A positive turn about the right axis looks down, so -10 tilts the view up towards the birds,
    // which are placed above eye level.
    player->transform().find("ViewRig/MainCamera")->setLocalEulerAngles(Vec3(-10, 0, 0));
    const Vec3 eye = player->transform().find("ViewRig/MainCamera")->position();
    for (int i = 0; i < 30; ++i) {
      const auto birds = birdSpawnTemplates();
      // Thirty birds in ten columns 9 apart, three rows 7 apart and three depths 15 apart. For i =
      // 23 the offset from the eye is x -40 + 27 = -13, y 8 + 14 = 22 and z 70 + 30 = 100.
      const Vec3 at = eye + Vec3(-40 + float(i % 10) * 9, 8 + float(i / 10) * 7, 70 + float(i % 3) * 15);
      // The modulo goes round the templates so that every species is used as long as there are no
      // more than thirty, and the yaw steps of 37 degrees turn the birds different ways.
      w().instantiate(birds[size_t(i) % birds.size()], at, math::euler(0, float(i) * 37, 0));
    }
    // Lets the new birds run their start and first updates before the draw calls are counted.
    frames(2);
    NullRenderer counter;
    const RenderStats s = counter.render(w(), 1280, 720);
    EXPECT_LT(s.drawCalls, 200) << lookName(look);
    EXPECT_EQ(s.cameras, 2) << "the player's view and the gun";
    loadEmpty();
  }
}

TEST_F(SceneryScenes, AssetsRegisterOnceAndAgainCheaply) {
  // Both registries are emptied first, so whatever the lookups below find was put there by this
  // call and not left by an earlier test.
  AudioClips::clear();
  Sprites::clear();
  const AssetReport r = registerAssets();
  EXPECT_LT(r.seconds, 0.2) << "generated once per process, only registered again";
  EXPECT_EQ(r.sounds, int(soundNames().size()));
  for (const std::string& n : soundNames()) {
    AudioClipRef c = AudioClips::get(n);
    ASSERT_NE(c, nullptr) << n;
    EXPECT_GT(c->length(), 0.0f) << n;
  }
  for (const std::string& n : skinSpriteNames()) {
    const Sprite* s = Sprites::find(n);
    ASSERT_NE(s, nullptr) << n;
    EXPECT_EQ(s->border.x, float(skinSliceBorder(n))) << n;
  }
  for (const char* n : {"AIM", "ScopeAIM", "ScopeOverlay", "Feather", "Impact_wood", "TintNoise", "SkyClouds_Snow"})
    EXPECT_TRUE(Sprites::has(n)) << n;
  // Voices are optional: with none registered the block is skipped, but once there is one, all
  // twenty must be there.
  if (r.voices > 0) {
    EXPECT_EQ(r.voices, 20);
    EXPECT_NE(AudioClips::get(voiceClipName(0)), nullptr);
    EXPECT_NE(AudioClips::get("level_20"), nullptr);
  }
  // Indexes start at 0 and clip names at 1, so index 19 is the twentieth level.
  EXPECT_EQ(voiceClipName(19), "level_20");
  EXPECT_EQ(skyMaterialByName("DesertSky"), skyMaterial(Look::Desert));
  // An unknown name gives an invalid material, not some default sky.
  EXPECT_FALSE(skyMaterialByName("NoSuchSky").valid());
}

TEST(ReadWav, ReadsWhatTheEncoderWritesAndRefusesOtherFiles) {
  const auto dir = std::filesystem::temp_directory_path() / "ws_wav_test";
  std::filesystem::create_directories(dir);
  SoundData s;
  s.name = "probe";
  s.sampleRate = 22050;
  // A tenth of a second of sine at half volume, which stays clear of the limits of the sample
  // range.
  for (int i = 0; i < 2205; ++i) s.samples.push_back(0.5f * std::sin(float(i) * 0.1f));
  const auto bytes = encodeWav(s);
  // Returns the path so that a call can be passed straight to readWav. The stream is a temporary
  // that closes at the end of its statement, so the bytes are on disk before the path is handed
  // back.
  auto write = [&](const std::string& n, const std::vector<uint8_t>& b) {
    std::ofstream(dir / n, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return (dir / n).string();
  };
  const WavData w = readWav(write("ok.wav", bytes));
  EXPECT_EQ(w.sampleRate, 22050);
  ASSERT_EQ(w.samples.size(), s.samples.size());
  // Every 97th sample is enough to show a shift or a wrong scale; the tolerance leaves room for
  // rounding when samples are stored.
  for (size_t i = 0; i < s.samples.size(); i += 97) EXPECT_NEAR(w.samples[i], s.samples[i], 1.0f / 16000);

  // A cut-off file keeps what it has; a file that is not a WAV, or missing, gives nothing.
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(bytes.size() / 2));
  EXPECT_GT(readWav(write("cut.wav", cut)).samples.size(), 0u);
  EXPECT_LT(readWav(write("cut.wav", cut)).samples.size(), s.samples.size());
  std::vector<uint8_t> junk(bytes.begin(), bytes.begin() + 30);
  // A WAV file opens with the letters RIFF; changing the first one makes the reader turn the file
  // down.
  junk[0] = 'X';
  EXPECT_TRUE(readWav(write("junk.wav", junk)).samples.empty());
  // In the WAV layout 20 bytes cover the 12-byte RIFF header and the first chunk's 8-byte header,
  // so the file ends before any chunk content.
  std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 20);
  EXPECT_TRUE(readWav(write("short.wav", header)).samples.empty());
  EXPECT_TRUE(readWav((dir / "missing.wav").string()).samples.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ws::content::test
