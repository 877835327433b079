// Windowed frames, for bench/windowed_ab.py: one mode a run, one JSON line on stdout.
//
//   bench_windowed bare|quad FRAMES     an SDL2 window with a GL 3.3 core context like the
//                                       game's: a clear a frame, or a clear and one shaded
//                                       full-screen quad (the references of the same run)
//   bench_windowed main|winter FRAMES   the busiest main level (level 20: 30 birds) or the
//                                       busiest winter level (25: 27 ducks) from the player's
//                                       stand, drawn by the game's own desktop loop
//   bench_windowed hitch FRAMES         level 1 as it starts: its intro, the first interactive
//                                       frame, a shot, the victory screen; every frame's time,
//                                       to find compile hitches
//
// Reports the CPU of every thread of the process (the software renderer's too) a frame, the
// median and longest frame, and when the first frame was shown after the program started.
// Frames run unpaced (no vsync, no frame-rate cap) at 1280x720.
#include <SDL.h>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Automation.h"
#if __has_include("app/EngineFacilities.h")  // so the same file builds an older tree as a baseline
#include "app/EngineFacilities.h"
#define WS_GIVE_FACILITIES 1
#endif
#include "app/Game.h"
#include "app/Runner.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/openal/OpenAlBackend.h"
#include "platform/sdl/Desktop.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmFrames = 20;  // not measured: the first frames upload and compile

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Meter {
  std::vector<double> frames;  // ms, measured frames only
  double cpu0 = 0, firstShown = -1;
  Clock::time_point last;
  int seen = 0;
  // Called once a frame, at the same point of each; false once `count` frames are measured.
  bool tick(int count) {
    const Clock::time_point now = Clock::now();
    if (seen == 1) firstShown = std::chrono::duration<double, std::milli>(now - kStart).count();
    if (seen == kWarmFrames) cpu0 = cpuMs();
    if (seen > kWarmFrames) frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    ++seen;
    return int(frames.size()) < count;
  }
  nlohmann::json report(const std::string& mode) const {
    std::vector<double> f = frames;
    std::sort(f.begin(), f.end());
    nlohmann::json j;
    j["mode"] = mode;
    j["frames"] = f.size();
    j["cpu_ms_per_frame"] = f.empty() ? 0.0 : (cpuMs() - cpu0) / double(f.size());
    j["wall_median_ms"] = f.empty() ? 0.0 : f[f.size() / 2];
    j["wall_max_ms"] = f.empty() ? 0.0 : f.back();
    j["first_frame_ms"] = firstShown;
    return j;
  }
};

// --- references: a bare window, and one full-screen quad --------------------------------

GLuint shader(GLenum kind, const char* src) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  return s;
}

int reference(bool quad, int count) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* win = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                     SDL_WINDOW_OPENGL);
  if (!win) return 1;
  SDL_GLContext ctx = SDL_GL_CreateContext(win);
  if (!ctx) return 1;
  SDL_GL_SetSwapInterval(0);
  // One shader either way, as the game compiles one before its first frame.
  GLuint prog = glCreateProgram();
  glAttachShader(prog, shader(GL_VERTEX_SHADER, R"(#version 330 core
    out vec2 v_uv;
    void main() {
      vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
      v_uv = p * 0.5 + 0.5;
      gl_Position = vec4(p, 0.0, 1.0);
    })"));
  glAttachShader(prog, shader(GL_FRAGMENT_SHADER, R"(#version 330 core
    in vec2 v_uv;
    uniform float t;
    out vec4 o;
    void main() {
      float l = max(dot(normalize(vec3(v_uv - 0.5, 1.0)), normalize(vec3(0.3, 0.8, 0.5))), 0.0);
      o = vec4(mix(vec3(0.2, 0.4, 0.7), vec3(0.9, 0.8, 0.6), l) * (0.9 + 0.1 * sin(t)), 1.0);
    })"));
  glLinkProgram(prog);
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  Meter m;
  for (bool more = true; more;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.3f, 0.5f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (quad) {
      glUseProgram(prog);
      glUniform1f(glGetUniformLocation(prog, "t"), float(m.seen) * 0.01f);
      glBindVertexArray(vao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    SDL_GL_SwapWindow(win);
    more = m.tick(count);
  }
  std::printf("%s\n", m.report(quad ? "quad" : "bare").dump().c_str());
  SDL_GL_DeleteContext(ctx);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

// --- the game --------------------------------------------------------------------------

bool runSteps(ws::World& w, const nlohmann::json& steps) {
  ws::Automation a(w, 1.0 / 60.0);
  std::string err;
  if (a.run(steps, err)) return true;
  std::fprintf(stderr, "bench_windowed: %s\n", err.c_str());
  return false;
}

nlohmann::json levelSteps(bool winter) {
  using J = nlohmann::json;
  if (winter)
    return J::parse(R"J([{"set": {"WinterLevel_Number": 24, "WinterCurrent_Level": 24, "WinterLevel_Unlock": 24}},
      {"load": "Fowlfieldwinter"}, {"frames": 2}, {"click": "ObjectivePanel/Card/OkButton"},
      {"until": "Player(Clone)", "timeout": 30}, {"run": 1}])J");
  return J::parse(R"J([{"set": {"Level_Number": 19, "Level_Unlock": 19, "isFirst": 1, "Gun00": 1, "Gun01": 1,
      "Gun02": 1, "Gun03": 1, "Gun04": 1, "Gun05": 1, "Gun06": 1, "Gun07": 1, "Gun08": 1, "UnlockGuns": "012345678"}}, {"load": "FowlField"}, {"frames": 2},
    {"click": "SelectButton"}, {"until": "Player(Clone)", "timeout": 30}, {"run": 1}])J");
}

std::unique_ptr<ws::Game> makeGame() {
  ws::RunOptions o;
  o.width = kWidth;
  o.height = kHeight;
  char dir[] = "/tmp/ws-bench-XXXXXX";
  if (!mkdtemp(dir)) return nullptr;
  o.dataDir = dir;
  return ws::startGame(o, false);
}

ws::DesktopOptions windowOptions() {
  ws::DesktopOptions d;  // anti-aliasing as each build chooses by default
  d.width = kWidth;
  d.height = kHeight;
  d.vsync = false;
  return d;
}

int level(bool winter, int count) {
  auto game = makeGame();
  if (!game) return 1;
  ws::World& w = game->world();
  if (!runSteps(w, levelSteps(winter))) return 1;
  Meter m;
  if (!w.audio().backend()) ws::installOpenAlAudio(w);  // sound as the game has it
  int rc = ws::runDesktop(w, windowOptions(), [&] {
    ws::appServices().setTargetFrameRate(100000);
    return m.tick(count);
  });
  std::printf("%s\n", m.report(winter ? "winter" : "main").dump().c_str());
  return rc;
}

// Level 1 as a player starts it, every frame timed from the first one shown.
int hitch(int count) {
  auto game = makeGame();
  if (!game) return 1;
  ws::World& w = game->world();
  if (!runSteps(w, nlohmann::json::parse(R"([{"set": {"Level_Number": 0}}, {"load": "FowlField"}, {"frames": 2}])")))
    return 1;
  std::vector<double> times;
  std::vector<std::string> marks;
  Clock::time_point last = Clock::now();
  int frame = -1, interactive = -1, shot = -1, victory = -1;
  double firstShown = -1;
  if (!w.audio().backend()) ws::installOpenAlAudio(w);  // sound as the game has it
  int rc = ws::runDesktop(w, windowOptions(), [&] {
    ws::appServices().setTargetFrameRate(100000);
    const Clock::time_point now = Clock::now();
    if (frame == 0) firstShown = std::chrono::duration<double, std::milli>(now - kStart).count();
    if (frame >= 0) times.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    ++frame;
    std::string mark;
    ws::Input& in = w.input();
    if (interactive < 0 && w.find("Player(Clone)")) interactive = frame, mark = "interactive";
    if (interactive >= 0 && frame == interactive + 60) in.setButton("Fire1", true), shot = frame, mark = "shot";
    if (shot >= 0 && frame == shot + 1) in.setButton("Fire1", false);
    if (shot >= 0 && frame == shot + 120) {
      w.invokeOperation("GameManager.Victory_Panel", {});
      w.invokeOperation("GameManager.LevelCompletePanel", {});
      victory = frame, mark = "victory";
    }
    marks.push_back(mark);
    return victory < 0 || frame < victory + count;
  });
  // times[i] is frame i's interval (world frame and drawing), marks[i] what happened before it.
  nlohmann::json j;
  j["mode"] = "hitch";
  j["first_frame_ms"] = firstShown;
  std::vector<double> after(times.begin() + std::min<size_t>(times.size(), size_t(std::max(interactive + 1, 0))), times.end());
  std::vector<double> sorted = after;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  j["median_after_interactive_ms"] = median;
  auto window = [&](int from, int n) {
    double worst = 0;
    for (int i = from; i >= 0 && i < from + n && i < int(times.size()); ++i) worst = std::max(worst, times[size_t(i)]);
    return worst;
  };
  j["interactive_frame"] = interactive;
  j["interactive_frame_ms"] = interactive >= 0 && interactive < int(times.size()) ? times[size_t(interactive)] : -1;
  j["worst_after_interactive_ms"] = window(interactive + 1, int(times.size()));
  j["worst_after_shot_ms"] = window(shot, 60);
  j["worst_after_victory_ms"] = window(victory, count);
  nlohmann::json slow = nlohmann::json::array();
  for (int i = interactive + 1; i >= 1 && i < int(times.size()); ++i)
    if (times[size_t(i)] > 3 * median) slow.push_back({{"frame", i - interactive}, {"ms", times[size_t(i)]}});
  j["frames_over_3x_median"] = slow;
  std::vector<double> before(times.begin(), times.begin() + std::min<size_t>(times.size(), size_t(std::max(interactive, 0))));
  j["worst_before_interactive_ms"] = before.empty() ? 0 : *std::max_element(before.begin(), before.end());
  std::printf("%s\n", j.dump().c_str());
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef WS_GIVE_FACILITIES
  ws::useEngineFacilities();
#endif
  const std::string mode = argc > 1 ? argv[1] : "";
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
  spdlog::set_level(spdlog::level::warn);
  if (mode == "bare" || mode == "quad") return reference(mode == "quad", frames);
  if (mode == "main" || mode == "winter") return level(mode == "winter", frames);
  if (mode == "hitch") return hitch(frames);
  std::fprintf(stderr, "usage: bench_windowed bare|quad|main|winter|hitch [FRAMES]\n");
  return 2;
}
