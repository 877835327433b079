#include "platform/sdl/Desktop.h"

#include <epoxy/gl.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "platform/web/WebPage.h"
#endif
#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/gl/GlRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/ImageIo.h"
#include "platform/render/RenderScale.h"
#include "platform/sdl/SdlGl.h"
#include "platform/ui/Ui.h"

namespace ws {

static std::string gPendingShot;

void requestScreenshot(const std::string& path) { gPendingShot = path; }
bool screenshotPending() { return !gPendingShot.empty(); }

bool saveScreenshot(const std::string& path) {
  SDL_Window* win = SDL_GL_GetCurrentWindow();
  if (!win) return false;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(win, &w, &h);
  if (w <= 0 || h <= 0) return false;
  ImageData img = readFramebuffer(0, 0, w, h);
  bool ok = writePng(img, path);
  if (ok)
    spdlog::info("screenshot: {}", path);
  else
    spdlog::warn("screenshot: cannot write {}", path);
  return ok;
}

namespace {

// Sensitivity of mouse drags on the look axes, per pixel (as the on-screen trackpads).
constexpr float kMouseAxisPerPixel = 0.1f;

struct EventPump {
  World& world;
  SDL_Window* window;
  bool quit = false;
  bool leftHeld = false;
  std::map<SDL_FingerID, int> fingers;  // SDL finger -> our id 1..n

  Vec2 toPixels(int x, int y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    float sx = ww > 0 ? float(dw) / ww : 1.0f, sy = wh > 0 ? float(dh) / wh : 1.0f;
    return Vec2(x * sx, dh - y * sy);
  }

  Vec2 fingerPixels(float nx, float ny) const {
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return Vec2(nx * dw, (1.0f - ny) * dh);
  }

  int fingerId(SDL_FingerID f, bool create) {
    auto it = fingers.find(f);
    if (it != fingers.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    for (bool taken = true; taken; ++id) {
      taken = false;
      for (auto& [k, v] : fingers)
        if (v == id) taken = true;
      if (!taken) break;
    }
    fingers[f] = id;
    return id;
  }

  void gameKey(SDL_Keycode k, bool down) {
    Input& in = world.input();
    bool typing = world.ui().focused() != nullptr;
    switch (k) {
      case SDLK_SPACE:
      case SDLK_LCTRL:
        if (!typing || !down) in.setButton("Fire1", down);
        break;
      case SDLK_LSHIFT:
      case SDLK_RSHIFT:
        if (!typing || !down) in.setButton("Fire2", down);
        break;
      case SDLK_r:
        if (!typing || !down) in.setButton("Reload", down);
        break;
      case SDLK_ESCAPE:
        in.setButton("Cancel", down);
        break;
      default:
        break;
    }
  }

  void focus(bool has) {
    world.time().paused = !has;
    world.audio().setPaused(!has);
  }

  void pump() {
    Input& in = world.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          quit = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) focus(false);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) focus(true);
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          if (e.button.which == SDL_TOUCH_MOUSEID) break;
          bool down = e.type == SDL_MOUSEBUTTONDOWN;
          Vec2 p = toPixels(e.button.x, e.button.y);
          if (e.button.button == SDL_BUTTON_LEFT) {
            if (down && !leftHeld) in.touchDown(0, p);
            if (!down && leftHeld) in.touchUp(0, p);
            leftHeld = down;
          } else if (e.button.button == SDL_BUTTON_RIGHT) {
            in.setButton("Aim", down);
          }
          break;
        }
        case SDL_MOUSEMOTION: {
          if (e.motion.which == SDL_TOUCH_MOUSEID || !leftHeld) break;
          in.touchMove(0, toPixels(e.motion.x, e.motion.y));
          // A drag that began on the UI belongs to that control (a trackpad feeds the axes itself).
          if (!world.ui().isFingerOverUi(0)) {
            Vec2 a = toPixels(0, 0), b = toPixels(e.motion.xrel, e.motion.yrel);
            in.addAxisDelta("Mouse X", (b.x - a.x) * kMouseAxisPerPixel);
            in.addAxisDelta("Mouse Y", (b.y - a.y) * kMouseAxisPerPixel);
          }
          break;
        }
        case SDL_FINGERDOWN:
          in.touchDown(fingerId(e.tfinger.fingerId, true), fingerPixels(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERMOTION:
          if (int id = fingerId(e.tfinger.fingerId, false); id > 0) in.touchMove(id, fingerPixels(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERUP:
          if (int id = fingerId(e.tfinger.fingerId, false); id > 0) {
            in.touchUp(id, fingerPixels(e.tfinger.x, e.tfinger.y));
            fingers.erase(e.tfinger.fingerId);
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          bool down = e.type == SDL_KEYDOWN;
          SDL_Keycode k = e.key.keysym.sym;
          if (down) {
            if (k == SDLK_BACKSPACE) in.keyEvent("Backspace");
            if (k == SDLK_RETURN || k == SDLK_KP_ENTER) in.keyEvent("Return");
            if (k == SDLK_ESCAPE && !e.key.repeat) in.keyEvent("Escape");
          }
          if (!e.key.repeat) gameKey(k, down);
          break;
        }
        case SDL_TEXTINPUT:
          in.textInput(e.text.text);
          break;
        default:
          break;
      }
    }
  }
};

// Set while the program's statics start, so the first frame's log says how long start-up took.
const auto kProcessStart = std::chrono::steady_clock::now();

// The loop's state lives on the heap: in the browser the frames run after this call's
// stack is gone.
struct Loop {
  World& world;
  DesktopOptions o;
  std::function<bool()> perFrame;
  SDL_Window* window;
  SDL_GLContext context;
  std::unique_ptr<GlRenderer> rendererOwner;
  GlRenderer& renderer;
  bool textInput;
  int displayHz;
  EventPump pump;
  double freq;
  Uint64 start, last, statsStart;
  int statsFrames = 0;
  double statsWork = 0;
  bool shotTaken = false;
  int appliedVsync = -1;
  bool firstFrameShown = false;
  int samples = 0;
  std::unique_ptr<GlFramebuffer> target;  // the multisampled frame, when anti-aliased
  bool closing = false;
  bool quitNow = false;
  RenderScale sceneScale;
  float shownScale = 1.0f;
};
Loop* gLoop = nullptr;

void sizeWorld(Loop& L) {
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(L.window, &dw, &dh);
  L.world.screenWidth = dw > 0 ? dw : 1;
  L.world.screenHeight = dh > 0 ? dh : 1;
}

// "render.scale": "auto" (held to 30 frames a second) or a fixed fraction 0.35..1. In the
// browser a phone's many pixels are drawn in software or on a small GPU, so it is "auto" there.
RenderScale sceneScaleFromSettings() {
#ifdef __EMSCRIPTEN__
  const std::string fallback = "auto";
#else
  const std::string fallback = "1";
#endif
  std::string v = settings().get("render.scale");
  if (v.empty()) v = fallback;
  if (v == "auto") return RenderScale();
  char* end = nullptr;
  const double k = std::strtod(v.c_str(), &end);
  if (end == v.c_str() || *end != '\0' || !(k >= RenderScale::kMin && k <= 1.0)) {
    spdlog::warn("render.scale \"{}\" is not auto or a number from {} to 1; using {}", v, RenderScale::kMin, fallback);
    return fallback == "auto" ? RenderScale() : RenderScale(1.0f);
  }
  return RenderScale(float(k));
}

// Draws the world, shows it, and paces; false once the loop should end. `now` is when the
// frame's work began.
bool drawAndShow(Loop& l, Uint64 now) {
  Loop* L = &l;
#ifndef __EMSCRIPTEN__  // in the browser the frames are always the display's (a swap interval of 0 would unpace them)
  if (int v = appServices().vSyncCount(); v != L->appliedVsync) {
    // Adaptive sync where offered, else plain.
    if (v > 0 && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (v == 0) SDL_GL_SetSwapInterval(0);
    L->appliedVsync = v;
  }
#endif
  double elapsed = double(now - L->start) / L->freq;
  const int width = L->world.screenWidth, height = L->world.screenHeight;
  if (L->samples > 0 && (!L->target || L->target->width() != width || L->target->height() != height)) {
    L->target = std::make_unique<GlFramebuffer>();
    if (!L->target->create(width, height, L->samples)) {
      spdlog::warn("desktop: no {}x anti-aliased target; drawing without", L->samples);
      L->target.reset();
      L->samples = 0;
      GlFramebuffer::bindDefault();
    }
  }
  if (L->target) L->target->bind();
  L->renderer.setSceneScale(L->shownScale);
  RenderStats stats = L->renderer.render(L->world, width, height);
  if (L->target) L->target->blitToDefault();

  if (!L->shotTaken && !L->o.screenshot.empty() && elapsed >= L->o.screenshotAfter && !screenshotPending()) {
    requestScreenshot(L->o.screenshot);
    L->shotTaken = true;
  }
  if (screenshotPending()) {
    std::string path = gPendingShot;
    gPendingShot.clear();
    saveScreenshot(path);  // the back buffer, before it is shown
    if (path == L->o.screenshot && L->o.quitAfterScreenshot) L->quitNow = true;
  }
  double work = double(SDL_GetPerformanceCounter() - now) / L->freq;
  SDL_GL_SwapWindow(L->window);
  if (!L->firstFrameShown) {
    L->firstFrameShown = true;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
    spdlog::info("desktop: first frame shown {:.0f} ms after start", ms);
  }

#ifdef __EMSCRIPTEN__
  web::syncTextInput(L->world);  // the page's own input brings the phone's keyboard
#else
  bool wantText = L->world.ui().focused() != nullptr;
  if (wantText != L->textInput) {
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
    L->textInput = wantText;
  }
#endif
  ++L->statsFrames;
  L->statsWork += work;
  double sinceStats = double(SDL_GetPerformanceCounter() - L->statsStart) / L->freq;
  if (L->o.stats && sinceStats >= 1.0) {
    fmt::print("fps {:.1f}  frame {:.2f} ms  draw calls {}  triangles {}\n", L->statsFrames / sinceStats,
               1000.0 * L->statsWork / L->statsFrames, stats.drawCalls, stats.triangles);
    std::fflush(stdout);
    L->statsFrames = 0;
    L->statsWork = 0;
    L->statsStart = SDL_GetPerformanceCounter();
  }
  if (L->quitNow || (L->o.quitAfter >= 0 && elapsed >= L->o.quitAfter)) return false;
#ifndef __EMSCRIPTEN__  // the browser paces the frames
  int fps = appServices().targetFrameRate();
  // With no rate asked for, a phone paces to its display; so do we, rather than keep a core
  // busy drawing frames nobody sees.
  if (fps <= 0) fps = L->displayHz;
  if (L->appliedVsync == 0 && fps > 0) {
    double spent = double(SDL_GetPerformanceCounter() - now) / L->freq;
    double wait = 1.0 / fps - spent;
    if (wait > 0.0005) SDL_Delay(Uint32(wait * 1000.0));
  }
#endif
  return true;
}

}  // namespace

bool presentFrame() {
  Loop* L = gLoop;
  if (!L || L->closing) return false;
  const Uint64 now = SDL_GetPerformanceCounter();
  L->last = now;  // the loop's next interval starts here
  L->pump.pump();
  if (L->pump.quit || appServices().quitRequested() || !drawAndShow(*L, now)) L->closing = true;
  return !L->closing;
}

struct OpenedWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlRenderer> renderer;
  int samples = 0;
};

void OpenedWindowClose::operator()(OpenedWindow* w) const {
  if (!w) return;
  w->renderer.reset();  // frees its GL objects while the context is still there
  if (w->context) SDL_GL_DeleteContext(w->context);
  if (w->window) SDL_DestroyWindow(w->window);
  delete w;
}

DesktopWindow openDesktopWindow(const DesktopOptions& o) {
  std::string why;
#ifdef __EMSCRIPTEN__
  // Keys typed into the page's text input are the input's, not the game's.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
  if (!sdl::initVideo(&why)) {
    spdlog::error("desktop: {}", why);
    return nullptr;
  }
#ifndef __EMSCRIPTEN__
  // Held once more than the windows hold it, so closing the last window does not unload the
  // GL driver: a software driver unloaded then leaves what it allocated behind, unreachable.
  static const bool glHeld = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)glHeld;
#endif
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_GLContext context = nullptr;
#ifdef __EMSCRIPTEN__
  constexpr bool kGles = true;  // WebGL2
#else
  constexpr bool kGles = false;
#endif
  // The window has no samples of its own: anti-aliasing, when chosen, draws into a target
  // of ours, decided once the renderer is known.
  SDL_Window* window = sdl::createGlWindow(o.title.c_str(), o.width, o.height, flags, 0, &context, &why, kGles);
  if (!window) {
    spdlog::error("desktop: {}", why);
    return nullptr;
  }
  DesktopWindow opened(new OpenedWindow{window, context, std::make_unique<GlRenderer>(), 0});
  if (!opened->renderer->init()) {
    spdlog::error("desktop: the GL context cannot run the renderer");
    return nullptr;
  }
  opened->samples = chooseMsaaSamples(opened->renderer->info(), o.msaa);
#ifdef __EMSCRIPTEN__
  // WebGL names no renderer; the page asks the browser whether it draws in software.
  if (web::softwareGl()) opened->samples = 0;
#endif
  spdlog::info("desktop: {}, anti-aliasing {}", opened->renderer->info(),
               opened->samples > 0 ? fmt::format("{}x", opened->samples) : "off");
  return opened;
}

int runDesktop(World& world, const DesktopOptions& o, std::function<bool()> perFrame) {
  return runDesktop(world, o, std::move(perFrame), openDesktopWindow(o));
}

int runDesktop(World& world, const DesktopOptions& o, std::function<bool()> perFrame, DesktopWindow opened) {
  if (!opened) return 1;
  SDL_Window* window = opened->window;
  SDL_GLContext context = opened->context;
  if (typeid(appServices()) == typeid(AppServices)) {
    // Keep what the headless services were told.
    AppServices& old = appServices();
    int vsync = o.vsync ? 1 : 0, fps = old.targetFrameRate();
    bool awake = old.keepScreenAwake();
    setAppServices(makeDesktopAppServices());
    appServices().setVSyncCount(vsync);
    appServices().setTargetFrameRate(fps);
    appServices().setKeepScreenAwake(awake);
  } else {
    appServices().setVSyncCount(o.vsync ? 1 : 0);
  }
  int displayHz = 60;
  if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
    displayHz = mode.refresh_rate;
  std::unique_ptr<GlRenderer> rendererOwner = std::move(opened->renderer);
  GlRenderer& renderer = *rendererOwner;
  const int samples = opened->samples;
  opened->window = nullptr, opened->context = nullptr;  // the loop closes them now
  opened.reset();
  SDL_StopTextInput();
  bool textInput = false;

  const Uint64 now0 = SDL_GetPerformanceCounter();
  auto* L = new Loop{world,
                     o,
                     std::move(perFrame),
                     window,
                     context,
                     std::move(rendererOwner),
                     renderer,
                     textInput,
                     displayHz,
                     EventPump{world, window},
                     double(SDL_GetPerformanceFrequency()),
                     now0,
                     now0,
                     now0};
  if (!o.screenshot.empty() && o.screenshotAfter <= 0) requestScreenshot(o.screenshot);

  L->samples = samples;
  L->sceneScale = sceneScaleFromSettings();
  gLoop = L;

  // One frame; false once the loop should end.
  auto step = [L]() -> bool {
    L->pump.pump();
    if (L->pump.quit || appServices().quitRequested()) return false;
    if (L->perFrame && !L->perFrame()) return false;
    if (L->closing) return false;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - L->last) / L->freq;
    L->last = now;
    sizeWorld(*L);
    L->world.frame(dt);
    if (const float k = L->sceneScale.frame(dt); k != L->shownScale) {
      spdlog::info("desktop: the scene draws at {:.2f} of the screen's size", k);
      L->shownScale = k;
    }
    return drawAndShow(*L, now);
  };
#ifdef __EMSCRIPTEN__
  // The browser calls one frame per display refresh; this call does not return, and the
  // loop lives for the page's life.
  auto* browserFrame = new std::function<void()>([step] {
    if (step()) return;
    emscripten_cancel_main_loop();
    web::showClosingScreen();
  });
  // A hidden tab draws nothing and plays nothing; shown again, time goes on from there.
  web::watchVisibility([L](bool hidden) {
    L->pump.focus(!hidden);
    if (hidden) {
      emscripten_pause_main_loop();
    } else {
      L->last = SDL_GetPerformanceCounter();
      emscripten_resume_main_loop();
    }
  });
  emscripten_set_main_loop_arg([](void* f) { (*static_cast<std::function<void()>*>(f))(); }, browserFrame, 0, 1);
#else
  while (step()) {
  }
#endif
  gLoop = nullptr;
  if (L->textInput) SDL_StopTextInput();
  L->target.reset();
  L->rendererOwner.reset();  // frees its GL objects while the context is still there
  SDL_GL_DeleteContext(L->context);
  SDL_DestroyWindow(L->window);
  delete L;
  return 0;
}

}  // namespace ws
