#include "engine/physics/physics.h"
#include "engine/render/view.h"
#include "game/core/layers.h"
#include "game/player/police_department_scene.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/billboards.h"
#include "tests/game/officer_stage.h"
#include "tests/game/world/sights.h"

namespace game {
namespace {

constexpr float Spacing = 0.6f, Ball = 0.2f;  // metres: the probes that feel what is placed, which a trunk cannot pass
constexpr float Wheels = 0.55f;               // metres above the spot that the probes begin at: a body overhangs a kerb

std::string Rounded(Vec3 v) { return Format("{:.1f}, {:.1f}, {:.1f}", v.x, v.y, v.z); }

const Node* probed = nullptr;  // the vehicle whose own parts are passed through

/// What a ball meets, solid or drawn; the ground, the water, the player and the probed vehicle aside.
std::optional<std::string> Taken(Vec3 centre, const Body* own) {
  constexpr LayerMask Floors = MaskOf(GroundLayer, WaterLayer, PlayerLayer, PlayerBodyLayer);
  const Filter solids{.Layers = Sights::AllButSights & ~Floors, .Except = own, .Skip = [](const Collider& collider) {
                        return probed && collider.Object().IsUnder(*probed);
                      }};
  if (const auto met = Physics::OverlapSphere(centre, Ball, solids); !met.empty()) {
    const Bounds box = met.front()->WorldBounds();
    return Format("{} from {} to {}", met.front()->Object().Path(), Rounded(box.Low), Rounded(box.High));
  }
  return Sights::Touched(centre, Ball);
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

/// Where the vehicle on a spot meets something, from its wheels up, felt all over what is drawn of it; empty when
/// nowhere. A trunk through the roof, a wing through a lamp or a hull through a pontoon cut its faces.
std::optional<std::string> Overlap(const VehiclePhysics& vehicle, float floor) {
  for (const Ref<MeshView>& view : vehicle.Object().GetAllInChildren<MeshView>()) {
    if (!view->Shape || !view->IsLive()) continue;
    const Mat4 place = view->Object().WorldMatrix();
    const std::vector<Vec3> points = view->Shape->Positions();
    const std::vector<uint32_t>& corners = view->Shape->Indices;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      const Vec3 a = place.Point(points[corners[i]]), b = place.Point(points[corners[i + 1]]),
                 c = place.Point(points[corners[i + 2]]);
      const int steps = Max(1, CeilToInt(Max(Distance(a, b), Max(Distance(b, c), Distance(c, a))) / Spacing));
      for (int u = 0; u <= steps; ++u) {
        for (int v = 0; u + v <= steps; ++v) {
          const float s = static_cast<float>(u) / steps, t = static_cast<float>(v) / steps;
          const Vec3 point = a + (b - a) * s + (c - a) * t;
          if (point.y < floor + Wheels) continue;
          if (auto met = Taken(point, &vehicle.GetBody())) return Format("{}: {}", Rounded(point), *met);
        }
      }
    }
  }
  return {};
}

/// Where an officer standing at `stand` meets something.
std::optional<std::string> Overlap(const Node& stand) {
  for (float y = Wheels + Ball; y < 1.85f; y += Spacing) {
    const Vec3 point = stand.Position() + Vec3::Up * y;
    if (auto met = Taken(point, nullptr)) return Format("{}: {}", Rounded(point), *met);
  }
  return {};
}

/// The real world, with every spot holding what it parks and every place where the officer is put down.
class SpawnPlaces : public OfficerStage {
 protected:
  void SetUp() override {
    EnterWorld();
    Config::ObjectDistance = Infinity;
    Config::refreshObjectsForceFullRefresh = true;
    Run(0.5f);
  }

  /// Every vehicle that the player may choose for a spot, on every spot.
  static std::vector<std::string> Findings() {
    // What is drawn of the vehicles is left out, as each is looked at on its own spot; and so are the missions' signs,
    // which float over their vehicles, turned to the camera and sized by its distance, until they are boarded.
    const Sights sights(true, [](const MeshView& view) {
      return view.Object().GetInParents<VehiclePhysics>() || view.Object().GetInParents<BillBoard>();
    });
    std::vector<std::string> found;
    for (const Ref<SpawnOne>& spot : Config::MyAirplaneMaps->AllSpawn) {
      for (const Ref<VehicleOne>& record : Choices(*spot)) {
        if (spot->CurrentVehicle) spot->CurrentVehicle->DestroyNow();
        spot->CreateNewVehicle(record);
        spot->AllGO->SetActive(true);
        const Ref<VehiclePhysics> vehicle = spot->CurrentVehicle->Child(0)->Get<VehiclePhysics>();
        probed = spot->CurrentVehicle.Get();
        if (const auto at = Overlap(*vehicle, spot->Object().Position().y))
          found.push_back(Format("{} on {} at {}", record->Name, spot->Object().Path(), *at));
      }
    }
    return found;
  }

 private:
  /// As the vehicle chooser lists them: the spot's own, those it recommends, and the rest of its kind that it does not
  /// turn away, afloat at a berth and on wheels elsewhere.
  static std::vector<Ref<VehicleOne>> Choices(const SpawnOne& spot) {
    const VehicleManager& catalogue = *Config::MyVehicleManager;
    const Ref<VehicleOne> own = spot.GetNewVehicle();
    if (!own) return {};  // a mission on foot starts here
    std::vector<Ref<VehicleOne>> choices{own};
    for (const int id : spot.GetRecommendedVehicle()) choices.push_back(catalogue.GetVehicleFromID(id));
    const auto* airfield = dynamic_cast<const AirplaneSpawnOne*>(&spot);
    const std::vector<int> refused = spot.GetBlacklistVehicle();
    for (const auto& list : {Records(catalogue.AllAircrafts), Records(catalogue.AllCars),
                             Records(catalogue.AllHelicopters), Records(catalogue.AllBoats)}) {
      for (const Ref<VehicleOne>& record : list) {
        if (typeid(*record) != typeid(*own) || (spot.myMission && std::ranges::count(refused, record->GetID()) > 0))
          continue;
        if (airfield && record.As<VehicleOneAirplane>()->isWater != airfield->IsWaterMission) continue;
        if (std::ranges::count(choices, record) == 0) choices.push_back(record);
      }
    }
    return choices;
  }

  template <class T>
  static std::vector<Ref<VehicleOne>> Records(const std::vector<Ref<T>>& list) {
    return {list.begin(), list.end()};
  }
};

TEST_F(SpawnPlaces, TheOfficerIsPutDownClearOfEverything) {
  // He himself stands at one of them.
  const Sights sights(true, [](const MeshView& view) { return view.Object().IsUnder(*Config::MyCharacterGO); });
  std::vector<std::string> found;
  std::vector<Ref<Node>> stands;
  for (const Ref<SpawnOne>& spot : Config::MyAirplaneMaps->AllSpawn) stands.push_back(spot->SpawnCharacter);
  for (const Ref<SceneInterraction>& door : Config::MyAirplaneMaps->AllPoliceDepartmentSpawn)
    stands.push_back(door->SpawnCharacter);
  ASSERT_GT(stands.size(), 40u);
  for (const Ref<Node>& stand : stands) {
    if (const auto at = Overlap(*stand)) found.push_back(Format("{} at {}", stand->Path(), *at));
  }
  EXPECT_TRUE(found.empty()) << found.size() << " places meet something:" << Listed(found);
}

TEST_F(SpawnPlaces, EverySpotParksEachVehicleThatMayBeChosenForItClearOfEverything) {
  const auto found = Findings();
  EXPECT_TRUE(found.empty()) << found.size() << " vehicles meet something:" << Listed(found);
}

}  // namespace
}  // namespace game
