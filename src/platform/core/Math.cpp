/*
 * Supplies the quaternion, vector and angle arithmetic on top of glm. Angles go in and out in
 * degrees and become radians only around the trigonometric calls. The functions keep no state of
 * their own; smoothDamp returns its velocity through a reference that the caller must hold between
 * calls. Interpolation factors are clamped to 0..1, so the lerp functions do not extrapolate.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace ws::math {

Quat identity() { return Quat(1, 0, 0, 0); }

// The axis may have any length except zero, which cannot be normalized.
Quat angleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)); }

Quat euler(float x, float y, float z) { return angleAxis(y, kUp) * angleAxis(x, kRight) * angleAxis(z, kForward); }

static float wrap360(float a) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  // Tiny negative values round to 360 after the add; fold them to 0.
  if (r > 359.9999f) r = 0.0f;
  return r;
}

Vec3 eulerAngles(const Quat& q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sx = clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  const float ex = std::asin(sx);
  float ey, ez;
  // Near a pitch of 90 degrees yaw and roll turn about the same axis, so only their combination
  // can be recovered: pitch 90, yaw 30, roll 10 reads back as yaw 20, roll 0.
  if (std::fabs(sx) > 0.99999f) {
    // Gimbal lock: fold the roll into the yaw.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0.0f;
  } else {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  return {wrap360(ex * kRad2Deg), wrap360(ey * kRad2Deg), wrap360(ez * kRad2Deg)};
}

Vec3 rotate(const Quat& q, const Vec3& v) { return q * v; }

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) return identity();
  Vec3 f = glm::normalize(forward);
  // Up cross forward gives +x in this left-handed space; swapping the operands would mirror the
  // basis.
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Forward parallel to up: pick any right that is perpendicular.
    r = glm::cross(std::fabs(f.x) < 0.9f ? kRight : kForward, f);
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: where x, y, z go
  return glm::normalize(glm::quat_cast(m));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = normalizeSafe(from), b = normalizeSafe(to);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return identity();
  // Opposite vectors have no usable cross product, so turn 180 degrees about any perpendicular
  // axis: one from x, or from y when a lies along x.
  if (d < -0.999999f) {
    Vec3 axis = glm::cross(kRight, a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  Vec3 c = glm::cross(a, b);
  // Normalizing (1 + cos, cross) yields the half-angle quaternion without trigonometry. At 90
  // degrees it is (1, c), so w becomes 0.707, the cosine of 45. A zero-length input gives d = 0
  // and c = 0, hence identity.
  Quat q(1.0f + d, c.x, c.y, c.z);
  return glm::normalize(q);
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  t = clamp01(t);
  Quat bb = b;
  // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
  if (glm::dot(a, b) < 0) bb = -b;
  return glm::normalize(glm::slerp(a, bb, t));
}

Quat lerp(const Quat& a, const Quat& b, float t) {
  t = clamp01(t);
  Quat bb = glm::dot(a, b) < 0 ? -b : b;
  Quat r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
  return glm::normalize(r);
}

Quat inverse(const Quat& q) { return glm::inverse(q); }

float angle(const Quat& a, const Quat& b) {
  // The absolute value treats q and -q as equal, and the check for d above 1 keeps rounding from
  // feeding acos an invalid value.
  float d = std::fabs(glm::dot(a, b));
  return d > 1.0f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

float clamp(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

int32_t saturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxStep) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The zero test matters for a negative maxStep, where the division below would otherwise be 0 /
  // 0.
  if (len <= maxStep || len == 0.0f) return target;
  return current + d / len * maxStep;
}

float moveTowards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

// floor rounds down, so negative input wraps upwards: repeat(-30, 360) is 330.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

float deltaAngle(float current, float target) {
  // The result lies in (-180, 180], the short way round: 350 to 10 gives 20, and 10 to 350 gives
  // 340, then -20.
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float clampAngle(float a, float lo, float hi) {
  if (a < -360.0f) a += 360.0f;
  if (a > 360.0f) a -= 360.0f;
  return clamp(a, lo, hi);
}

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Vec3 normalizeSafe(const Vec3& v) {
  float l = glm::length(v);
  return l > 1e-9f ? v / l : Vec3(0);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Polynomial approximation of exp(-x) for a critically damped spring, which stays bounded for
  // large time steps.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  return target + (change + temp) * e;
}

}  // namespace ws::math
