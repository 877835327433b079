#pragma once
// What a frame draws, worked out once for the GL renderer and the headless counter alike:
// the cameras in depth order, and per camera the meshes that pass its culling mask and
// frustum, opaque ones front to back and transparent ones back to front.
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"

namespace ws {

class World;

struct RenderStats {
  int drawCalls = 0;  // 3D and UI together
  int triangles = 0;
  int cameras = 0;
  int uiDrawCalls = 0;
  int culled = 0;  // meshes left out by the frustum
};

struct DrawItem {
  const MeshRenderer* renderer = nullptr;
  const MeshData* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1.0f};
  float distance = 0;
  const Outline* outline = nullptr;
};

struct CameraPass {
  Camera* camera = nullptr;
  Mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
  Vec3 position{0};
  int x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom left
  CameraClearFlags clear = CameraClearFlags::Skybox;
  Vec4 background{0};
  bool drawSky = false;
  std::vector<DrawItem> sky;  // meshes with sky materials, drawn first round the camera
  std::vector<DrawItem> opaque, transparent;
  std::vector<const ParticleSystem*> particles;
  int culled = 0;
};

struct FramePlan {
  std::vector<CameraPass> passes;
  const RenderSettings* settings = nullptr;
  bool hasSun = false;
  Vec3 sunDirection{0, -1, 0};  // the way the light travels
  Vec4 sunColor{0};             // colour x intensity
  float time = 0;               // scaled seconds, for moving shaders
  int width = 0, height = 0;
};

// Whether a box (object space) can be seen through a view-projection matrix.
bool boxInFrustum(const Mat4& mvp, const Bounds& b);

FramePlan collectDrawList(World& w, int width, int height);
// How many pixels of a pass's height the largest side of a box spans at a distance; a
// renderer's farMesh is drawn below its farBelowPixels.
float spanPixels(const Bounds& b, const Mat4& model, const CameraPass& pass, float distance);

// The pass whose picture the frame shows: the last in drawing order that clears colour over
// the whole screen (a gun camera only adds to it). Null when no camera draws.
const CameraPass* framingPass(const FramePlan& plan);

// Something that draws a world (GL on desktop, a counter headless).
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the 3D view and then every canvas, at the given size in pixels.
  virtual RenderStats render(World& w, int width, int height) = 0;
};

// What one frame costs in draw calls and triangles: the headless renderer's whole answer, and
// the GL renderer's own count.
RenderStats countFrame(const FramePlan& plan, int uiBatches, int uiTriangles);

// The stats of the last frame any renderer drew (for --stats and the automation dump).
RenderStats lastRenderStats();
void setLastRenderStats(const RenderStats& s);

}  // namespace ws
