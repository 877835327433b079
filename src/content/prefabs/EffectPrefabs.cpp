/*
 * Builds effect templates, a coin, and two emitters fitted to an object the caller supplies. Each
 * template gives makePrefab a function that fills in a root object. The one-shot effects take
 * their emitter settings from burst(), override a few fields through the pointer it returns, and
 * add a Lifetime longer than the nominal particle life. Meshes come from the cache under a key,
 * with a builder function to make them.
 */
#include "content/prefabs/EffectPrefabs.h"

#include "content/Effects.h"
#include "content/Geometry.h"
#include "content/Raster.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/Lifetime.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

namespace ws::content {

namespace {

// The lift is baked into the vertices, so the object itself can sit exactly on the hit point. The
// unused int fits the builder signature cache::mesh takes.
MeshData decalQuad(int) {
  MeshData m = primitives::plane(0.35f, 1);
  for (auto& p : m.positions) p.y += 0.01f;
  return m;
}

MeshData coinMesh(int) {
  // A flat gold disc standing up, facing +z, with a darker rim.
  MeshData m = cylinder(0.5f, 0.08f, 24, hexColor(0xF2C230));
  // The rim is 0.02 larger in radius but 0.02 shorter, so it rings the edge without covering the
  // gold faces.
  MeshData rim = cylinder(0.52f, 0.06f, 24, hexColor(0xC08A18));
  MeshData out;
  // The turn about x lays the cylinder's y axis along z; each shift is half that disc's height,
  // 0.04 of 0.08 and 0.03 of 0.06.
  appendMesh(out, m, trs(Vec3(0, 0, -0.04f), Vec3(90, 0, 0)));
  appendMesh(out, rim, trs(Vec3(0, 0, -0.03f), Vec3(90, 0, 0)));
  return out;
}

ParticleSystem* burst(GameObject& root, const std::string& sprite, int count, Vec4 color, float size, float speed, float life,
                      float gravity) {
  ParticleSystem* ps = root.addComponent<ParticleSystem>();
  ps->sprite = sprite;
  ps->burstCount = count;
  ps->startColor = color;
  ps->startSize = size;
  ps->startSpeed = speed;
  ps->startLifetime = life;
  ps->gravityModifier = gravity;
  ps->coneAngle = 180.0f;
  ps->looping = false;
  ps->duration = 0.1f;
  // With no steady rate, the particles come from burstCount alone.
  ps->rateOverTime = 0.0f;
  ps->playOnAwake = true;
  return ps;
}

}  // namespace

PrefabRef featherPrefab(Vec4 tint) {
  return makePrefab("Feathers", [tint](GameObject& root) {
    ParticleSystem* ps = burst(root, "Feather", 16, tint, 0.5f, 2.5f, 2.6f, 0.12f);
    ps->shapeRadius = 0.4f;
    ps->endSizeScale = 0.8f;
    ps->randomness = 0.5f;
    root.addComponent<Lifetime>(3.0f);
  });
}

PrefabRef impactPrefab(const std::string& surface) {
  // Worked out here and captured by value, so the template keeps its own copy of the mark name.
  const std::string mark = impactMarkName(surface);
  return makePrefab("Impact_" + (surface.empty() ? std::string("Untagged") : surface), [mark](GameObject& root) {
    if (!mark.empty()) {
      GameObject* q = root.world().createObject("Mark", &root.transform());
      q->addComponent<MeshRenderer>(cache::mesh("decal", decalQuad, 0), cache::sprite(mark));
      // A puff of dust or splinters with the mark.
      ParticleSystem* ps = burst(root, "Smoke", 4, Vec4(0.75f, 0.7f, 0.62f, 0.7f), 0.25f, 1.2f, 0.6f, 0.05f);
      // Narrows burst()'s 180 degree spread, so the puff leaves in one direction.
      ps->coneAngle = 30.0f;
      ps->endSizeScale = 2.0f;
    }
    // Outside the test, so a copy without a mark is removed after 8 seconds too.
    root.addComponent<Lifetime>(8.0f);
  });
}

PrefabRef bloodPrefab() {
  return makePrefab("Blood", [](GameObject& root) {
    burst(root, "Blood", 12, Vec4(0.75f, 0.05f, 0.04f, 1.0f), 0.3f, 2.0f, 0.7f, 0.6f)->endSizeScale = 1.6f;
    root.addComponent<Lifetime>(1.5f);
  });
}

PrefabRef starBurstPrefab() {
  return makePrefab("StarBurst", [](GameObject& root) {
    ParticleSystem* ps = burst(root, "Spark", 14, Vec4(1.0f, 0.85f, 0.3f, 1.0f), 0.2f, 2.2f, 0.6f, 0.2f);
    ps->additive = true;
    root.addComponent<Lifetime>(1.0f);
  });
}

void buildCoin(GameObject& root) {
  root.tag = "Coins";
  root.addComponent<MeshRenderer>(cache::mesh("coin", coinMesh, 0), cache::guns());
}

PrefabRef coinPrefab() { return makePrefab("Coin", buildCoin); }

// With no rate, burst or play on awake set here, smoke waits for the caller to emit it. Negative
// gravity makes it rise. At 0.9 seconds a puff, the cap of 40 is reached only above about 44 puffs
// a second.
ParticleSystem* buildMuzzleSmoke(GameObject& go) {
  ParticleSystem* ps = go.addComponent<ParticleSystem>();
  ps->sprite = "Smoke";
  ps->startColor = Vec4(0.85f, 0.85f, 0.85f, 0.45f);
  ps->startSize = 0.06f;
  ps->endSizeScale = 4.0f;
  ps->startSpeed = 0.25f;
  ps->startLifetime = 0.9f;
  ps->coneAngle = 15.0f;
  ps->gravityModifier = -0.02f;
  ps->looping = false;
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  ps->maxParticles = 40;
  return ps;
}

// Both emitters are children of go, so its active state governs them together. Rate times lifetime
// gives the load: about 60 x 3 = 180 confetti pieces, after the opening 40, and 25 x 1.2 = 30
// sparkles.
void buildVictoryParticle(GameObject& go) {
  GameObject* confetti = go.world().createObject("Confetti", &go.transform());
  confetti->transform().localPosition = Vec3(0, 3.0f, 4.0f);
  confetti->transform().setLocalEulerAngles(Vec3(-90, 0, 0));  // sprays up
  ParticleSystem* c = confetti->addComponent<ParticleSystem>();
  c->sprite = "Confetti";
  c->rateOverTime = 60;
  c->burstCount = 40;
  c->startSpeed = 5.0f;
  c->startSize = 0.18f;
  c->startLifetime = 3.0f;
  c->gravityModifier = 0.25f;
  c->coneAngle = 40.0f;
  c->shapeRadius = 1.0f;
  c->randomness = 0.6f;
  c->startColor = Vec4(1.0f, 0.8f, 0.35f, 1.0f);
  c->looping = true;
  GameObject* sparkle = go.world().createObject("Sparkles", &go.transform());
  sparkle->transform().localPosition = Vec3(0, 1.5f, 4.0f);
  ParticleSystem* s = sparkle->addComponent<ParticleSystem>();
  s->sprite = "Glow";
  s->additive = true;
  s->rateOverTime = 25;
  s->startSpeed = 1.0f;
  s->startSize = 0.3f;
  s->startLifetime = 1.2f;
  s->coneAngle = 180.0f;
  s->shapeRadius = 2.0f;
  s->startColor = Vec4(1.0f, 0.95f, 0.6f, 1.0f);
  s->looping = true;
}

// Matches case-sensitive parts of the name, and the first hit wins. A name with none of them, even
// an empty one, gets the grey-brown at the end.
Vec4 featherTint(const std::string& name) {
  if (name.find("Brown") != std::string::npos) return Vec4(0.62f, 0.46f, 0.3f, 1.0f);
  if (name.find("White") != std::string::npos) return Vec4(1.0f);
  if (name.find("Eagle") != std::string::npos) return Vec4(0.45f, 0.33f, 0.22f, 1.0f);
  return Vec4(0.55f, 0.5f, 0.42f, 1.0f);
}

}  // namespace ws::content
