#pragma once
// Simple billboard particles, simulated in game time: emitted from the object along its +z
// within a cone, pulled by gravity, fading out over their life.
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class ParticleSystem : public Component {
  WS_COMPONENT(ParticleSystem)
 public:
  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Vec4 color{1};
  };

  Vec4 startColor{1.0f};
  float startSize = 0.3f;
  float startSpeed = 2.0f;
  float startLifetime = 1.5f;
  float randomness = 0.3f;       // +- fraction applied to size, speed and lifetime
  float gravityModifier = 0.0f;  // 1 pulls with 9.81 units/s^2
  float endSizeScale = 1.0f;     // size at the end of life, relative to the start
  bool fadeOut = true;
  std::string sprite;  // empty: a soft round dot
  bool additive = false;
  int maxParticles = 1000;
  float rateOverTime = 0.0f;  // particles a second while playing
  int burstCount = 0;         // emitted at once when play starts
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float coneAngle = 25.0f;   // half-angle round +z; 180 sprays every way
  float shapeRadius = 0.0f;  // emission from a sphere of this radius
  bool worldSpace = true;    // particles stay where they were emitted when the object moves

  void play();
  void stop(bool clearParticles = false);
  void clear() { particles_.clear(); }
  // Emits n particles at once, playing or not.
  void emit(int n);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation; update() calls it with the scaled frame time.
  void simulate(float dt);

  void onEnable() override;
  void update() override;

 private:
  float random01();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float emitDebt_ = 0;
  uint32_t rng_ = 0;
};

}  // namespace ws
