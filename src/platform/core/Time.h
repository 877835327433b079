#pragma once
#include <cstdint>

namespace ws {

struct Time {
  static constexpr float kMaxFrameInterval = 1.0f / 3.0f;
  static constexpr float kFixedStep = 0.02f;

  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // clamped real interval * time scale
  float unscaledDeltaTime = 0.0f;  // clamped real interval
  double time = 0.0;               // scaled time since start
  double unscaledTime = 0.0;       // clamped real time since start
  double realtimeSinceStartup = 0.0;
  double timeSinceLevelLoad = 0.0;  // scaled, since the active scene loaded
  uint64_t frameCount = 0;
  bool paused = false;  // application pause (focus lost)
};

}  // namespace ws
