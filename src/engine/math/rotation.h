#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rotation; `Quat{}` is none. `a * b` applies `b` first.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  /// Degrees, applied Z, then X, then Y: +pitch is nose down, +yaw to the right, +roll left side down.
  static Quat Euler(float pitch, float yaw, float roll);
  static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
  static Quat Yaw(float degrees) { return AngleAxis(degrees, Vec3::Up); }
  static Quat AngleAxis(float degrees, Vec3 axis);
  /// Points +Z along `forward`, with +Y as near to `up` as it can be. No rotation for a zero `forward`.
  static Quat Look(Vec3 forward, Vec3 up = Vec3::Up);
  /// The shortest turn between two directions.
  static Quat FromTo(Vec3 from, Vec3 to);

  /// Pitch, yaw and roll, each in [0, 360).
  Vec3 Angles() const;
  /// The turn as a unit axis times its angle in degrees, the short way round.
  Vec3 AxisTimesAngle() const;
  constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vec3 operator*(Vec3 v) const {
    const Vec3 axis{x, y, z};
    const Vec3 twice = Cross(axis, v) * 2;
    return v + twice * w + Cross(axis, twice);
  }
  constexpr Quat& operator*=(Quat o) { return *this = *this * o; }
  constexpr bool operator==(const Quat&) const = default;
};

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// The angle between two rotations, 0 to 180 degrees.
float Angle(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// A position with a rotation.
struct Pose {
  Vec3 Position{};
  Quat Rotation{};

  constexpr Vec3 Forward() const { return Rotation * Vec3::Forward; }
  constexpr Vec3 ToWorld(Vec3 local) const { return Position + Rotation * local; }
  constexpr Vec3 ToLocal(Vec3 world) const { return Rotation.Inverse() * (world - Position); }
  constexpr Pose operator*(const Pose& local) const { return {ToWorld(local.Position), Rotation * local.Rotation}; }
};

}  // namespace engine
