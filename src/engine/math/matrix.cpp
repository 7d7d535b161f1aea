/*
 * Builds, multiplies and inverts 4 x 4 matrices, leaving projections and the inverse to GLM. Both
 * sides store columns one after another, so a matrix crosses over as a plain copy of its floats.
 */
#include "engine/math/matrix.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

Mat4 FromGlm(const glm::mat4& source) {
  Mat4 result;
  std::memcpy(result.m, glm::value_ptr(source), sizeof result.m);
  return result;
}

}  // namespace

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // The three columns are the rotated axes, each stretched by its own scale. The formula holds for
  // a unit quaternion only.
  const auto [x, y, z, w] = rotation;
  const Vec3 r = Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)} * scale.x;
  const Vec3 u = Vec3{2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)} * scale.y;
  const Vec3 f = Vec3{2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)} * scale.z;
  return {{r.x, r.y, r.z, 0, u.x, u.y, u.z, 0, f.x, f.y, f.z, 0, position.x, position.y, position.z, 1}};
}

Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
  return FromGlm(glm::perspectiveLH_NO(verticalFovDegrees * DegToRad, aspect, nearClip, farClip));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearClip, farClip));
}

Bounds Mat4::Around(const Bounds& local) const {
  if (local.IsEmpty()) return {};
  const Vec3 centre = Point(local.Centre()), half = local.Size() / 2;
  Vec3 reach;
  // Absolute values make every half size push outwards, whatever the signs in the matrix. A half
  // size of (1, 2, 0) turned 45 degrees about Z reaches 0.707 + 1.414 = 2.12 along X.
  for (int axis = 0; axis < 3; ++axis) reach += Max(Column(axis), -Column(axis)) * half[axis];
  return {centre - reach, centre + reach};
}

// A matrix that flattens an axis, such as one with a scale of 0, has no inverse.
Mat4 Mat4::Inverse() const { return FromGlm(glm::inverse(glm::make_mat4(m))); }

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 result;
  for (int column = 0; column < 16; column += 4) {
    for (int row = 0; row < 4; ++row) {
      result.m[column + row] = m[row] * o.m[column] + m[4 + row] * o.m[column + 1] + m[8 + row] * o.m[column + 2] +
                               m[12 + row] * o.m[column + 3];
    }
  }
  return result;
}

}  // namespace engine
