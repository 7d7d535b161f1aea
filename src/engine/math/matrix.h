#pragma once

#include "engine/math/rotation.h"

namespace engine {

/// A 4 x 4 matrix stored column by column, as shaders take it. It starts as the identity.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  /// Scales, then rotates, then moves.
  static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One);
  /// Left-handed projections: the view looks along +Z, and depth maps to [-1, 1].
  static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);
  static Mat4 Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip);

  constexpr Vec3 Column(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2]}; }
  constexpr Vec3 Position() const { return Column(3); }
  constexpr Vec3 Direction(Vec3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
  constexpr Vec3 Point(Vec3 p) const { return Direction(p) + Position(); }
  /// Transforms a point and divides by its w.
  constexpr Vec3 Project(Vec3 p) const { return Point(p) / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]); }
  /// The box round a transformed box.
  Bounds Around(const Bounds& local) const;
  Mat4 Inverse() const;
  Mat4 operator*(const Mat4& o) const;
};

}  // namespace engine
