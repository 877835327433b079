#include "platform/headless/NullRenderer.h"

#include "platform/core/World.h"
#include "platform/render/UiGeometry.h"

namespace ws {

// The built-in sky sphere: 32 segments, 16 rings, poles as single triangles.
static constexpr int kSkyTriangles = 32 * 2 * (16 - 1);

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
      s.triangles += plan.settings && plan.settings->skyboxMesh ? int(plan.settings->skyboxMesh->triangleCount()) : kSkyTriangles;
    }
    for (auto& d : p.sky) mesh(d);
    for (auto& d : p.opaque) mesh(d);
    for (auto& d : p.transparent) mesh(d);
    for (const ParticleSystem* ps : p.particles) {
      s.drawCalls += 1;
      s.triangles += 2 * ps->particleCount();
    }
    s.culled += p.culled;
  }
  s.uiDrawCalls = uiBatches;
  s.drawCalls += uiBatches;
  s.triangles += uiTriangles;
  return s;
}

RenderStats NullRenderer::render(World& w, int width, int height) {
  plan_ = collectDrawList(w, width, height);
  UiMesh ui;
  buildUiMesh(w, nullptr, ui);
  RenderStats s = countFrame(plan_, int(ui.batches.size()), 0);
  setLastRenderStats(s);
  return s;
}

}  // namespace ws
