#pragma once
// Space conventions: left-handed, +x right, +y up, +z forward, angles in degrees.
// Euler (x, y, z) rotates about z, then x, then y (fixed parent axes): q = Qy * Qx * Qz.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // glm stores (w, x, y, z) in its constructor; x,y,z,w members
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
// The opposite axes; a turn about kLeft by a positive angle looks up, as the look controls want.
inline const Vec3 kBack{0, 0, -1};
inline const Vec3 kLeft{-1, 0, 0};
inline const Vec3 kDown{0, -1, 0};

Quat identity();
Quat angleAxis(float degrees, const Vec3& axis);
Quat euler(float x, float y, float z);
inline Quat euler(const Vec3& e) { return euler(e.x, e.y, e.z); }
// Reads Euler angles back, each in [0, 360).
Vec3 eulerAngles(const Quat& q);
Vec3 rotate(const Quat& q, const Vec3& v);
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat fromToRotation(const Vec3& from, const Vec3& to);
Quat slerp(const Quat& a, const Quat& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t);
Quat inverse(const Quat& q);
float angle(const Quat& a, const Quat& b);  // degrees between two rotations

float clamp(float v, float lo, float hi);
float clamp01(float v);
int clampInt(int v, int lo, int hi);
// a + b held at the 32-bit limits instead of wrapping (stored counters: coins, levels).
int32_t saturatingAdd(int32_t a, int32_t b);
float lerp(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxStep);
float moveTowards(float current, float target, float maxStep);
float repeat(float t, float length);
float deltaAngle(float current, float target);
float lerpAngle(float a, float b, float t);
// The look controls' clamp: one wrap of 360 either way, then clamp.
float clampAngle(float angle, float lo, float hi);
float distance(const Vec3& a, const Vec3& b);
Vec3 normalizeSafe(const Vec3& v);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace math
}  // namespace ws
