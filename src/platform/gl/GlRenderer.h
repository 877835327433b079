#pragma once
// The OpenGL 3.3 core renderer (shaders kept to what OpenGL ES 3.0 also accepts). Needs a
// current context; draws into whatever framebuffer is bound.
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/ImageData.h"

namespace ws {

class GlRenderer : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;
  // Compiles the shaders; false (and logged) when the context cannot run them.
  bool init();
  RenderStats render(World& w, int width, int height) override;
  // The 3D scene's share of the target's pixels in each direction (0.1..1); the HUD draws
  // at full size. Ignored on a multisampled target.
  void setSceneScale(float s);
  // "vendor / renderer / version" of the context.
  std::string info() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether GL_RENDERER names a CPU rasteriser (llvmpipe, softpipe, SwiftShader), where every
// pixel, sample and texel fetch is CPU work.
bool isSoftwareRenderer(const std::string& glRenderer);
// Anti-aliasing samples for a context whose GL_RENDERER string is `glRenderer`: `asked`
// when it is 0 or more (the setting "render.msaa"), else none on a software renderer, where
// every sample is CPU work, and 4 on a GPU.
int chooseMsaaSamples(const std::string& glRenderer, int asked);

// Reads a rectangle of the bound framebuffer into an image (top row first, alpha forced
// opaque, as screenshots should be).
ImageData readFramebuffer(int x, int y, int width, int height);

// An offscreen colour + depth target of a fixed size, multisampled when samples > 0.
class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  bool create(int width, int height, int samples = 0);
  void bind() const;
  static void bindDefault();
  // Copies (and resolves) the colour into the window's framebuffer, which is then bound.
  void blitToDefault() const;
  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }

 private:
  void release();
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace ws
