#include "engine/render/hiding_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Nearer than this ahead of the eye, a corner may be clipped, and nothing counts as hidden or hiding.
constexpr float Nearest = 0.5f;

/// Where `point` lies in the box's own measure: -1 to 1 along each edge inside it.
Vec3 Within(const TurnedBox& box, const Vec3& point) {
  const Vec3 d = point - box.Centre;
  const Vec3 &a = box.Half[0], &b = box.Half[1], &c = box.Half[2];
  const float det = Dot(a, Cross(b, c));
  if (std::abs(det) < 1e-9f) return {0, 0, 0};
  return Vec3{Dot(d, Cross(b, c)), Dot(a, Cross(d, c)), Dot(a, Cross(b, d))} / det;
}

}  // namespace

void HidingMap::Begin(const Mat4& clip, const Vec3& from) {
  toClip = clip;
  eye = from;
  open.assign(size_t(Width) * Height, std::numeric_limits<float>::infinity());
  empty = true;
}

bool HidingMap::Project(const Mat4& clip, const Vec3& point, Corner& corner) const {
  const float* m = clip.m;
  const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
  if (!(w >= Nearest)) return false;
  const float x = m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12];
  const float y = m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13];
  corner = {(x / w * 0.5f + 0.5f) * Width, (y / w * 0.5f + 0.5f) * Height, w};
  return true;
}

bool HidingMap::Serves(const Blocker& blocker) const {
  const Vec3 at = Within(blocker.Hull, eye);
  if (at.y < -1) return false;  // beneath: it may be seen into from below
  if (std::abs(at.x) <= 1 && std::abs(at.z) <= 1 && at.y <= 1) return false;
  const TurnedBox& core = blocker.Core;
  for (int i = 0; i < 8; ++i) {
    const Vec3 point = core.Centre + core.Half[0] * (i & 1 ? 1.f : -1.f) + core.Half[1] * (i & 2 ? 1.f : -1.f) +
                       core.Half[2] * (i & 4 ? 1.f : -1.f);
    if (Corner corner; !Project(toClip, point, corner)) return false;
  }
  return true;
}

void HidingMap::Draw(const Blocker& blocker) {
  const TurnedBox& core = blocker.Core;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      const Vec3 middle = core.Centre + core.Half[axis] * side;
      // Only the faces turned to the eye: those behind lie farther along the same rays.
      if (Dot(core.Half[axis] * side, eye - middle) <= 0) continue;
      const Vec3 &u = core.Half[(axis + 1) % 3], &v = core.Half[(axis + 2) % 3];
      const Vec3 points[4] = {middle - u - v, middle + u - v, middle + u + v, middle - u + v};
      Corner corners[4];
      bool ahead = true;
      for (int i = 0; i < 4; ++i) ahead = Project(toClip, points[i], corners[i]) && ahead;
      if (ahead) DrawFace(corners);
    }
  }
}

void HidingMap::DrawFace(const Corner (&c)[4]) {
  // The inverse of the distance ahead is even across the screen on a flat face: 1/w = a x + b y + k.
  const float x1 = c[1].X - c[0].X, y1 = c[1].Y - c[0].Y, x2 = c[2].X - c[0].X, y2 = c[2].Y - c[0].Y;
  const float det = x1 * y2 - x2 * y1;
  if (std::abs(det) < 1e-4f) return;  // seen edge on
  const float i0 = 1 / c[0].W, i1 = 1 / c[1].W - i0, i2 = 1 / c[2].W - i0;
  const float a = (i1 * y2 - i2 * y1) / det, b = (x1 * i2 - x2 * i1) / det, k = i0 - a * c[0].X - b * c[0].Y;
  const float turn = det > 0 ? 1.f : -1.f;
  constexpr float Slack = 1e-3f;  // cells by which a corner must be inside
  // The span of grid points on the line at height y that are inside the face.
  const auto span = [&](float y, float& from, float& to) {
    from = -std::numeric_limits<float>::infinity(), to = std::numeric_limits<float>::infinity();
    for (int e = 0; e < 4; ++e) {
      const Corner &p = c[e], &q = c[(e + 1) % 4];
      // Inside when turn * ((q - p) x (point - p)) >= Slack * length, which is linear in x.
      const float dx = q.X - p.X, dy = q.Y - p.Y, length = std::hypot(dx, dy);
      const float slope = -turn * dy, rest = turn * (dx * (y - p.Y) + dy * p.X) - Slack * length;
      if (slope > 0) {
        from = std::max(from, -rest / slope);
      } else if (slope < 0) {
        to = std::min(to, -rest / slope);
      } else if (rest < 0) {
        to = -std::numeric_limits<float>::infinity();
      }
    }
  };
  float low = c[0].Y, high = c[0].Y;
  for (const Corner& corner : c) low = std::min(low, corner.Y), high = std::max(high, corner.Y);
  const int firstRow = std::max(0, static_cast<int>(std::ceil(low))),
            lastRow = std::min(Height, static_cast<int>(std::floor(high)));
  float belowFrom = 0, belowTo = 0;
  if (firstRow < lastRow) span(static_cast<float>(firstRow), belowFrom, belowTo);
  for (int row = firstRow; row < lastRow; ++row) {
    float aboveFrom, aboveTo;
    span(static_cast<float>(row + 1), aboveFrom, aboveTo);
    const float from = std::max(belowFrom, aboveFrom), to = std::min(belowTo, aboveTo);
    belowFrom = aboveFrom, belowTo = aboveTo;
    if (!(to >= from + 1)) continue;
    const int first = std::max(0, static_cast<int>(std::ceil(from))),
              last = std::min(Width, static_cast<int>(std::floor(to)));  // cells first..last-1 have both corners in
    const float rowPart = std::min(b * row, b * (row + 1)) + k;
    float* cells = &open[size_t(row) * Width];
    for (int cell = first; cell < last; ++cell) {
      const float inverse = std::min(a * cell, a * (cell + 1)) + rowPart;  // of the farthest corner of the cell
      if (inverse <= 0) continue;
      cells[cell] = std::min(cells[cell], 1 / inverse);
      empty = false;
    }
  }
}

bool HidingMap::Hides(const Mat4& clip, const Bounds& box) const {
  if (empty || box.IsEmpty()) return false;
  float left = Infinity, right = -Infinity, bottom = Infinity, top = -Infinity, nearest = Infinity;
  for (int i = 0; i < 8; ++i) {
    const Vec3 point{i & 1 ? box.High.x : box.Low.x, i & 2 ? box.High.y : box.Low.y, i & 4 ? box.High.z : box.Low.z};
    Corner corner;
    if (!Project(clip, point, corner)) return false;
    left = std::min(left, corner.X), right = std::max(right, corner.X);
    bottom = std::min(bottom, corner.Y), top = std::max(top, corner.Y);
    nearest = std::min(nearest, corner.W);
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(left))),
            x1 = std::min(Width, static_cast<int>(std::ceil(right)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bottom))),
            y1 = std::min(Height, static_cast<int>(std::ceil(top)));
  if (x0 >= x1 || y0 >= y1) return false;
  // What lies only a little behind a face may still win against it in the depth buffer.
  constexpr float Share = 0.01f, Metres = 0.5f;
  const float beyond = (nearest - Metres) / (1 + Share);
  for (int y = y0; y < y1; ++y) {
    const float* cells = &open[size_t(y) * Width];
    for (int x = x0; x < x1; ++x) {
      if (!(cells[x] < beyond)) return false;
    }
  }
  return true;
}

}  // namespace engine
