#pragma once
// The headless renderer: draws nothing, but counts the draw calls and triangles the GL
// renderer would issue for the same frame.
#include "platform/render/DrawList.h"

namespace ws {

class NullRenderer : public Renderer {
 public:
  RenderStats render(World& w, int width, int height) override;
  // The plan of the last frame, for tests that look at what would be drawn.
  const FramePlan& lastPlan() const { return plan_; }

 private:
  FramePlan plan_;
};

}  // namespace ws
