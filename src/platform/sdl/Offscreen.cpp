/*
 * Draws world frames without a visible window, keeping one lazily opened GL context per profile. A
 * drawing call readies its profile's context, makes it current, binds a target of the requested
 * size, lays out the UI and renders. The target is left bound, so the caller reads or finishes the
 * frame before binding the default framebuffer.
 */
#include "platform/sdl/Offscreen.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlGl.h"
#include "platform/ui/Ui.h"

namespace ws {

namespace {

struct OffscreenContext {
  bool es = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<GlFramebuffer> target;
  std::string failure;
  bool tried = false;

  // Opening is attempted once: a failure sticks along with its reason, and later calls just report
  // whether a renderer exists, without making the context current.
  bool ready() {
    if (tried) return renderer != nullptr;
    tried = true;
    if (!sdl::initVideo(&failure)) return false;
    window = sdl::createGlWindow("Wildscope offscreen", 64, 64, SDL_WINDOW_HIDDEN, 0, &context, &failure, es);
    if (!window) return false;
    // Held locally until init succeeds, because a non-null renderer is what later calls take as
    // success.
    auto r = std::make_unique<GlRenderer>();
    if (!r->init()) {
      failure = "the GL context cannot run our shaders";
      return false;
    }
    renderer = std::move(r);
    spdlog::debug("offscreen: {}", renderer->info());
    return true;
  }

  bool bindTarget(int w, int h) {
    // Comes first because the other profile's context may be current, and GL calls act on the
    // current one.
    SDL_GL_MakeCurrent(window, context);
    // Repeating 640x480 reuses the target; alternating between two sizes recreates it each time.
    if (!target || target->width() != w || target->height() != h) {
      target = std::make_unique<GlFramebuffer>();
      if (!target->create(w, h)) {
        target.reset();
        return false;
      }
    }
    target->bind();
    return true;
  }
};

OffscreenContext& ctx(GlProfile p = GlProfile::Core) {
  // Never deleted, so no destructor makes GL calls at program exit.
  static auto* core = new OffscreenContext();
  static auto* es = [] {
    auto* c = new OffscreenContext();
    c->es = true;
    return c;
  }();
  return p == GlProfile::Es ? *es : *core;
}

RenderStats drawInto(World& w, int width, int height, bool& ok, GlProfile profile = GlProfile::Core) {
  ok = false;
  OffscreenContext& c = ctx(profile);
  if (width <= 0 || height <= 0 || !c.ready() || !c.bindTarget(width, height)) return {};
  w.screenWidth = width;
  w.screenHeight = height;
  w.ui().layout();
  RenderStats s = c.renderer->render(w, width, height);
  ok = true;
  return s;
}

}  // namespace

bool offscreenAvailable(std::string* why, GlProfile profile) {
  bool ok = ctx(profile).ready();
  if (!ok && why) *why = ctx(profile).failure;
  return ok;
}

std::string offscreenRendererInfo(GlProfile profile) {
  OffscreenContext& c = ctx(profile);
  if (!c.ready()) return {};
  // GL answers for the current context, which may be the other profile's.
  SDL_GL_MakeCurrent(c.window, c.context);
  return c.renderer->info();
}

void setOffscreenSceneScale(float scale, GlProfile profile) {
  if (ctx(profile).ready()) ctx(profile).renderer->setSceneScale(scale);
}

ImageData renderToImage(World& w, int width, int height, RenderStats* stats, GlProfile profile) {
  bool ok = false;
  RenderStats s = drawInto(w, width, height, ok, profile);
  if (!ok) return {};
  if (stats) *stats = s;
  ImageData img = readFramebuffer(0, 0, width, height);
  GlFramebuffer::bindDefault();
  return img;
}

RenderStats renderOffscreen(World& w, int width, int height) {
  bool ok = false;
  RenderStats s = drawInto(w, width, height, ok);
  if (ok) {
    // Blocks until the GPU is done, so timing this call covers the drawing, not just its queuing.
    glFinish();
    GlFramebuffer::bindDefault();
  }
  return s;
}

}  // namespace ws
