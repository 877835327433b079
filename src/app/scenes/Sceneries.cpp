// The scenery scenes "Jungle_Mode", "Desert_Mode" and "Winter_Mode", loaded additively over a
// hunting scene: the ground's look, the props with their colliders, the lake's surface and
// one object of each scenery settings group.
#include <string>

#include "app/scenes/HuntingGround.h"
#include "content/Geometry.h"
#include "content/Props.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/LayerTable.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprites.h"
#include "scenery/AGGlobalSettings.h"
#include "scenery/AGGlobalSnowGrass.h"
#include "scenery/AGGlobalSnowProps.h"
#include "scenery/AGGlobalSnowTree.h"
#include "scenery/AGGlobalWind.h"
#include "scenery/CameraNearFar.h"
#include "scenery/Environmentstatic.h"
#include "scenery/skyboxmove.h"

namespace ws::scenes {

using namespace ws::content;

namespace {

// tuningOf fills this by position, so a field added, removed or moved here must be matched in each
// of its three brace lists. windYaw is in degrees and the snow values are 0 where the ground has
// no snow.
struct SceneryTuning {
  float treeWind, grassWind, windSpeed, windYaw;
  float snowTree, snowGrass, snowProps;  // intensity of the snow cover
  float tintContrast;
};

// Jungle has no case of its own and takes the default, as would a look added later without one.
SceneryTuning tuningOf(Look look) {
  switch (look) {
    case Look::Desert:
      return {0.12f, 0.7f, 5.0f, 70.0f, 0, 0, 0, 0.8f};
    case Look::Snow:
      return {0.14f, 0.35f, 3.0f, 20.0f, 0.5f, 0.7f, 0.8f, 0.6f};
    default:
      return {0.22f, 0.5f, 4.0f, 45.0f, 0, 0, 0, 1.0f};
  }
}

// The int only fits the builder signature that cache::mesh takes; the box is the same for any
// value.
MeshData markerBox(int) { return primitives::box(Vec3(1.0f), Vec4(1, 0, 1, 1)); }

// The editing handle each settings object carries; its component hides it on load.
GameObject* settingsObject(World& w, GameObject* parent, const std::string& name) {
  GameObject* go = w.createObject(name, &parent->transform());
  go->addComponent<MeshRenderer>(cache::mesh("marker", markerBox, 0), Material::unlit(Vec4(1, 0, 1, 1)));
  return go;
}

// Bottles left on the drums and blocks: the scenery's glass for the shot's "glass" mark.
MeshData bottleMesh(int) {
  // Each pair is a radius and a height. The last one brings the radius to 0 at height 0.33, which
  // closes the top, and the widest ring of 0.075 makes the bottle 0.15 across.
  MeshData m = lathe({{0.07f, 0.0f}, {0.075f, 0.18f}, {0.03f, 0.25f}, {0.025f, 0.33f}, {0.0f, 0.33f}}, 10,
                     Vec4(0.45f, 0.75f, 0.55f, 1.0f));
  return m;
}

// The static is set up on the first call and later calls return the same settings. The alpha of
// 0.55 needs the transparent flag to let the background through.
Material glassMaterial() {
  static Material m = [] {
    Material g(ShaderKind::Standard, Vec4(1.0f, 1.0f, 1.0f, 0.55f));
    g.setName("Glass");
    g.setTransparent(true);
    return g;
  }();
  return m;
}

Material materialFor(Look look, PropShader shader) {
  return shader == PropShader::Prop ? cache::props(look) : cache::vegetation(look, shader);
}

}  // namespace

// Dresses a root made by the caller, without the lake or the settings objects, so it can be used
// apart from buildScenery. That is why it defines the layers itself.
void fillEnvironment(GameObject& envRoot, Look look) {
  World& w = envRoot.world();
  layers::define();
  const HeightField& f = cache::huntingGround();
  // Everything static under one root: combined into a draw per material when it starts.
  GameObject* env = &envRoot;
  env->addComponent<Environmentstatic>();
  GameObject* ground = w.createObject("TerrainMesh", &env->transform());
  ground->addComponent<MeshRenderer>(cache::terrainMesh(look), cache::terrain(look));

  // The prop's data and its mesh are fetched with the same kind, look and variant; if they
  // differed, the collider and material would belong to another shape.
  for (const PropPlacement& p : sceneryLayout(f, look, 1)) {
    const Prop& prop = cache::prop(p.kind, look, p.variant);
    GameObject* go = w.createObject(prop.name, &env->transform());
    go->tag = prop.surface.empty() ? "Untagged" : prop.surface;
    go->transform().localPosition = p.position;
    go->transform().setLocalEulerAngles(Vec3(0, p.yaw, 0));
    go->transform().localScale = Vec3(p.scale);
    go->addComponent<MeshRenderer>(cache::propMesh(p.kind, look, p.variant), materialFor(look, prop.shader));
    // A size of 0 on any one axis marks a prop without a collider, so (1, 0, 1) gets none.
    if (prop.colliderSize.x > 0 && prop.colliderSize.y > 0 && prop.colliderSize.z > 0)
      go->addComponent<BoxCollider>(prop.colliderSize, prop.colliderCentre);
    if (p.kind == PropKind::Barrel || p.kind == PropKind::ConcreteBlock) {
      // The bottle hangs from the environment root and not from its prop, so it takes on neither
      // the prop's scale nor its yaw.
      GameObject* bottle = w.createObject("GlassBottle", &env->transform());
      bottle->tag = "glass";
      // Because the prop's scale is not inherited, the top of its collider is scaled by hand:
      // centre 0.5, height 1.0 and scale 1.2 give (0.5 + 0.5) * 1.2 = 1.2 above the prop's
      // position.
      const float top = (prop.colliderCentre.y + prop.colliderSize.y * 0.5f) * p.scale;
      bottle->transform().localPosition = p.position + Vec3(0.1f, top, -0.05f);
      bottle->transform().localScale = Vec3(1.6f);
      bottle->addComponent<MeshRenderer>(cache::mesh("bottle", bottleMesh, 0), glassMaterial());
      // The mesh stands on its origin, so the box is raised by half its height and spans 0 to
      // 0.34, just over the bottle's 0.33. Sizes are in the bottle's own units, before the scale
      // of 1.6.
      bottle->addComponent<BoxCollider>(Vec3(0.16f, 0.34f, 0.16f), Vec3(0, 0.17f, 0));
    }
  }
}

// Takes the ladder as a parameter because CameraNearFar keeps its address: the ladder must outlive
// the world's use of that component.
void buildScenerySettings(World& w, Look look, const ladder::Ladder& levels) {
  layers::define();
  const HeightField& f = cache::huntingGround();
  const SceneryTuning t = tuningOf(look);
  GameObject* water = w.createObject("WaterSurface");
  water->layer = layers::kWater;
  // lakeCentre is a point on the ground plane, so its y goes into the world's z, while the height
  // comes from waterLevel.
  water->transform().localPosition = Vec3(f.lakeCentre.x, f.waterLevel, f.lakeCentre.y);
  water->addComponent<MeshRenderer>(cache::waterMesh(look), cache::water(look));

  GameObject* settings = w.createObject("SceneSettings");
  AGGlobalSettings* ag = settingsObject(w, settings, "AGGlobalSettings")->addComponent<AGGlobalSettings>();
  ag->TintNoiseTexture = Sprites::get("TintNoise");
  ag->TintNoiseContrast = t.tintContrast;
  ag->TranslucencyDistance = 150.0f;

  AGGlobalSnowGrass* sg = settingsObject(w, settings, "AGGlobalSnowGrass")->addComponent<AGGlobalSnowGrass>();
  sg->SnowGrassIntensity = t.snowGrass;
  sg->SnowGrassOffset = 0.6f;
  AGGlobalSnowProps* sp = settingsObject(w, settings, "AGGlobalSnowProps")->addComponent<AGGlobalSnowProps>();
  sp->SnowPropsIntensity = t.snowProps;
  sp->SnowPropsOffset = 0.6f;
  AGGlobalSnowTree* st = settingsObject(w, settings, "AGGlobalSnowTree")->addComponent<AGGlobalSnowTree>();
  st->SnowTreeIntensity = t.snowTree;
  // The firs carry snow of their own; the cover only adds to the tops of the branches.
  st->SnowTreeOffset = 0.5f;

  GameObject* windObj = settingsObject(w, settings, "AGGlobalWind");
  windObj->transform().setLocalEulerAngles(Vec3(0, t.windYaw, 0));  // the wind blows along its forward axis
  AGGlobalWind* wind = windObj->addComponent<AGGlobalWind>();
  wind->WindTreeAmplitude = t.treeWind;
  wind->WindGrassAmplitude = t.grassWind;
  // Trees and grass share one speed; only their amplitudes differ, as in the desert with 0.12
  // against 0.7.
  wind->WindTreeSpeed = t.windSpeed;
  wind->WindGrassSpeed = t.windSpeed;

  // These two carry no editing handle.
  w.createObject("skyboxmove", &settings->transform())->addComponent<skyboxmove>();
  CameraNearFar* nf = w.createObject("CameraNearFar", &settings->transform())->addComponent<CameraNearFar>();
  nf->cameraTag = "MainCamera";
  nf->newFarClipPlane = 2000.0f;  // the desert's far dunes
  nf->levelLadder = &levels;

  // Birdsong, desert wind or snow hush under the level's music.
  static const char* const kAmbience[] = {"ambience_jungle", "ambience_desert", "ambience_snow"};
  AudioSource* ambience = w.createObject("Ambience")->addComponent<AudioSource>();
  // The look's number is the index, unchecked, so the clips must stay in the order of the Look
  // values, and a new look needs a clip here.
  ambience->clip = AudioClips::get(kAmbience[static_cast<int>(look)]);
  ambience->loop = true;
  ambience->volume = 0.45f;
  ambience->playOnAwake = true;
}

void buildScenery(World& w, Scene&, Look look) {
  layers::define();
  // The props get a root of their own, since Environmentstatic works on what is under it; the
  // water and the settings objects are made outside that root.
  fillEnvironment(*w.createObject("Environment"), look);
  buildScenerySettings(w, look, ladder::kMain);
}

void buildJungleMode(World& w, Scene& s) { buildScenery(w, s, Look::Jungle); }
void buildDesertMode(World& w, Scene& s) { buildScenery(w, s, Look::Desert); }
void buildWinterMode(World& w, Scene& s) { buildScenery(w, s, Look::Snow); }

}  // namespace ws::scenes
