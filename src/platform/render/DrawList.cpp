/*
 * Turns a world into a plan of what to draw, and adds up what that plan costs. One walk over the
 * world gathers cameras, renderers, particle systems and the strongest light; each camera then
 * gets its own pass, filtered by layer and frustum and sorted for drawing. The plan borrows
 * pointers to components, meshes, materials and settings, so it must be used before the world
 * changes or goes away. The counter reads only the finished plan and the UI totals handed to it.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/core/World.h"

namespace ws {

static RenderStats gLastStats;
RenderStats lastRenderStats() { return gLastStats; }
void setLastRenderStats(const RenderStats& s) { gLastStats = s; }

// Tests the eight corners in clip space without dividing by w, so corners behind the camera need
// no special case. The test is cautious: a box near a frustum corner may be kept though no part of
// it shows, because no single plane has all its corners outside.
bool boxInFrustum(const Mat4& mvp, const Bounds& b) {
  Vec4 c[8];
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose min or max per axis: i = 5 is max x, min y, max z.
    Vec3 p((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
    c[i] = mvp * Vec4(p, 1.0f);
  }
  // Outside when every corner lies beyond the same clip plane.
  for (int axis = 0; axis < 3; ++axis) {
    bool allBelow = true, allAbove = true;
    for (auto& v : c) {
      if (v[axis] >= -v.w) allBelow = false;
      if (v[axis] <= v.w) allAbove = false;
    }
    if (allBelow || allAbove) return false;
  }
  return true;
}

// How many pixels of the pass's height a box's largest side spans at a distance (a sphere's
// worth, whichever way it turns).
float spanPixels(const Bounds& b, const Mat4& model, const CameraPass& pass, float distance) {
  // The lengths of the matrix's first three columns are its scale along each axis, whatever the
  // rotation.
  const Vec3 size = b.size() * Vec3(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
  const float side = std::max(size.x, std::max(size.y, size.z));
  // projection[1][1] is 1 / tan(fov / 2), 1.732 for 60 degrees. A side of 2 at distance 10 in a
  // pass 1080 high spans 2 * 1.732 * 0.5 * 1080 / 10, about 187 pixels. The floor on distance
  // prevents a division by zero at the camera itself.
  return side * pass.projection[1][1] * 0.5f * float(pass.height) / std::max(distance, 0.001f);
}

FramePlan collectDrawList(World& w, int width, int height) {
  FramePlan plan;
  plan.width = width;
  plan.height = height;
  plan.settings = &renderSettings(w);
  plan.time = static_cast<float>(w.time().time);

  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<ParticleSystem*> particles;
  Light* sun = nullptr;
  w.forEachObject([&](GameObject* go) {
    if (go->isDestroyed() || !go->activeInHierarchy()) return;
    for (auto& c : go->components()) {
      if (!c->enabled()) continue;
      Component* raw = c.get();
      if (auto* r = dynamic_cast<MeshRenderer*>(raw)) {
        if (r->mesh && !r->mesh->indices.empty()) renderers.push_back(r);
      } else if (auto* cam = dynamic_cast<Camera*>(raw)) {
        cameras.push_back(cam);
      } else if (auto* ps = dynamic_cast<ParticleSystem*>(raw)) {
        if (ps->particleCount() > 0) particles.push_back(ps);
      } else if (auto* l = dynamic_cast<Light*>(raw)) {
        // Only a strictly brighter light takes over, so of equal lights the first one met stays
        // the sun.
        if (!sun || l->intensity > sun->intensity) sun = l;
      }
    }
  });
  if (sun) {
    plan.hasSun = true;
    plan.sunDirection = math::normalizeSafe(sun->direction());
    plan.sunColor = Vec4(Vec3(sun->color) * sun->intensity, 1.0f);
  }
  // The stable sort keeps cameras of equal depth in the order the walk found them, so their
  // drawing order does not flicker between frames.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  // Model matrices are shared by every camera.
  std::vector<Mat4> models(renderers.size());
  std::vector<const Outline*> outlines(renderers.size());
  for (size_t i = 0; i < renderers.size(); ++i) {
    models[i] = renderers[i]->transform().localToWorldMatrix();
    const Outline* o = renderers[i]->gameObject()->getComponentInParent<Outline>();
    // If the outline found is disabled or inactive the mesh gets none; no further search is made.
    outlines[i] = o && o->enabled() && o->gameObject()->activeInHierarchy() ? o : nullptr;
  }

  for (Camera* cam : cameras) {
    CameraPass pass;
    pass.camera = cam;
    pass.x = static_cast<int>(cam->viewport.x * width);
    pass.y = static_cast<int>(cam->viewport.y * height);
    // At least one pixel each way, so a tiny viewport cannot cause a division by zero in the
    // aspect below.
    pass.width = std::max(1, static_cast<int>(cam->viewport.z * width));
    pass.height = std::max(1, static_cast<int>(cam->viewport.w * height));
    pass.view = cam->worldToCameraMatrix();
    pass.projection = cam->projectionMatrix(float(pass.width) / float(pass.height));
    pass.viewProjection = pass.projection * pass.view;
    pass.position = cam->transform().position();
    pass.clear = cam->clearFlags;
    pass.background = cam->backgroundColor;
    pass.drawSky = cam->clearFlags == CameraClearFlags::Skybox && plan.settings->skybox.valid();
    for (size_t i = 0; i < renderers.size(); ++i) {
      MeshRenderer* r = renderers[i];
      if (!cam->drawsLayer(r->gameObject()->layer)) continue;
      DrawItem item{r, r->mesh.get(), &r->material, models[i], 0.0f, outlines[i]};
      // Sky meshes skip the frustum test and the sorting: they are drawn round the camera, so
      // where they stand in the world says nothing about whether they show.
      if (r->material.shader() == ShaderKind::Sky) {
        pass.sky.push_back(item);
        continue;
      }
      if (!boxInFrustum(pass.viewProjection * models[i], r->localBounds())) {
        ++pass.culled;
        continue;
      }
      Vec3 centre = Vec3(models[i] * Vec4(r->localBounds().center(), 1.0f));
      // Measured to the centre of the box, and used both for sorting and for choosing the far
      // mesh.
      item.distance = glm::length(centre - pass.position);
      if (r->farMesh && !r->farMesh->indices.empty() &&
          spanPixels(r->localBounds(), models[i], pass, item.distance) < r->farBelowPixels)
        item.mesh = r->farMesh.get();
      (r->material.transparent() ? pass.transparent : pass.opaque).push_back(item);
    }
    // Nearest first lets the depth test reject hidden pixels before they are shaded.
    std::sort(pass.opaque.begin(), pass.opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    // Blending needs what lies behind to be drawn already, so farther items come first, but only
    // within one render queue; a lower queue goes first at any distance.
    std::sort(pass.transparent.begin(), pass.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
      int qa = a.material->data()->renderQueue, qb = b.material->data()->renderQueue;
      if (qa != qb) return qa < qb;
      return a.distance > b.distance;
    });
    // Particle systems are filtered by layer alone, so those out of view are still listed and
    // counted.
    for (ParticleSystem* ps : particles)
      if (cam->drawsLayer(ps->gameObject()->layer)) pass.particles.push_back(ps);
    plan.passes.push_back(std::move(pass));
  }
  return plan;
}

// The result points into plan.passes and lasts only as long as the plan does.
const CameraPass* framingPass(const FramePlan& plan) {
  const CameraPass* shown = nullptr;
  for (const CameraPass& p : plan.passes) {
    const bool clearsColour = p.clear == CameraClearFlags::Skybox || p.clear == CameraClearFlags::SolidColor;
    if (clearsColour && p.x == 0 && p.y == 0 && p.width == plan.width && p.height == plan.height) shown = &p;
  }
  return shown;
}

// The built-in sky sphere: 32 segments, 16 rings, poles as single triangles.
constexpr int kSkyTriangles = 32 * 2 * (16 - 1);

RenderStats countFrame(const FramePlan& plan, int uiBatches, int uiTriangles) {
  RenderStats s;
  s.cameras = int(plan.passes.size());
  auto mesh = [&](const DrawItem& d) {
    s.drawCalls += 1;
    s.triangles += int(d.mesh->triangleCount());
    if (d.outline) {
      s.drawCalls += 1;
      s.triangles += int(d.mesh->triangleCount());
    }
  };
  for (const CameraPass& p : plan.passes) {
    if (p.drawSky) {
      s.drawCalls += 1;
      // Without a custom sky mesh the built-in sphere counts as 32 * 2 * 15 = 960 triangles.
      s.triangles += plan.settings && plan.settings->skyboxMesh ? int(plan.settings->skyboxMesh->triangleCount()) : kSkyTriangles;
    }
    for (auto& d : p.sky) mesh(d);
    for (auto& d : p.opaque) mesh(d);
    for (auto& d : p.transparent) mesh(d);
    for (const ParticleSystem* ps : p.particles) {
      s.drawCalls += 1;
      // Each particle is a quad of two triangles, and a whole system is one draw call.
      s.triangles += 2 * ps->particleCount();
    }
    s.culled += p.culled;
  }
  s.uiDrawCalls = uiBatches;
  s.drawCalls += uiBatches;
  s.triangles += uiTriangles;
  return s;
}

}  // namespace ws
