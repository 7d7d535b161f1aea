#include <span>

#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "engine/render/view.h"
#include "engine/storage/device.h"
#include "game/core/layers.h"
#include "game/core/utils.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/distance_culling.h"
#include "game/world/manage_quality.h"
#include "game/world/scene_search.h"
#include "tests/game/officer_stage.h"
#include "tests/game/world/sights.h"

namespace game {
namespace {

constexpr int SightLayer = Sights::Layer;
constexpr float Reach = 3;     // metres out from a face, whence it is looked at
constexpr float Slack = 0.6f;  // how far a solid may stand out of what draws it

std::string Rounded(Vec3 v) { return Format("{:.0f}, {:.0f}, {:.0f}", v.x, v.y, v.z); }

std::string FirstOf(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size() && i < 12; ++i) text += lines[i] + "; ";
  return text;
}

/// The real world on each level of quality, with every solid collider looked at from outside: what the eye meets there
/// must be drawn, or a car would stop dead against nothing.
class DrawnSolids : public OfficerStage {
 protected:
  struct Finding {
    int Solids = 0;
    std::vector<std::string> Unseen;
  };

  /// Every level, as the pause dialog sets it.
  void CheckEveryLevel(std::string_view device) {
    EnterWorld();
    for (const QualityEnum level : {QualityEnum::Low, QualityEnum::Medium, QualityEnum::High}) {
      Config::Quality = level;
      Config::MyQuality->SetQuality(Utils::QualityToV3({0, 0.5f, 1}), false, true);
      Run(1);
      ComeNearEverything();
      const Finding found = LookAtSolids();
      EXPECT_GT(found.Solids, 2000) << device;
      EXPECT_TRUE(found.Unseen.empty()) << device << " at level " << static_cast<int>(level) << ": "
                                        << found.Unseen.size() << " of " << found.Solids
                                        << " solids are drawn nowhere near, the first " << FirstOf(found.Unseen);
    }
  }

 private:
  /// Shows what is hidden by its distance to the camera, as coming near it would.
  void ComeNearEverything() {
    Config::ObjectDistance = Config::MediumDistance = Config::LargeDistance = Infinity;
    for (const Ref<DisableOnDistance>& near : AllInScene<DisableOnDistance>()) near->distanceMax = Infinity;
    Config::refreshObjectsForceFullRefresh = true;
    Run(0.1f);
  }

  /// People are drawn bent by their bones and water by its surface alone, and a vehicle's hull is shaped for its
  /// flight, its landings and its knocks. What only the camera keeps out of is drawn, but stops nothing.
  static bool IsLeftOut(const Collider& solid) {
    const Ref<Body> body = solid.AttachedBody();
    return solid.Layer() == WaterLayer || solid.Layer() == PlayerBodyLayer || solid.Layer() == CameraLayer ||
           (body && (body->Object().GetInChildren<SkinnedView>() || body->Object().Get<VehiclePhysics>()));
  }

  /// Under the ground or the water, where neither wheels nor feet go.
  static bool IsBuried(Vec3 point) {
    const Ref<Terrain> terrain = Terrain::Active();
    return point.y < 0.05f || (terrain && point.y < terrain->SampleHeight(point) + 0.05f);
  }

  /// Whether a point just outside a face is inside another solid, so that nothing can meet the face there.
  static bool IsCovered(Vec3 point, const Collider& solid) {
    for (const Ref<Collider>& other : Physics::OverlapSphere(point, 0.04f, {.Layers = Sights::AllButSights}))
      if (other.Get() != &solid) return true;
    return false;
  }

  /// Probes a box's four sides and its top, three by three, from outside; what lies under the ground is left out.
  static void ProbeBox(const Pose& pose, Vec3 half, const Collider& solid, int& looked, int& seen) {
    constexpr float Top[] = {1}, Sides[] = {-1, 1};
    for (int axis : {0, 2, 1}) {
      for (const float side : axis == 1 ? std::span<const float>(Top) : std::span<const float>(Sides)) {
        const int u = axis == 0 ? 1 : 0, v = axis == 2 ? 1 : 2;
        // A post is looked at along its middle only.
        const float across = Min(half[u] * 2 / 3, Max(0, half[u] - 0.2f)),
                    along = Min(half[v] * 2 / 3, Max(0, half[v] - 0.2f));
        for (const float a : {-across, 0.f, across}) {
          for (const float b : {-along, 0.f, along}) {
            Vec3 local, normal;
            local[axis] = side * half[axis];
            local[u] = a;
            local[v] = b;
            normal[axis] = side;
            const Vec3 face = pose.ToWorld(local), out = pose.Rotation * normal;
            if (IsBuried(face)) continue;
            if (IsCovered(face + out * 0.06f, solid)) continue;
            ++looked;
            seen += Sights::Seen(face + out * Reach, face, Slack);
          }
        }
      }
    }
  }

  /// A rounded solid at its farthest points in 26 directions, by its `farthest` point in each.
  static void ProbeRound(const std::function<Vec3(Vec3)>& farthest, int& looked, int& seen) {
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) {
        for (int z = -1; z <= 1; ++z) {
          if (x == 0 && y == 0 && z == 0) continue;
          const Vec3 out = Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)).Normalized();
          const Vec3 face = farthest(out);
          if (IsBuried(face)) continue;
          ++looked;
          seen += Sights::Seen(face + out * Reach, face, Slack);
        }
      }
    }
  }

  /// Each triangle at its middle, from both sides.
  static void ProbeTriangles(const MeshCollider& mesh, int& looked, int& seen) {
    const Node& node = mesh.Object();
    const TriangleList& list = *mesh.Triangles;
    for (size_t i = 0; i + 2 < list.Indices.size(); i += 3) {
      const Vec3 a = node.PointToWorld(list.Positions[list.Indices[i]]),
                 b = node.PointToWorld(list.Positions[list.Indices[i + 1]]),
                 c = node.PointToWorld(list.Positions[list.Indices[i + 2]]);
      const Vec3 middle = (a + b + c) / 3, normal = Cross(b - a, c - a).Normalized();
      ++looked;
      seen +=
          Sights::Seen(middle + normal * Reach, middle, Slack) || Sights::Seen(middle - normal * Reach, middle, Slack);
    }
  }

  Finding LookAtSolids() {
    const Sights sights;
    Finding found;
    for (const Ref<Collider>& solid : AllInScene<Collider>()) {
      if (!solid->IsLive() || solid->IsTrigger() || solid->Layer() == SightLayer || IsLeftOut(*solid)) continue;
      int looked = 0, seen = 0;
      const bool inPieces = dynamic_cast<const MeshCollider*>(solid.Get()) != nullptr;
      if (dynamic_cast<const HeightFieldCollider*>(solid.Get())) {
        looked = 1, seen = Terrain::Active() ? 1 : 0;
      } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(solid.Get())) {
        ProbeTriangles(*mesh, looked, seen);
      } else if (const auto* box = dynamic_cast<const BoxCollider*>(solid.Get())) {
        const Node& node = box->Object();
        const Vec3 scale = node.WorldScale();
        ProbeBox({node.PointToWorld(box->Centre), node.Rotation()}, Scaled(box->Size, scale) / 2, *solid, looked, seen);
      } else if (const auto* hull = dynamic_cast<const ConvexCollider*>(solid.Get())) {
        ProbeRound(
            [&](Vec3 out) {
              Vec3 best = hull->Object().PointToWorld(hull->Points.front());
              for (const Vec3& point : hull->Points) {
                const Vec3 world = hull->Object().PointToWorld(point);
                if (Dot(world, out) > Dot(best, out)) best = world;
              }
              return best;
            },
            looked, seen);
      } else if (const auto* ball = dynamic_cast<const SphereCollider*>(solid.Get())) {
        const Vec3 centre = ball->Object().PointToWorld(ball->Centre);
        const float radius = ball->Radius * ball->Object().WorldScale().x;
        ProbeRound([&](Vec3 out) { return centre + out * radius; }, looked, seen);
      } else {
        const Bounds bounds = solid->WorldBounds();
        ProbeBox({bounds.Centre(), {}}, bounds.Size() / 2, *solid, looked, seen);
      }
      ++found.Solids;
      // A post, a lattice or a rounded thing stands inside its box and shows only part of it, but each of the
      // triangles that a mesh is made of (a tree's trunk) must be drawn.
      if (looked > 0 && (inPieces ? seen < looked : seen * 4 < looked)) {
        const Bounds bounds = solid->WorldBounds();
        found.Unseen.push_back(Format("{} at {} sized {} ({} of {} looks)", solid->Object().Path(),
                                      Rounded(bounds.Centre()), Rounded(bounds.Size()), seen, looked));
      }
    }
    return found;
  }
};

TEST_F(DrawnSolids, OnADeviceWithMemoryEnough) {
  Preferences::SetInt("FirstLaunchQuality", 1);
  CheckEveryLevel("with memory enough");
}

// The trees are not drawn on a device short of memory, and their trunks must not stop a car there either.
TEST_F(DrawnSolids, OnADeviceShortOfMemory) {
  Device().MemoryMb = 1024;
  CheckEveryLevel("short of memory");
}

}  // namespace
}  // namespace game
