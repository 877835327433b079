/*
 * Answers the app's desktop requests through SDL: opening a link, holding off the screen saver and
 * showing a busy cursor. The last two do nothing while SDL video is not running, and a request
 * made then is not remembered.
 */
#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/app/AppServices.h"
#include "platform/sdl/Desktop.h"

namespace ws {

namespace {

class SdlAppServices : public AppServices {
 protected:
  bool launchBrowser(const std::string& url) override {
    // SDL hands the address to xdg-open as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0) {
      spdlog::warn("app: the browser did not open: {}", SDL_GetError());
      return false;
    }
    return true;
  }
  void applyKeepScreenAwake(bool on) override {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
  void applyBusyIndicator(bool on) override {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Made on first use and kept for later calls; a cursor that could not be made stays null and
    // is tried again.
    static SDL_Cursor* wait = nullptr;
    static SDL_Cursor* arrow = nullptr;
    if (!wait) wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    if (!arrow) arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(on ? wait : arrow);
  }
};

}  // namespace

std::unique_ptr<AppServices> makeDesktopAppServices() { return std::make_unique<SdlAppServices>(); }

}  // namespace ws
