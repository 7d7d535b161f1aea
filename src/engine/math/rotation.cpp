/*
 * Builds, reads back and blends rotations, using GLM for the conversion from a matrix and for
 * spherical blending. Directions without length give no rotation instead of a division by zero.
 * `RotateTowards` measures the turn with `Angle`, which rests on `AxisTimesAngle`, and passes the
 * allowed share of it to `Slerp`.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
// GLM's constructor takes w first, while `Quat` keeps it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just below zero must read back as 0, not as 360.
float ToReadBackDegrees(float radians) {
  const float degrees = radians * RadToDeg;
  return degrees < -1e-4f ? degrees + 360 : Max(degrees, 0);
}

}  // namespace

Quat Quat::Euler(float pitch, float yaw, float roll) {
  const float sx = SinDeg(pitch / 2), cx = CosDeg(pitch / 2);
  const float sy = SinDeg(yaw / 2), cy = CosDeg(yaw / 2);
  const float sz = SinDeg(roll / 2), cz = CosDeg(roll / 2);
  return Quat{0, sy, 0, cy} * Quat{sx, 0, 0, cx} * Quat{0, 0, sz, cz};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = axis.Normalized();
  if (unit == Vec3::Zero) return {};
  const Vec3 v = unit * SinDeg(degrees / 2);
  return {v.x, v.y, v.z, CosDeg(degrees / 2)};
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
  forward = forward.Normalized();
  if (forward == Vec3::Zero) return {};
  const Vec3 right = Cross(up, forward).Normalized();
  // `forward` lies along `up`, so their cross product gives no right-hand side.
  if (right == Vec3::Zero) return FromTo(Vec3::Forward, forward);
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))).Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
  from = from.Normalized();
  to = to.Normalized();
  const float cosine = Dot(from, to);
  // Opposite directions have no cross product to turn about, so any perpendicular axis serves. The
  // helper vector changes when `from` is nearly vertical, since projecting `Up` would then leave
  // almost nothing.
  if (cosine < -0.999999f) return AngleAxis(180, ProjectOnPlane(Abs(from.y) < 0.9f ? Vec3::Up : Vec3::Right, from));
  const Vec3 axis = Cross(from, to);
  // Adding 1 to the cosine halves the angle once normalised: a 90 degree turn about Z gives (0, 0,
  // 1, 1), then (0, 0, 0.707, 0.707).
  return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Vec3 Quat::Angles() const {
  const Vec3 forward = *this * Vec3::Forward, right = *this * Vec3::Right, up = *this * Vec3::Up;
  const float level = forward.Flat().Length();
  const float pitch = ToReadBackDegrees(std::atan2(-forward.y, level));
  // Pointing straight up or down, yaw and roll are one and the same turn.
  if (level < 1e-4f) return {pitch, ToReadBackDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, ToReadBackDegrees(std::atan2(forward.x, forward.z)), ToReadBackDegrees(std::atan2(right.y, up.y))};
}

Vec3 Quat::AxisTimesAngle() const {
  // A quaternion and its negative are the same rotation; the one with w not below 0 turns by at
  // most 180 degrees.
  const Vec3 axis = Vec3{x, y, z} * Sign(w);
  const float sine = axis.Length();
  return sine > 0 ? axis * (2 * std::atan2(sine, Abs(w)) * RadToDeg / sine) : Vec3::Zero;
}

Quat Quat::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  return length > 1e-8f ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

float Angle(Quat a, Quat b) { return (a.Inverse() * b).AxisTimesAngle().Length(); }

Quat Lerp(Quat a, Quat b, float t) {
  // Flips `b` when it lies in the opposite half, or the blend would take the long way round.
  const float keep = 1 - Clamp01(t), take = Clamp01(t) * Sign(Dot(a, b));
  return Quat{a.x * keep + b.x * take, a.y * keep + b.y * take, a.z * keep + b.z * take, a.w * keep + b.w * take}
      .Normalized();
}

Quat Slerp(Quat a, Quat b, float t) { return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))).Normalized(); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and 30 allowed, this slerps by a third. The test for 0 keeps the
  // division valid when `maxDegrees` is negative.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
