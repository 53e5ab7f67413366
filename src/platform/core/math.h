/*
 * Small value types for vectors, rotations, colours and rectangles, with a few scalar helpers.
 * Arithmetic returns new values, and the compound operators are built on the plain ones. Angles go
 * in and out in degrees and become radians only inside. Equality is exact in each component, so
 * results that differ by rounding alone compare unequal.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrLength() const { return x * x + y * y; }
  Vector2 normalized() const {
    float l = length();
    // A vector too short to divide by gives zero; (3, 4) has length 5 and gives (0.6, 0.8).
    return l > 1e-12f ? *this / l : Vector2{};
  }
  static float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
  static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr bool operator==(const Vector3&) const = default;
  // Component-wise product, as scales combine.
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Unit rotation quaternion. The game turns things about z only, but level records store
// full quaternions, so we keep them as they are.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion identity() { return {}; }
  static Quaternion fromAngleZ(float degrees) {
    // A quaternion holds the sine and cosine of half the angle: 90 degrees gives z and w of about
    // 0.707.
    float half = degrees * kDegToRad * 0.5f;
    return {0, 0, std::sin(half), std::cos(half)};
  }
  // The rotation about z in degrees, in (-180, 180].
  float angleZ() const {
    // For a turn about z alone these are the sine and cosine of the full angle: z = w = 0.707
    // gives 1 and 0, so 90 degrees.
    float siny = 2.0f * (w * z + x * y);
    float cosy = 1.0f - 2.0f * (y * y + z * z);
    return std::atan2(siny, cosy) * kRadToDeg;
  }
  // Order matters: rotating by a * b turns by b first, then by a.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // This is the conjugate, which equals the inverse only while the quaternion has unit length.
  constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
  constexpr Vector3 rotate(Vector3 v) const {
    // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
    Vector3 u{x, y, z};
    // For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), t * w is (0, 1, 0) and
    // cross(u, t) is (-1, 0, 0), which sum to (0, 1, 0).
    Vector3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  // Compares components, not rotations: q and its negation turn things alike but are unequal here.
  constexpr bool operator==(const Quaternion&) const = default;

 private:
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
};

// RGBA, each channel 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr bool contains(Vector2 p) const {
    // All four edges count as inside, so a point on the shared edge of two rectangles is in both.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Rounds to the nearest integer, halves to the even neighbour.
inline int roundHalfEven(double value) {
  // Relies on the default rounding mode, where 2.5 gives 2 and 3.5 gives 4; the result must fit an
  // int.
  return static_cast<int>(std::nearbyint(value));
}

inline float clamp01(float v) {
  // NaN fails both comparisons and comes back unchanged.
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float lerp(float a, float b, float t) {
  // t is not clamped, so lerp(0, 10, 1.5) gives 15; pass it through clamp01 to stay between a and
  // b.
  return a + (b - a) * t;
}

}  // namespace platform
