/*
 * Measures angles between vectors and turns one towards another, by way of the shortest quaternion
 * turn between them.
 */
#include "engine/math/vector.h"

#include "engine/math/rotation.h"

namespace engine {

// Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does not.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Cross(a, b).Length(), Dot(a, b)) * RadToDeg; }

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) { return Angle(a, b) * Sign(Dot(axis, Cross(a, b))); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  if (a.Normalized() == Vec3::Zero || b.Normalized() == Vec3::Zero) return Lerp(a, b, t);
  // Direction and length blend separately, so the path does not dip towards the origin.
  return Slerp(Quat{}, Quat::FromTo(a, b), t) * a.Normalized() * Lerp(a.Length(), b.Length(), t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
  return RotateTowards(Quat{}, Quat::FromTo(from, to), maxDegrees) * from;
}

Vec3 Spring(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt) {
  Vec3 result;
  for (int axis = 0; axis < 3; ++axis) result[axis] = Spring(from[axis], to[axis], velocity[axis], smoothTime, dt);
  return result;
}

}  // namespace engine
