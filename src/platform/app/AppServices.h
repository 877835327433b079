#pragma once
// Application services: the system browser, quitting, keeping the screen awake, names and
// the device identifier, frame pacing, the busy indicator and the log switch. The default
// (headless) services only record what was asked, so tests can look; the desktop runtime
// installs services that act through SDL.
#include <memory>
#include <string>
#include <vector>

namespace ws {

// Pointer lock: free, locked to the window centre, or confined to the window.
enum class CursorLock { None, Locked, Confined };

class AppServices {
 public:
  virtual ~AppServices() = default;

  // Opens a web page in the system browser. Anything but an http or https address is
  // refused (false) and logged, so no other scheme or program can be started from a setting.
  bool openUrl(const std::string& url);
  const std::vector<std::string>& openedUrls() const { return opened_; }

  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  void clearQuit() { quit_ = false; }

  void setKeepScreenAwake(bool on);
  bool keepScreenAwake() const { return awake_; }

  // Settings "app.product_name" and "app.package_name".
  std::string productName() const;
  std::string packageName() const;
  // Stable for this machine and product, and says nothing about the user: a hash of the
  // machine id and the product name.
  std::string deviceId() const;

  // The engine's log output on or off.
  void setLogEnabled(bool on);
  bool logEnabled() const { return logOn_; }

  // 0: no vertical sync; 1: every refresh. The desktop loop applies changes.
  void setVSyncCount(int n) { vsync_ = n < 0 ? 0 : n; }
  int vSyncCount() const { return vsync_; }
  // Frames a second to pace to when vsync is off; 0 or less: the display's refresh rate.
  void setTargetFrameRate(int fps) { targetFps_ = fps; }
  int targetFrameRate() const { return targetFps_; }

  void setBusyIndicator(bool on);
  bool busyIndicator() const { return busy_; }

  // Pointer lock and visibility, as the look controls ask for them every frame; the runtime
  // hears only of changes. The desktop runtime leaves the pointer alone, since its mouse is
  // finger 0 on the HUD and a locked pointer could not press anything.
  void setCursorLock(CursorLock mode);
  CursorLock cursorLock() const { return cursorLock_; }
  void setCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }

 protected:
  virtual bool launchBrowser(const std::string& url) { return true; }
  virtual void applyKeepScreenAwake(bool on) {}
  virtual void applyBusyIndicator(bool on) {}
  virtual void applyCursor(CursorLock mode, bool visible) {}

 private:
  std::vector<std::string> opened_;
  bool quit_ = false, awake_ = false, logOn_ = true, busy_ = false;
  CursorLock cursorLock_ = CursorLock::None;
  bool cursorVisible_ = true;
  int vsync_ = 1, targetFps_ = -1;
  int savedLevel_ = -1;
};

// The services of this run (headless until a runtime installs others).
AppServices& appServices();
void setAppServices(std::unique_ptr<AppServices> s);

// Whether a text is an absolute http(s) address with a host and no spaces or control bytes.
bool isWebUrl(const std::string& url);

}  // namespace ws
