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
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<GlFramebuffer> target;
  std::string failure;
  bool tried = false;

  bool ready() {
    if (tried) return renderer != nullptr;
    tried = true;
    if (!sdl::initVideo(&failure)) return false;
    window = sdl::createGlWindow("Wildscope offscreen", 64, 64, SDL_WINDOW_HIDDEN, 0, &context, &failure);
    if (!window) return false;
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
    SDL_GL_MakeCurrent(window, context);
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

OffscreenContext& ctx() {
  static auto* c = new OffscreenContext();
  return *c;
}

RenderStats drawInto(World& w, int width, int height, bool& ok) {
  ok = false;
  OffscreenContext& c = ctx();
  if (width <= 0 || height <= 0 || !c.ready() || !c.bindTarget(width, height)) return {};
  w.screenWidth = width;
  w.screenHeight = height;
  w.ui().layout();
  RenderStats s = c.renderer->render(w, width, height);
  ok = true;
  return s;
}

}  // namespace

bool offscreenAvailable(std::string* why) {
  bool ok = ctx().ready();
  if (!ok && why) *why = ctx().failure;
  return ok;
}

std::string offscreenRendererInfo() { return ctx().ready() ? ctx().renderer->info() : std::string(); }

ImageData renderToImage(World& w, int width, int height, RenderStats* stats) {
  bool ok = false;
  RenderStats s = drawInto(w, width, height, ok);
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
    glFinish();
    GlFramebuffer::bindDefault();
  }
  return s;
}

}  // namespace ws
