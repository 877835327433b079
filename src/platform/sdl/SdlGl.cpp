/*
 * Starts SDL video and opens a window with a current OpenGL context. initVideo comes first, since
 * the video driver is settled once video starts; createGlWindow then makes at most two tries, the
 * second without multisampling. Both signal failure by their return value and put SDL's reason in
 * why unless it is null.
 */
#include "platform/sdl/SdlGl.h"

#include <cstdlib>

namespace ws::sdl {

bool initVideo(std::string* why) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
#ifndef __EMSCRIPTEN__  // a page always has its canvas
  // A variable set to an empty string counts as unset.
  if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
  // We turn the mouse into finger 0 ourselves and keep real touches apart from it.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (why) *why = std::string("SDL video did not start: ") + SDL_GetError();
    return false;
  }
  return true;
}

SDL_Window* createGlWindow(const char* title, int w, int h, Uint32 flags, int msaa, SDL_GLContext* context, std::string* why,
                           bool es) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    int samples = attempt == 0 ? msaa : 0;
    // With msaa 4 the tries ask for 4 samples, then 0; with msaa 0 a second try would only repeat
    // the first.
    if (attempt == 1 && msaa == 0) break;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);  // nothing uses one, and it makes depth clears slow
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_Window* win = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags | SDL_WINDOW_OPENGL);
    if (!win) {
      // This text stays in why even if the second try succeeds, so callers go by the returned
      // pointer.
      if (why) *why = std::string("no window: ") + SDL_GetError();
      continue;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
      if (why) *why = std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") + SDL_GetError();
      // The window goes too, because its pixel format was chosen with this try's sample count.
      SDL_DestroyWindow(win);
      continue;
    }
    SDL_GL_MakeCurrent(win, ctx);
    *context = ctx;
    return win;
  }
  return nullptr;
}

}  // namespace ws::sdl
