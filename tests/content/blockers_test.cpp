#include <gtest/gtest.h>

#include "content/map/island.h"

namespace content {
namespace {

Vec3 CornerOf(const TurnedBox& box, int i, float out = 1) {
  return box.Centre + (box.Half[0] * (i & 1 ? 1.f : -1.f) + box.Half[1] * (i & 2 ? 1.f : -1.f) +
                       box.Half[2] * (i & 4 ? 1.f : -1.f)) *
                          out;
}

/// Whether the faces of `mesh` wrap the blocker's core as it says: every ray from an eye outside its hull and above the
/// hull's underside to a corner of the core, or the middle of one of its sides, passes a face turned to the eye.
bool IsWrapped(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices, const Blocker& blocker) {
  const TurnedBox &core = blocker.Core, &hull = blocker.Hull;
  Bounds near;
  for (int i = 0; i < 8; ++i) near.Include(CornerOf(hull, i, 1.1f));
  std::vector<std::array<Vec3, 3>> faces;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const std::array<Vec3, 3> face{vertices[indices[i]].Position, vertices[indices[i + 1]].Position,
                                   vertices[indices[i + 2]].Position};
    Bounds box;
    for (const Vec3& corner : face) box.Include(corner);
    if (box.Low.x <= near.High.x && box.High.x >= near.Low.x && box.Low.y <= near.High.y && box.High.y >= near.Low.y &&
        box.Low.z <= near.High.z && box.High.z >= near.Low.z)
      faces.push_back(face);
  }
  std::vector<Vec3> eyes, targets;
  const Vec3 up = hull.Half[1];
  for (int i = 0; i < 8; ++i) {
    // Out from each corner of the hull, a little above its underside and over its top.
    const Vec3 corner = CornerOf(hull, i, 1.3f) + up * (i & 2 ? 0 : 0.3f + 0.3f / up.Length());
    eyes.push_back(corner);
    targets.push_back(CornerOf(core, i));
  }
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      if (axis != 1) eyes.push_back(hull.Centre + hull.Half[axis] * (side * 1.5f) - up * 0.8f);
      targets.push_back(core.Centre + core.Half[axis] * side);
    }
  }
  eyes.push_back(hull.Centre + up * 3);
  for (const Vec3& eye : eyes) {
    for (const Vec3& target : targets) {
      const Vec3 ray = target - eye;
      const bool crosses = std::ranges::any_of(faces, [&](const std::array<Vec3, 3>& f) {
        const Vec3 ab = f[1] - f[0], ac = f[2] - f[0], front = Cross(ab, ac);
        if (Dot(front, eye - f[0]) <= 0) return false;  // turned away, so not drawn
        const Vec3 p = Cross(ray, ac);
        const float det = Dot(ab, p);
        if (std::abs(det) < 1e-9f) return false;
        const Vec3 t = eye - f[0], q = Cross(t, ab);
        const float u = Dot(t, p) / det, v = Dot(ray, q) / det, along = Dot(ac, q) / det;
        return u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < 1;
      });
      if (!crosses) return false;
    }
  }
  return true;
}

TEST(Blockers, TheFacesOfBuildingsWrapTheirCores) {
  int checked = 0;
  for (const Island::District& district : TheIsland().Districts) {
    for (const Scenery::Piece& piece : district.Contents.Pieces) {
      if (piece.Shape->Blockers.empty()) continue;
      const std::vector<Vertex> vertices = piece.Shape->Unpacked();
      for (const Blocker& blocker : piece.Shape->Blockers) {
        EXPECT_TRUE(IsWrapped(vertices, piece.Shape->Indices, blocker))
            << district.Resource << ": a core about " << blocker.Core.Centre.x << ", " << blocker.Core.Centre.y << ", "
            << blocker.Core.Centre.z;
        // A little wider, it would hide what may show, and the check must see that. Upwards a roof may wrap more.
        if (checked++ % 16 == 0) {
          for (const int axis : {0, 2}) {
            Blocker larger = blocker;
            larger.Core.Half[axis] *= 1 + 0.6f / larger.Core.Half[axis].Length();
            EXPECT_FALSE(IsWrapped(vertices, piece.Shape->Indices, larger)) << "grown along " << axis;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace content
