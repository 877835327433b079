#include <spdlog/spdlog.h>

#include <fstream>
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Automation.h"
#include "app/Game.h"
#include "app/Runner.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/openal/OpenAlBackend.h"
#include "platform/render/ImageIo.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Offscreen.h"

namespace ws {

// Headless screenshots draw the current frame offscreen (llvmpipe when there is no GPU).
bool headlessScreenshot(World& w, const std::string& path, std::string& error) {
  std::string why;
  if (!offscreenAvailable(&why)) {
    error = "no offscreen renderer: " + why;
    return false;
  }
  ImageData img = renderToImage(w, w.screenWidth, w.screenHeight);
  if (img.width == 0 || !writePng(img, path)) {
    error = "could not write " + path;
    return false;
  }
  return true;
}

int runWindowed(const RunOptions& o) {
  nlohmann::json steps;
  if (!loadScenario(o, steps)) return 2;
  DesktopOptions d;
  d.width = o.width;
  d.height = o.height;
  d.fullscreen = o.fullscreen;
  d.stats = o.stats;
  d.screenshot = o.screenshot;
  d.quitAfterScreenshot = o.scenario.empty() && !o.screenshot.empty();
  d.msaa = settings().getInt("render.msaa", -1, 0, 16);

  // The window and its GL context take longer to make than the game takes to start: the
  // game starts on a thread of its own meanwhile (it touches nothing of SDL or GL), and is
  // handed back before its first frame.
#ifdef __EMSCRIPTEN__  // no threads in the page
  std::unique_ptr<Game> game = startGame(o, false);
  DesktopWindow window = openDesktopWindow(d);
#else
  std::future<std::unique_ptr<Game> > starting = std::async(std::launch::async, [&o] { return startGame(o, false); });
  DesktopWindow window = openDesktopWindow(d);
  std::unique_ptr<Game> game = starting.get();
#endif
  World& w = game->world();

  // A scenario in a window: its steps run inside the loop, one frame at a time, so the
  // picture is real; screenshot steps wait for the frame to be drawn.
  size_t next = 0;
  int rc = 0;
  std::string failure;
  Automation automation(w, 1.0 / 60.0);
  std::function<bool()> perFrame;
  if (!o.scenario.empty()) {
    automation.screenshot = [](const std::string& path, std::string&) {
      requestScreenshot(path);
      return true;
    };
    // Steps that run many frames (play, aim, shoot, run) show each one, so the bot can be
    // watched at the game's own pace.
    automation.afterFrame = [] { presentFrame(); };
    perFrame = [&]() -> bool {
      if (screenshotPending()) return true;
      if (next >= steps.size()) return false;
      if (!automation.runStep(steps[next], next, failure)) {
        rc = 1;
        return false;
      }
      ++next;
      return true;
    };
  }
  // The desktop loop draws and takes input through SDL; the sound device is given here.
  if (!w.audio().backend()) installOpenAlAudio(w);
  int r = runDesktop(w, d, perFrame, std::move(window));
  if (!o.dumpState.empty()) {
    std::ofstream f(o.dumpState);
    f << automation.dump().dump(2) << "\n";
  }
  if (!failure.empty()) std::cerr << "wildscope: " << failure << "\n";
  return r != 0 ? r : rc;
}

}  // namespace ws
