// The desktop loop on SDL's offscreen driver: events pushed into SDL's queue reach the world
// as touches, buttons, text and focus, exactly as a window's would.
#include <SDL2/SDL.h>

#include "RenderFixture.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/gl/GlRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/Demo.h"
#include "platform/sdl/Desktop.h"
#include "platform/ui/Ui.h"

using namespace ws;
using namespace wsrender;

namespace {

// Takes window coordinates, y down, and drops fractions of a pixel. The window id comes from the
// current GL context, so this works from inside the loop's hook, once the desktop window exists.
// Any type other than a button press is sent as a release.
void pushMouse(Uint32 type, Vec2 windowPos, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID; 0 keeps this one a real
  // mouse.
  e.button.which = 0;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = int(windowPos.x);
  e.button.y = int(windowPos.y);
  SDL_PushEvent(&e);
}

// SDL does not work out the relative motion of a pushed event, so the caller gives it beside the
// position and must keep the two in step. The state says the left button is held, which makes the
// motion a drag.
void pushMotion(Vec2 windowPos, Vec2 rel) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = int(windowPos.x), e.motion.y = int(windowPos.y);
  e.motion.xrel = int(rel.x), e.motion.yrel = int(rel.y);
  SDL_PushEvent(&e);
}

// Positions are fractions of the window, 0 to 1 from the top left, as SDL reports touches, not
// pixels as for the mouse.
void pushFinger(Uint32 type, SDL_FingerID id, Vec2 normalised) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = normalised.x;
  e.tfinger.y = normalised.y;
  e.tfinger.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&e);
}

// Only the keycode is filled in; scancode and modifiers stay zero, so a binding that went by
// scancode would not see these keys.
void pushKey(Uint32 type, SDL_Keycode k) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = k;
  SDL_PushEvent(&e);
}

// SDL's text event holds a small fixed buffer. Longer strings are cut to fit, so send long text in
// several events.
void pushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  SDL_PushEvent(&e);
}

// The event's two data fields stay zero, which suits focus changes but not a resize or a move.
void pushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.window.event = event;
  SDL_PushEvent(&e);
}

}  // namespace

// A script keyed by frame number: a step checks what the previous one pushed, then pushes the next
// input. Later steps rely on the state left by earlier ones (focus, held keys, typed text), so
// their order matters.
TEST_F(RenderWorld, DesktopLoopFeedsMouseKeysTextAndFocusIntoTheWorld) {
  WS_REQUIRE_GL();
  content = buildRenderDemo;
  load();
  // Drops the sounds started while the scene loaded, so that the beep found in frame 7 comes from
  // the click.
  world.audio().takeStarted();
  auto shotPath = std::filesystem::path(WS_BINARY_DIR) / "render-out" / "desktop-loop.png";
  std::filesystem::create_directories(shotPath.parent_path());
  // A picture left by an earlier run would otherwise pass for this one's.
  std::filesystem::remove(shotPath);

  // Window coordinates (y down) of a UI object's centre.
  auto centreOf = [&](const char* path) {
    // screenRect measures y from the bottom and SDL from the top, hence the flip.
    Vec2 c = world.find(path)->getComponent<RectTransform>()->screenRect().center();
    return Vec2(c.x, world.screenHeight - c.y);
  };
  int frame = 0;
  std::vector<std::string> failures;
  // Failures are gathered with their frame number and reported after the loop, so one bad step
  // does not hide the later ones.
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) failures.push_back(what + " (frame " + std::to_string(frame) + ")");
  };
  DesktopOptions o;
  o.width = 640;
  o.height = 360;
  o.vsync = false;
  o.msaa = 0;
  // Events pushed in one frame's hook are pumped at the start of the next loop turn and
  // applied by that turn's world frame, so each check waits two turns.
  int rc = runDesktop(world, o, [&] {
    // Counted before the switch, so the first call of the hook is frame 1. Cases lie two apart to
    // give the input time to arrive.
    switch (++frame) {
      case 3:
        pushMouse(SDL_MOUSEBUTTONDOWN, centreOf(demo::kButton));
        break;
      case 5:
        check(world.find(demo::kButton)->getComponent<Button>()->pressed, "button shows pressed while held");
        pushMouse(SDL_MOUSEBUTTONUP, centreOf(demo::kButton));
        break;
      case 7: {
        // The press alone was sent in frame 3 and the release in frame 5; together they count as
        // one click.
        check(uiTextOf(world.find(demo::kClicks)) == "点击次数 Clicks: 1", "one click counted");
        auto started = world.audio().takeStarted();
        check(std::find(started.begin(), started.end(), demo::kBeep) != started.end(), "the click beeps");
        pushMouse(SDL_MOUSEBUTTONDOWN, centreOf(demo::kField));
        break;
      }
      case 9:
        pushMouse(SDL_MOUSEBUTTONUP, centreOf(demo::kField));
        break;
      case 11:
        check(world.ui().focused() != nullptr, "the field takes focus");
        check(SDL_IsTextInputActive(), "text input is on while a field has focus");
        // Three events queued in one turn must be applied in order: two texts make four
        // characters, then backspace takes off one whole character, three bytes in UTF-8, and
        // leaves three.
        pushText("猎人");
        pushText("中文");
        pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
        break;
      case 13:
        check(world.find(demo::kField)->getComponent<InputField>()->text() == "猎人中", "typed Chinese, one backspace");
        check(uiTextOf(world.find(demo::kEcho)) == "你输入了：猎人中", "the echo follows the field");
        pushKey(SDL_KEYDOWN, SDLK_RETURN);
        break;
      case 15:
        check(world.ui().focused() == nullptr, "return ends the edit");
        check(!SDL_IsTextInputActive(), "text input is off again");
        pushKey(SDL_KEYDOWN, SDLK_SPACE);
        pushKey(SDL_KEYDOWN, SDLK_LSHIFT);
        pushMouse(SDL_MOUSEBUTTONDOWN, Vec2(320, 150), SDL_BUTTON_RIGHT);
        break;
      case 17:
        check(world.input().getButton("Fire1"), "space holds Fire1");
        check(world.input().getButton("Aim"), "the right mouse button holds Aim");
        check(world.input().getButton("Fire2"), "shift holds Fire2 (run)");
        pushKey(SDL_KEYUP, SDLK_SPACE);
        pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        break;
      case 19:
        check(!world.input().getButton("Fire1"), "Fire1 released");
        // keyThisFrame holds just for the frame in which the key went down, so this check cannot
        // be moved to a later step.
        check(world.input().keyThisFrame("Escape") && world.input().getButton("Cancel"), "escape as key and Cancel");
        pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        break;
      case 21:
        check(world.time().paused && world.audio().paused(), "losing focus pauses time and sound");
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
      case 23:
        check(!world.time().paused && !world.audio().paused(), "focus back resumes");
        requestScreenshot(shotPath.string());
        break;
      case 25:
        // A drag on the open view turns the look axes; y grows upwards on screen.
        pushMouse(SDL_MOUSEBUTTONDOWN, Vec2(320, 120));
        break;
      case 27:
        pushMotion(Vec2(330, 115), Vec2(10, -5));
        break;
      case 29: {
        // Ten pixels to the right give 1.0 and five give 0.5, so an axis moves 0.1 per pixel.
        // SDL's yrel of -5 means upwards and must come out positive.
        check(std::abs(world.input().getAxis("Mouse X") - 1.0f) < 1e-4f, "drag right: Mouse X");
        check(std::abs(world.input().getAxis("Mouse Y") - 0.5f) < 1e-4f, "drag up: Mouse Y");
        // With no touch the pointer stays null and the check below fails, instead of asking for a
        // touch that is not there.
        const Touch* t = world.input().touchCount() ? &world.input().getTouch(0) : nullptr;
        // The window is 360 high, so y 115 from the top is 245 from the bottom.
        check(t && t->fingerId == 0 && std::abs(t->position.x - 330) < 1e-3f && std::abs(t->position.y - 245) < 1e-3f,
              "the mouse is finger 0, in pixels from the bottom left");
        pushMouse(SDL_MOUSEBUTTONUP, Vec2(330, 115));
        // Touches are fingers 1, 2, ... whatever ids SDL gives them.
        pushFinger(SDL_FINGERDOWN, 7001, Vec2(0.25f, 0.5f));
        pushFinger(SDL_FINGERDOWN, 7002, Vec2(0.75f, 0.25f));
        break;
      }
      case 31: {
        std::vector<std::pair<int, Vec2>> seen;
        // The mouse finger was let go in the same turn as the two new ones came down; filtering on
        // Began keeps it out of the count.
        for (const Touch& t : world.input().touches())
          if (t.phase == TouchPhase::Began) seen.push_back({t.fingerId, t.position});
        check(seen.size() == 2 && seen[0].first == 1 && seen[1].first == 2, "two fingers, ids 1 and 2");
        // 0.75 * 640 = 480, and 0.25 from the top is 0.75 * 360 = 270 from the bottom.
        check(seen.size() == 2 && std::abs(seen[1].second.x - 480) < 1e-3f && std::abs(seen[1].second.y - 270) < 1e-3f,
              "finger positions in pixels from the bottom left");
        pushFinger(SDL_FINGERUP, 7001, Vec2(0.25f, 0.5f));
        pushFinger(SDL_FINGERUP, 7002, Vec2(0.75f, 0.25f));
        break;
      }
      case 33:
        // The hook still returns true here, so it is the quit request that ends the loop, before
        // the hook runs again: frame stays at 33.
        appServices().quit();
        break;
      case 200:
        return false;  // never reached unless quitting broke
    }
    return true;
  });
  // Back to the recording services, so later tests in this process never start a browser.
  setAppServices(std::make_unique<AppServices>());
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(frame, 33) << "the app-service quit ends the loop";
  for (auto& f : failures) ADD_FAILURE() << f;
  ImageData shot = readPng(shotPath.string());
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 360);
}

// Work inside the loop's hook that runs world frames itself (a scenario's play or run
// step) shows each of them: presentFrame draws the world as it is, takes a pending
// screenshot, and is refused outside the loop.
TEST_F(RenderWorld, FramesRunInsideTheLoopHookAreEachDrawnAndShown) {
  WS_REQUIRE_GL();
  content = buildRenderDemo;
  load();
  // Asked before any loop has started, and again after it ends, to show that the refusal covers
  // both sides.
  EXPECT_FALSE(presentFrame()) << "no loop runs";
  auto shotPath = std::filesystem::path(WS_BINARY_DIR) / "render-out" / "desktop-present.png";
  std::filesystem::create_directories(shotPath.parent_path());
  std::filesystem::remove(shotPath);
  DesktopOptions o;
  o.width = 320;
  o.height = 180;
  o.vsync = false;
  int hooks = 0, presented = 0;
  bool shotWritten = false;
  int rc = runDesktop(world, o, [&] {
    // The work waits for the second call, then runs five world frames within a single turn of the
    // loop.
    if (++hooks == 2) {
      for (int i = 0; i < 5; ++i) {
        world.frame(1.0 / 60.0);
        // Requested after the world frame and before the present, so this very present must write
        // the file. The check that follows wants it on disk with nothing left pending.
        if (i == 2) requestScreenshot(shotPath.string());
        if (presentFrame()) ++presented;
        if (i == 2) shotWritten = std::filesystem::exists(shotPath) && !screenshotPending();
      }
    }
    // The third call returns false and ends the loop.
    return hooks < 3;
  });
  setAppServices(std::make_unique<AppServices>());
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(presented, 5);
  EXPECT_TRUE(shotWritten) << "the screenshot is taken by the frame that presented it";
  EXPECT_GT(lastRenderStats().drawCalls, 0);
  EXPECT_FALSE(presentFrame()) << "the loop has ended";
}

// Anti-aliasing by renderer: none where a CPU rasterises, four samples on a GPU, and the
// setting wins either way.
TEST(DesktopAntialias, SamplesAreChosenForTheRendererUnlessASettingAsks) {
  // An asked value of -1 means no setting; 0 or more is taken as it is, even 2 on a CPU renderer.
  // The Radeon row names LLVM but is a GPU, so looking for "LLVM" alone would choose wrongly.
  const struct {
    const char* renderer;
    int asked;
    int samples;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", -1, 0},
      {"softpipe", -1, 0},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", -1, 0},
      {"Mali-G78", -1, 4},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", -1, 4},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 2, 2},
      {"Adreno (TM) 640", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(chooseMsaaSamples(c.renderer, c.asked), c.samples) << c.renderer << " asked " << c.asked;
}
