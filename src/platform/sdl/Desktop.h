#pragma once
// The desktop runtime: an SDL2 window with a GL 3.3 core context, real-time frames, input
// from mouse (finger 0), touch (fingers 1..n) and keyboard, focus pause, screenshots and
// once-a-second stats. Sound goes to the audio backend the caller installed first (the
// desktop's main gives OpenAL).
#include <functional>
#include <memory>
#include <string>

namespace ws {

class World;
class AppServices;

struct DesktopOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Wildscope";
  bool stats = false;  // print fps, frame time, draw calls and triangles once a second
  int msaa = -1;       // samples; 0 for none, -1 to choose for the renderer (none on a software one)
  // Write a PNG of the framebuffer after this many seconds of real time (empty: never), and
  // end the loop once it is written when quitAfterScreenshot is set.
  std::string screenshot;
  double screenshotAfter = 1.0;
  bool quitAfterScreenshot = true;
  double quitAfter = -1;  // seconds of real time; negative: run until closed
};

// Runs until the window closes, the app services ask to quit, or perFrame returns false.
// perFrame runs before each world frame (the place to feed scripted input). Returns 0, or
// 1 when no window or GL context could be made.
int runDesktop(World& world, const DesktopOptions& options, std::function<bool()> perFrame = {});

// The window, its GL context and the renderer readied in it, made before the world it will
// show: making them takes longer than starting the game, so the desktop's main does both at
// once. Closed when dropped, unless runDesktop took it.
struct OpenedWindow;
struct OpenedWindowClose {
  void operator()(OpenedWindow* w) const;
};
using DesktopWindow = std::unique_ptr<OpenedWindow, OpenedWindowClose>;
// Null (the reason logged) when no window or GL context could be made. Call it on the thread
// that will run the loop.
DesktopWindow openDesktopWindow(const DesktopOptions& options);
// As above, in a window already opened (1 when it is null).
int runDesktop(World& world, const DesktopOptions& options, std::function<bool()> perFrame, DesktopWindow window);

// While runDesktop runs (from perFrame): draws the world as it is now into the window and
// shows it, with pending screenshots and window events, paced like the loop's own frames.
// For work inside perFrame that advances the world itself, so each of its frames is seen.
// False when no loop runs or the window is closing.
bool presentFrame();

// Asks the running loop to write a PNG of the next frame once it is drawn.
void requestScreenshot(const std::string& pngPath);
bool screenshotPending();
// Writes a PNG of what the current GL context has drawn into its window right now.
bool saveScreenshot(const std::string& pngPath);

// App services acting through SDL (browser, screen saver, busy cursor). runDesktop installs
// them when the headless ones are still in place.
std::unique_ptr<AppServices> makeDesktopAppServices();

}  // namespace ws
