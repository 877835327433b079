/*
 * Builds the same draw list and UI mesh a drawn frame needs, then only counts them and records the
 * totals.
 */
#include "platform/headless/NullRenderer.h"

#include "platform/core/World.h"
#include "platform/render/UiGeometry.h"

namespace ws {

RenderStats NullRenderer::render(World& w, int width, int height) {
  plan_ = collectDrawList(w, width, height);
  UiMesh ui;
  buildUiMesh(w, nullptr, ui);
  RenderStats s = countFrame(plan_, int(ui.batches.size()), 0);
  setLastRenderStats(s);
  return s;
}

}  // namespace ws
