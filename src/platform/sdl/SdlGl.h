#pragma once
// Shared SDL start-up for the window and the offscreen context.
#include <SDL.h>

#include <string>

namespace ws::sdl {

// Starts SDL video once; with no display at all, picks the offscreen driver.
bool initVideo(std::string* why);
// A window with a current GL 3.3 core context (or OpenGL ES 3.0); msaa samples are dropped
// when refused.
SDL_Window* createGlWindow(const char* title, int w, int h, Uint32 flags, int msaa, SDL_GLContext* context, std::string* why,
                           bool es = false);

}  // namespace ws::sdl
