#pragma once
// The fraction of the screen's pixels the 3D scene is drawn at (the HUD always draws at full
// size). Chosen from the measured frame time and adjusted while playing to hold 30 frames a
// second; or fixed by the setting "render.scale".
namespace ws {

class RenderScale {
 public:
  static constexpr float kMin = 0.35f;
  static constexpr double kTargetSeconds = 1.0 / 30.0;
  static constexpr int kWindow = 20;  // frames measured before each change

  // Adjusted from 1.
  RenderScale() = default;
  // fixed > 0: always that scale (clamped to kMin..1); otherwise adjusted from 1.
  explicit RenderScale(float fixed);
  // One frame took `seconds` (from one frame's start to the next). Returns the scale to draw
  // the next frame at.
  float frame(double seconds);
  float value() const { return scale_; }
  bool fixed() const { return fixed_; }

 private:
  float scale_ = 1.0f;
  bool fixed_ = false;
  int count_ = 0;
  double sum_ = 0.0;
};

}  // namespace ws
