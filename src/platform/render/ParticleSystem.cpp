/*
 * Emits and moves particles on the CPU. Each update passes the frame time to simulate(), which
 * emits what the rate and bursts call for, then moves and ages the particles and drops the expired
 * ones. Stopping ends rate and loop emission, but particles already alive play out unless cleared.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace ws {

float ParticleSystem::random01() {
  // Each system keeps its own generator, seeded from the world's effects stream the first
  // time it is asked, so the same scene sprays the same way whatever ran before it.
  while (rng_ == 0) rng_ = uint32_t(world().effectsRandom().next() >> 32);
  // Xorshift maps zero to itself, hence the nonzero seed; a nonzero state never reaches zero.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The low 24 bits fit a float exactly, giving 0 to 1 with both ends possible.
  return (rng_ & 0xFFFFFF) / float(0xFFFFFF);
}

void ParticleSystem::play() {
  playing_ = true;
  playTime_ = 0;
  emitDebt_ = 0;
  if (burstCount > 0) emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) particles_.clear();
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::emit(int n) {
  const Transform& t = transform();
  Quat rot = t.rotation();
  Vec3 origin = worldSpace ? t.position() : Vec3(0);
  // Particles beyond maxParticles are dropped, not queued.
  for (int i = 0; i < n && int(particles_.size()) < maxParticles; ++i) {
    auto jitter = [&] { return 1.0f + (random01() * 2.0f - 1.0f) * randomness; };
    // Direction: uniform on the spherical cap of the cone's half-angle round +z.
    float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * math::kDeg2Rad);
    // Uniform z gives equal area on a sphere: a coneAngle of 60 keeps z within 0.5..1, and 180
    // covers the whole sphere.
    float z = 1.0f - random01() * (1.0f - cosMax);
    float phi = random01() * 2.0f * math::kPi;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Vec3 dir(r * std::cos(phi), r * std::sin(phi), z);
    Vec3 offset(0);
    if (shapeRadius > 0) {
      Vec3 u(random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1);
      // The cube root spreads distances evenly by volume; without it particles would crowd the
      // centre.
      offset = math::normalizeSafe(u) * shapeRadius * std::cbrt(random01());
    }
    Particle p;
    if (worldSpace) {
      p.position = origin + math::rotate(rot, offset);
      p.velocity = math::rotate(rot, dir) * startSpeed * jitter();
    } else {
      p.position = offset;
      p.velocity = dir * startSpeed * jitter();
    }
    p.lifetime = std::max(0.01f, startLifetime * jitter());
    p.size = startSize * jitter();
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  if (playing_) {
    playTime_ += dt;
    if (rateOverTime > 0) {
      // Carries fractions between frames: rate 10 with dt 0.25 owes 2.5, emits 2 and keeps 0.5, so
      // the next step emits 3.
      emitDebt_ += rateOverTime * dt;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= n;
      emit(n);
    }
    if (!looping && playTime_ >= duration)
      playing_ = false;
    else if (looping && duration > 0 && playTime_ >= duration) {
      // Keeps the overshoot so loops don't drift: 2.1 with duration 2 restarts at 0.1.
      playTime_ = std::fmod(playTime_, duration);
      if (burstCount > 0) emit(burstCount);
    }
  }
  Vec3 g(0, -9.81f * gravityModifier, 0);
  // Local-space particles need world-down gravity expressed in the object's own axes.
  if (!worldSpace) g = math::rotate(math::inverse(transform().rotation()), g);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
}

void ParticleSystem::update() { simulate(world().time().deltaTime); }

}  // namespace ws
