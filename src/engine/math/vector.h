#pragma once

#include "engine/math/scalar.h"

namespace engine {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  /// Zero for a vector too short to have a direction.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

/// A point or a direction in metres: +X right (east), +Y up, +Z forward (north).
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  static const Vec3 Zero, One, Right, Left, Up, Down, Forward, Back;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr Vec3& operator*=(float k) { return *this = *this * k; }
  constexpr Vec3& operator/=(float k) { return *this = *this / k; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(LengthSquared()); }
  /// Zero for a vector too short to have a direction.
  Vec3 Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec3{};
  }
  constexpr Vec3 WithX(float v) const { return {v, y, z}; }
  constexpr Vec3 WithY(float v) const { return {x, v, z}; }
  constexpr Vec3 WithZ(float v) const { return {x, y, v}; }
  /// The same vector without its height.
  constexpr Vec3 Flat() const { return {x, 0, z}; }
  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec2 XZ() const { return {x, z}; }
  bool IsFinite() const { return std::isfinite(x + y + z); }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0}, Vec3::One{1, 1, 1}, Vec3::Right{1, 0, 0}, Vec3::Left{-1, 0, 0},
    Vec3::Up{0, 1, 0}, Vec3::Down{0, -1, 0}, Vec3::Forward{0, 0, 1}, Vec3::Back{0, 0, -1};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
constexpr Vec2 Scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
inline Vec2 ClampLength(Vec2 v, float most) { return v.Length() > most ? v.Normalized() * most : v; }

constexpr Vec3 operator*(float k, Vec3 v) { return v * k; }
/// The product axis by axis.
constexpr Vec3 Scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// Cross(Up, Forward) is Right.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vec3 Reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * Dot(v, normal)); }
inline float Distance(Vec3 a, Vec3 b) { return (b - a).Length(); }
/// The distance over the ground, ignoring height.
inline float FlatDistance(Vec3 a, Vec3 b) { return (b - a).Flat().Length(); }
inline Vec3 ClampLength(Vec3 v, float most) { return v.LengthSquared() > most * most ? v.Normalized() * most : v; }
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return from + ClampLength(to - from, maxStep); }
inline Vec3 Project(Vec3 v, Vec3 onto) { return onto.Normalized() * Dot(v, onto.Normalized()); }
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
/// The compass heading of a direction in (-180, 180] degrees: 0 along +Z, 90 along +X.
inline float HeadingOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * RadToDeg; }
/// The level unit vector of a compass heading.
inline Vec3 DirectionOf(float heading) { return {SinDeg(heading), 0, CosDeg(heading)}; }

/// The angle between two directions, 0 to 180 degrees.
float Angle(Vec3 a, Vec3 b);
/// Positive when the turn from `a` to `b` is a positive rotation about `axis` (to the right, about Up).
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
/// Turns `from` by at most `maxDegrees`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);
Vec3 Spring(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt);

struct Ray {
  Vec3 Origin;
  Vec3 Direction;

  constexpr Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned box. It starts empty.
struct Bounds {
  Vec3 Low{Infinity, Infinity, Infinity};
  Vec3 High{-Infinity, -Infinity, -Infinity};

  constexpr bool IsEmpty() const { return Low.x > High.x; }
  constexpr Vec3 Centre() const { return (Low + High) / 2; }
  constexpr Vec3 Size() const { return High - Low; }
  constexpr bool Contains(Vec3 p) const { return Max(Low, Min(High, p)) == p; }
  constexpr void Include(Vec3 p) { *this = {Min(Low, p), Max(High, p)}; }
  constexpr void Include(const Bounds& o) { *this = {Min(Low, o.Low), Max(High, o.High)}; }
};

/// A rectangle from its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 Low() const { return {x, y}; }
  constexpr Vec2 High() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
