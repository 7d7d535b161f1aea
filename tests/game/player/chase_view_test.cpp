#include "content/map/places.h"
#include "content/map/plan.h"
#include "engine/render/camera.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/billboards.h"
#include "tests/game/officer_stage.h"
#include "tests/game/world/sights.h"

namespace game {
namespace {

constexpr float Step = 8;  // metres between the places where the car stands
// Metres out from the kerb to the car's middle: in the street, astride the kerb, and on the pavement against the
// shops' walls.
constexpr float Lines[] = {-1.3f, 0.8f, content::plan::PavementWidth - 1.1f};

bool InATown(Vec3 point) {
  for (const content::plan::Grid& grid : content::plan::Grids) {
    const Vec3 far = grid.Crossing(grid.Columns, grid.Rows);
    if (point.x >= grid.Corner.x && point.x <= far.x && point.z >= grid.Corner.z && point.z <= far.z) return true;
  }
  return false;
}

/// What drawn thing the camera's near plane, or what lies between it and the eye, cuts.
std::optional<std::string> NearPlaneCuts(const Node& eye, const Camera& lens) {
  const float up = lens.NearClip * std::tan(lens.FieldOfView / 2 * DegToRad), across = up * lens.Aspect();
  const Vec3 middle = eye.Position() + eye.Forward() * lens.NearClip;
  std::array<Vec3, 4> corners;
  for (int i = 0; i < 4; ++i)
    corners[i] = middle + eye.Right() * (i % 2 ? across : -across) + eye.Up() * (i / 2 ? up : -up);
  const std::pair<Vec3, Vec3> edges[] = {{corners[0], corners[1]},     {corners[1], corners[3]},
                                         {corners[3], corners[2]},     {corners[2], corners[0]},
                                         {corners[0], corners[3]},     {corners[1], corners[2]},
                                         {eye.Position(), corners[0]}, {eye.Position(), corners[1]},
                                         {eye.Position(), corners[2]}, {eye.Position(), corners[3]}};
  for (const auto& [from, to] : edges) {
    if (const auto hit = Physics::Linecast(from, to, Sights::Only()))
      return Format("{} at {:.1f}, {:.1f}, {:.1f} facing {:.1f}, {:.1f}, {:.1f}", hit->Other->Object().Name,
                    hit->Point.x, hit->Point.y, hit->Point.z, hit->Normal.x, hit->Normal.y, hit->Normal.z);
  }
  return {};
}

/// Whether, seen from above, the line from the point the view looks at to where the camera belongs passes within a
/// view's width of a street lamp. One that stands where the camera belongs, which the view must stay out of, does not
/// count.
bool LampBehind(const CameraMove& rig) {
  const Vec2 look = rig.targetPosition.XZ();
  const Vec2 away = (rig.Object().Position().XZ() - look).Normalized();
  for (const Ref<Collider>& near :
       Physics::OverlapSphere(rig.targetPosition, rig.goalDistance, {.Layers = rig.layerMask})) {
    const Vec2 lamp = near->WorldBounds().Centre().XZ() - look;
    const float along = Dot(lamp, away);
    if (near->Object().Name == "StreetLamp" && along > 0 && along < 0.8f * rig.goalDistance &&
        (lamp - away * along).Length() < 0.5f)
      return true;
  }
  return false;
}

/// The real world with the officer at the wheel of a patrol car, driven along the kerbs of every street of the towns,
/// where the shops' awnings and signs, the lamps and the trees stand, on both sides and the way the traffic goes.
class ChaseView : public OfficerStage {};

TEST_F(ChaseView, KeepsItsNearPlaneOutOfEverythingDrawnAlongTheKerbs) {
  EnterWorld();
  Ref<VehiclePhysics> car;
  for (const Ref<SpawnOne>& spot : Config::MyAirplaneMaps->AllSpawn) {
    if (!car && spot.As<CarSpawnOne>() && spot->CurrentVehicle)
      car = spot->CurrentVehicle->Child(0)->Get<VehiclePhysics>();
  }
  ASSERT_TRUE(car);
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Car, true, car);
  Run(0.5f);
  ASSERT_EQ(Config::PlayerControl, Config::PlayerControlEnum::Car);
  CameraMove& rig = *Config::MyCamera;
  const Camera& lens = *rig.thisCam;
  // Driving, the view has come out to its full distance.
  rig.InitDistance = car->CAMERA_DistanceDefault;

  const Sights sights(true, [](const MeshView& view) {
    return view.Object().GetInParents<VehiclePhysics>() || view.Object().GetInParents<BillBoard>() ||
           view.Object().IsUnder(*Config::MyCharacterGO);
  });
  std::vector<std::string> found, pulledIn;
  int frames = 0, pastALamp = 0;
  for (const traffic::Road& road : content::Roads().Roads) {
    for (const float line : {0, 1, 2, 3, 4, 5}) {
      const float side = line < 3 ? 1.f : -1.f, kerb = Lines[static_cast<int>(line) % 3];
      bool settled = false;
      for (float at = 0; at <= road.Line.Length(); at += Step) {
        const float along = side > 0 ? at : road.Line.Length() - at;
        const Vec3 place = road.Line.PointAt(along, side * (road.HalfWidth() + kerb));
        if (!InATown(place)) {
          settled = false;
          continue;
        }
        const float heading = road.Line.HeadingAt(along) + (side > 0 ? 0 : 180);
        const float height = place.y + (kerb > 0 ? content::plan::KerbHeight : 0);
        car->Object().SetPose({Vec3{place.x, height, place.z}, Quat::Yaw(heading)});
        // The view has swung round behind the car since it turned into the street.
        for (int step = 0; step < (settled ? 1 : 120); ++step) rig.ChangeFocusCam(Config::PlayerControlEnum::Car, true);
        settled = true;
        ++frames;
        // With a post behind the car, the view looks past it, which crosses the picture as a bar, instead of coming
        // down onto the roof.
        if (LampBehind(rig)) {
          for (int step = 0; step < 60; ++step) rig.ChangeFocusCam(Config::PlayerControlEnum::Car, true);
          ++pastALamp;
          const float distance = Distance(rig.Object().Position(), rig.targetPosition);
          if (distance < 0.9f * rig.goalDistance)
            pulledIn.push_back(Format("{:.2f} of {:.2f} m behind a car at {:.1f}, {:.1f}, {:.1f}, {} m out", distance,
                                      rig.goalDistance, place.x, place.y, place.z, kerb));
        }
        if (const auto met = NearPlaneCuts(rig.Object(), lens)) {
          const Vec3 eye = rig.Object().Position();
          found.push_back(Format("at {:.1f}, {:.1f}, {:.1f} behind a car at {:.1f}, {:.1f}, {:.1f} in {}", eye.x, eye.y,
                                 eye.z, place.x, place.y, place.z, *met));
        }
      }
    }
  }
  EXPECT_GT(frames, 1500);
  std::string first;
  for (size_t i = 0; i < found.size() && i < 20; ++i) first += "\n  " + found[i];
  EXPECT_TRUE(found.empty()) << found.size() << " of " << frames
                             << " views have their near plane in something drawn:" << first;
  EXPECT_GT(pastALamp, 20);
  first.clear();
  for (size_t i = 0; i < pulledIn.size() && i < 20; ++i) first += "\n  " + pulledIn[i];
  EXPECT_TRUE(pulledIn.empty()) << pulledIn.size() << " of " << pastALamp
                                << " views past a street lamp came down towards the car:" << first;
}

}  // namespace
}  // namespace game
