#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = __builtin_huge_valf();

constexpr float Abs(float v) { return v < 0 ? -v : v; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr float Square(float v) { return v * v; }
/// Zero counts as positive.
constexpr float Sign(float v) { return v < 0 ? -1.f : 1.f; }
constexpr float Clamp(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }
constexpr int ClampInt(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `v` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
/// Eases 0..1 in and out.
constexpr float Ease(float t) { return Square(Clamp01(t)) * (3 - 2 * Clamp01(t)); }
constexpr float MoveTowards(float from, float to, float maxStep) {
  return Abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Halves go to the even neighbour.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return static_cast<int>(std::lrint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline float SinDeg(float degrees) { return std::sin(degrees * DegToRad); }
inline float CosDeg(float degrees) { return std::cos(degrees * DegToRad); }

/// Wraps `v` into [0, length].
inline float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0, length); }
inline float PingPong(float v, float length) { return length - Abs(Repeat(v, length * 2) - length); }
/// The shortest turn between two angles, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float from, float to, float maxStep) {
  return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}

/// A critically damped spring that reaches `to` in about `smoothTime` seconds. The caller keeps `velocity`.
float Spring(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed = Infinity);
float SpringAngle(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed = Infinity);

/// Smooth noise between 0 and 1, with features about one unit apart. It is the same in every run.
float Noise(float x, float y);

}  // namespace engine
