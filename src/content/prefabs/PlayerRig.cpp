#include "content/prefabs/PlayerRig.h"

#include <algorithm>
#include <mutex>

#include "content/Geometry.h"
#include "content/Sounds.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/LayerTable.h"
#include "content/prefabs/Lifetime.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace ws::content {

namespace {

GameObject* child(GameObject& parent, const std::string& name, Vec3 pos = Vec3(0)) {
  GameObject* go = parent.world().createObject(name, &parent.transform());
  go->layer = parent.layer;
  go->transform().localPosition = pos;
  return go;
}

void setLayerDeep(GameObject& go, int layer) {
  go.layer = layer;
  for (Transform* c : go.transform().children()) setLayerDeep(*c->gameObject(), layer);
}

struct GunParts {
  MeshPtr body, magazine, flash;
  GunModel model;
};

MeshData gunBody(int i) { return makeGun(i).body; }
MeshData gunMagazine(int i) { return makeGun(i).magazine; }
MeshData flash(int) { return muzzleFlashMesh(); }
MeshData shell(int kind) { return shellMesh(GunKind(kind)); }
// The cartridge x6 (0.3 long): from the chase pose under a metre behind it fills a good
// part of the lower view without hiding the animal ahead.
constexpr float kCartridgeScale = 6.0f;
MeshData bullet(int) {
  MeshData m = bulletMesh();
  for (auto& p : m.positions) p *= kCartridgeScale;
  return m;
}
// A short streak behind the cartridge: crossed cards, bright at the base, fading out.
MeshData streak(int) {
  MeshData m;
  const float w = 0.028f, len = 0.7f, z0 = -0.03f;
  const glm::vec4 c(1.0f, 0.85f, 0.55f, 1.0f);
  addDoubleQuad(m, {-w, 0, z0}, {-w * 0.3f, 0, z0 - len}, {w * 0.3f, 0, z0 - len}, {w, 0, z0}, c);
  addDoubleQuad(m, {0, -w, z0}, {0, w, z0}, {0, w * 0.3f, z0 - len}, {0, -w * 0.3f, z0 - len}, c);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const float t = (z0 - m.positions[i].z) / len;  // 0 at the cartridge, 1 at the end
    m.uvs.resize(m.positions.size());
    m.uvs[i] = {m.positions[i].x + m.positions[i].y > 0 ? 1.0f : 0.0f, 0.5f - 0.5f * t};
    m.colors[i] = glm::vec4(glm::vec3(c) * (1.0f - t) * 0.6f, 1.0f);
  }
  return m;
}

// The held gun is turned a little towards the middle of the view.
const Vec3 kGunBaseTurn(2.0f, -7.0f, 0.0f);

// Recoil strength per gun: how far the model kicks back and up.
struct Kick {
  float back, pitch;
};
constexpr Kick kKick[kGunCount] = {{0.03f, 7},  {0.04f, 12}, {0.015f, 2.5f}, {0.025f, 4}, {0.035f, 6},
                                   {0.06f, 11}, {0.02f, 3},  {0.05f, 8},     {0.015f, 2}};
constexpr GunClipLengths kLengths[kGunCount] = {
    {0.28f, 1.5f, 0.6f, 0.4f},  {0.5f, 2.2f, 0.7f, 0.4f},   {0.09f, 1.7f, 0.7f, 0.4f},
    {0.22f, 1.9f, 0.8f, 0.45f}, {0.45f, 2.1f, 0.8f, 0.45f}, {0.85f, 2.6f, 0.9f, 0.5f},
    {0.11f, 1.9f, 0.8f, 0.45f}, {1.2f, 2.8f, 1.0f, 0.5f},   {0.08f, 3.2f, 1.0f, 0.5f}};

std::vector<AnimClipRef> gunClips(int i, const GunModel& g) {
  const GunClipLengths L = kLengths[i];
  const Kick k = kKick[i];
  const Vec3 mag = g.magazinePos;
  auto clip = [](std::string name, float length) {
    auto c = std::make_shared<AnimClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = false;
    return c;
  };
  using P = AnimTrack::Property;
  // Every clip keys Model's pose and the magazine, so the next clip starts from rest.
  auto rest = [&](AnimClip& c, bool magToo) {
    if (magToo) c.tracks.push_back({"Model/Magazine", P::Position, {{0, mag}}});
  };

  auto fire = clip("fire", L.fire);
  const float f = L.fire;
  fire->tracks.push_back({"Model", P::Position, {{0, Vec3(0)}, {f * 0.18f, Vec3(0, 0.004f, -k.back)}, {f, Vec3(0)}}});
  if (g.name.find("Sniper") != std::string::npos || g.name.find("Shotgun") != std::string::npos) {
    // Bolt or pump: the gun rolls to work the action after the kick.
    fire->tracks.push_back({"Model",
                            P::Rotation,
                            {{0, Vec3(0)},
                             {f * 0.15f, Vec3(-k.pitch, 0, 0)},
                             {f * 0.45f, Vec3(-2, 4, 12)},
                             {f * 0.75f, Vec3(-1, 2, 10)},
                             {f, Vec3(0)}}});
  } else {
    fire->tracks.push_back({"Model", P::Rotation, {{0, Vec3(0)}, {f * 0.18f, Vec3(-k.pitch, 0, 0)}, {f, Vec3(0)}}});
  }
  rest(*fire, true);

  auto reload = clip("reload", L.reload);
  const float r = L.reload;
  const Vec3 tilt(12, -14, 30);
  reload->tracks.push_back(
      {"Model",
       P::Rotation,
       {{0, Vec3(0)}, {r * 0.18f, tilt}, {r * 0.55f, tilt + Vec3(-3, 0, 4)}, {r * 0.82f, tilt}, {r, Vec3(0)}}});
  reload->tracks.push_back(
      {"Model",
       P::Position,
       {{0, Vec3(0)}, {r * 0.18f, Vec3(-0.02f, -0.05f, 0)}, {r * 0.82f, Vec3(-0.02f, -0.05f, 0)}, {r, Vec3(0)}}});
  // Out it drops, in comes the fresh one (the weapon cycle hides it in between).
  reload->tracks.push_back({"Model/Magazine",
                            P::Position,
                            {{0, mag},
                             {r * 0.2f, mag},
                             {r * 0.4f, mag + Vec3(0, -0.35f, 0)},
                             {r * 0.55f, mag + Vec3(0, -0.3f, 0.05f)},
                             {r * 0.72f, mag},
                             {r, mag}}});

  auto ready = clip("ready", L.ready);
  const float a = L.ready;
  ready->tracks.push_back({"Model", P::Rotation, {{0, Vec3(45, -20, -10)}, {a * 0.8f, Vec3(-2, 0, 0)}, {a, Vec3(0)}}});
  ready->tracks.push_back({"Model", P::Position, {{0, Vec3(0.02f, -0.25f, -0.05f)}, {a * 0.8f, Vec3(0)}, {a, Vec3(0)}}});
  rest(*ready, true);

  auto hide = clip("hide", L.hide);
  const float h = L.hide;
  hide->tracks.push_back({"Model", P::Rotation, {{0, Vec3(0)}, {h, Vec3(45, -20, -10)}}});
  hide->tracks.push_back({"Model", P::Position, {{0, Vec3(0)}, {h, Vec3(0.02f, -0.25f, -0.05f)}}});
  rest(*hide, true);
  // Every Model rotation is about the base turn that shows the gun's right side.
  for (auto* c : {fire.get(), reload.get(), ready.get(), hide.get()})
    for (AnimTrack& t : c->tracks)
      if (t.path == "Model" && t.property == P::Rotation)
        for (AnimKey& k : t.keys) k.value += kGunBaseTurn;
  return {fire, reload, ready, hide};
}

const std::vector<AnimClipRef>& cachedGunClips(int i) {
  static std::vector<AnimClipRef> made[kGunCount];
  static std::mutex m;
  std::lock_guard<std::mutex> g(m);
  if (made[i].empty()) made[i] = gunClips(i, makeGun(i));
  return made[i];
}

const GunModel& gunModel(int i) {
  static GunModel made[kGunCount];
  static std::once_flag once;
  std::call_once(once, [] {
    for (int k = 0; k < kGunCount; ++k) made[k] = makeGun(k);
  });
  return made[i];
}

GunRigParts buildGun(GameObject& holder, int i) {
  const GunInfo& info = gunCatalogue()[size_t(i)];
  const GunModel& g = gunModel(i);
  GunRigParts p;
  GameObject* gun = p.gun = child(holder, gunObjectName(i), gunHipPosition(i));
  gun->layer = layers::kGun;

  AudioSource* audio = p.audio = child(*gun, "Audio")->addComponent<AudioSource>();
  audio->clip = AudioClips::get(info.readySound);
  AudioSource* fireAudio = p.fireAudio = child(*gun, "FireAudio")->addComponent<AudioSource>();
  fireAudio->clip = AudioClips::get(info.shotSound);

  GameObject* model = p.model = child(*gun, "Model");
  model->transform().setLocalEulerAngles(kGunBaseTurn);
  model->addComponent<MeshRenderer>(cache::mesh("gun" + std::to_string(i), gunBody, i), cache::guns());
  GameObject* mag = p.magazine = child(*model, "Magazine", g.magazinePos);
  mag->addComponent<MeshRenderer>(cache::mesh("mag" + std::to_string(i), gunMagazine, i), cache::guns());
  GameObject* muzzle = p.muzzle = child(*model, "Muzzle", g.muzzlePos);
  // Bigger guns, bigger flash.
  muzzle->transform().localScale = Vec3(i == 0 || i == 1 ? 0.7f : (i == 5 || i == 7 || i == 8 ? 1.4f : 1.0f));
  muzzle->addComponent<MeshRenderer>(cache::mesh("flash", flash, 0), cache::sprite("MuzzleFlash"));
  muzzle->setActive(false);
  GameObject* smoke = child(*model, "MuzzleSmoke", g.muzzlePos);
  buildMuzzleSmoke(*smoke);
  p.muzzleSmoke = smoke->getComponent<ParticleSystem>();
  p.shellPos = child(*model, "ShellPos", g.shellPos);

  ClipPlayer* clips = p.clips = gun->addComponent<ClipPlayer>();
  for (const AnimClipRef& c : cachedGunClips(i)) clips->addClip(c);
  setLayerDeep(*gun, layers::kGun);
  gun->setActive(i == 0);
  return p;
}

Camera* addCamera(GameObject& go, float fov) {
  Camera* c = go.addComponent<Camera>();
  c->fieldOfView = fov;
  return c;
}

}  // namespace

GunClipLengths gunClipLengths(int index) { return kLengths[index >= 0 && index < kGunCount ? index : 0]; }

Vec3 gunHipPosition(int index) {
  const GunModel& g = gunModel(index >= 0 && index < kGunCount ? index : 0);
  // Framed for the gun camera's 32 degrees: the grip low and right, long guns drawn back so
  // the stock passes the eye and the muzzle stays inside the view.
  const float reach = std::clamp((g.muzzlePos.z - 0.17f) * 0.2f, 0.0f, 0.2f);
  return Vec3(0.10f + reach * 0.1f, -0.095f - g.sightPos.y * 0.5f, 0.42f - reach);
}

float gunShellDelay(int index) {
  // Bolt and pump guns throw the case when the action is worked, the others at once.
  return index == 7 || index == 5 ? gunClipLengths(index).fire * 0.45f : 0.02f;
}

std::string gunObjectName(int index) { return gunModel(index >= 0 && index < kGunCount ? index : 0).name; }

std::string scopeCameraName(int index) {
  switch (index) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 6:
      return "ScopeCamera_" + std::to_string(index);
    default:
      return "";
  }
}

PlayerRigParts buildPlayerRig(GameObject& root) {
  PlayerRigParts rig;
  rig.root = &root;
  layers::define();
  root.tag = "Player";
  root.layer = layers::kPlayer;
  GameObject* view = rig.viewRig = child(root, "ViewRig", Vec3(0, 1.7f, 0));
  GameObject* cam = child(*view, "MainCamera");
  cam->tag = "MainCamera";
  Camera* main = rig.mainCamera = addCamera(*cam, kMainFieldOfView);
  main->nearClip = 0.3f;
  main->farClip = 1500.0f;
  main->cullingMask = layers::mainCameraMask();

  GameObject* gunCamObj = child(*cam, "GunCamera");
  Camera* gunCam = rig.gunCamera = addCamera(*gunCamObj, 32.0f);
  gunCam->depth = 1;
  gunCam->clearFlags = CameraClearFlags::DepthOnly;
  gunCam->cullingMask = layers::gunCameraMask();
  gunCam->nearClip = 0.01f;
  gunCam->farClip = 10.0f;

  // A scope camera starts as the main view; its gun's scope switch sets the zoom (one table
  // for both ladders) each time it scopes in, so no view here can be wider than the main one.
  for (int i = 0; i < kGunCount; ++i) {
    const std::string n = scopeCameraName(i);
    if (n.empty()) continue;
    Camera* sc = addCamera(*child(*cam, n), main->fieldOfView);
    sc->cullingMask = layers::mainCameraMask();
    sc->farClip = 1500.0f;
    sc->setEnabled(false);
    rig.scopeCameras[size_t(i)] = sc;
  }
  rig.firePosition = child(*cam, "FirePosition");
  rig.bulletSpawn = child(*cam, "BulletT", Vec3(0.0f, -0.08f, 0.8f));
  GameObject* guns = rig.gunHolder = child(*cam, "Guns");
  for (int i = 0; i < kGunCount; ++i) rig.guns[size_t(i)] = buildGun(*guns, i);
  return rig;
}

PrefabRef playerPrefab() {
  return makePrefab("Player", [](GameObject& root) { buildPlayerRig(root); });
}

BulletRigParts buildBulletRig(GameObject& root) {
  BulletRigParts rig;
  rig.root = &root;
  layers::define();
  root.tag = "Bullet";
  root.layer = layers::kProjectiles;
  root.addComponent<SphereCollider>(0.35f)->setTrigger(true);
  Rigidbody* rb = root.addComponent<Rigidbody>(0.05f);
  rb->setIsKinematic(true);
  rb->setUseGravity(false);
  GameObject* visual = child(root, "Visual");
  visual->addComponent<MeshRenderer>(cache::mesh("bullet", bullet, 0), cache::cartridge());
  child(*visual, "Streak")->addComponent<MeshRenderer>(cache::mesh("bulletStreak", streak, 0), cache::sprite("Glow", true));
  GameObject* trail = child(root, "Trail", Vec3(0, 0, -0.1f));
  trail->transform().setLocalEulerAngles(Vec3(0, 180, 0));
  ParticleSystem* ps = trail->addComponent<ParticleSystem>();
  ps->sprite = "Smoke";
  ps->rateOverTime = 40;
  ps->startSpeed = 0.2f;
  ps->startSize = 0.06f;
  ps->endSizeScale = 2.5f;
  ps->startLifetime = 0.25f;
  ps->coneAngle = 6;
  ps->startColor = Vec4(0.9f, 0.9f, 0.9f, 0.35f);

  // The camera chases the cartridge from behind and a little above, looking down the path
  // (CamMove aims it at the animal): start, then closer (MidPos), then back and up a little
  // as the animal nears (EndPos), so the hit is framed wider.
  GameObject* camObj = child(root, "BulletCamera", Vec3(0.22f, 0.16f, -0.95f));
  camObj->transform().lookAt(root.transform().position() + Vec3(0, 0, 8));
  Camera* c = rig.camera = addCamera(*camObj, 50.0f);
  c->depth = 5;
  c->nearClip = 0.05f;
  c->farClip = 1500.0f;
  c->cullingMask = layers::mainCameraMask();
  GameObject* mid = rig.midPos = child(root, "MidPos", Vec3(0.26f, 0.12f, -0.7f));
  mid->transform().lookAt(root.transform().position() + Vec3(0, 0, 8));
  GameObject* end = rig.endPos = child(root, "EndPos", Vec3(0.34f, 0.22f, -1.1f));
  end->transform().lookAt(root.transform().position() + Vec3(0, 0, 8));
  return rig;
}

PrefabRef bulletPrefab() {
  return makePrefab("Bullet", [](GameObject& root) { buildBulletRig(root); });
}

PrefabRef shellPrefab(GunKind kind) {
  return makePrefab("Shell", [kind](GameObject& root) {
    layers::define();
    root.layer = layers::kShells;
    MeshPtr m = cache::mesh("shell" + std::to_string(int(kind)), shell, int(kind));
    root.addComponent<MeshRenderer>(m, cache::guns());
    const Vec3 size = m->boundsMax() - m->boundsMin();
    root.addComponent<BoxCollider>(glm::max(size, Vec3(0.01f)), (m->boundsMax() + m->boundsMin()) * 0.5f);
    Rigidbody* rb = root.addComponent<Rigidbody>(0.25f);
    rb->setAngularDrag(0.5f);
    root.addComponent<Lifetime>(4.0f);
  });
}

}  // namespace ws::content
