/*
 * Makes the map as data, once, and registers the resources that turn it into nodes. MakeIsland
 * lets the districts in Plans build their scenery in parallel, then derives the terrain, its
 * height field and the tree trunks from the collected result. TheIsland() keeps that result for
 * good; RegisterMap gives each resource a step that prepares it and a step that adds nodes from
 * it.
 */
#include "content/map/island.h"

#include "content/content.h"
#include "content/map/cover.h"
#include "content/map/districts/districts.h"
#include "content/map/land.h"
#include "content/map/scenery/fixtures.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/background.h"
#include "game/core/config.h"
#include "game/vehicles/traffic/traffic_handlers.h"

namespace content {
namespace {

struct DistrictPlan {
  const char* Resource;
  void (*Build)(Scenery&);
};

// The order counts: a district has the same index here as in Island::Districts, and RegisterMap
// gives the reserved bays to the first entry.
constexpr DistrictPlan Plans[] = {
    {"Map/Roads", BuildLinks},   {"Map/City", BuildBigCity},          {"Map/Airport", BuildAirport},
    {"Map/Port", BuildPort},     {"Map/NorthCoast", BuildNorthCoast}, {"Map/Country", BuildCountry},
    {"Map/Nature", BuildNature},
};

/// Two crossed boards for each tree near a road.
std::shared_ptr<const TriangleList> MakeTrunks(const TerrainData& ground) {
  constexpr float Reach = 45, HalfWidth = 0.3f, Height = 5;
  auto trunks = std::make_shared<TriangleList>();
  for (const TerrainData::Tree& tree : ground.Trees) {
    const float toRoad = TheLand().ToRoad.At(tree.Position.x, tree.Position.z);
    // Those at the kerb stand where pedestrians walk and chases cut corners.
    if (tree.Kind == static_cast<int>(TreeKind::Bush) || toRoad > Reach || toRoad < plan::PavementWidth) continue;
    for (const Vec3 across : {Vec3::Right, Vec3::Forward}) {
      const auto first = static_cast<uint32_t>(trunks->Positions.size());
      // The foot is sunk one metre so that no gap opens on a slope. At a scale of 1 each board is
      // a triangle 0.6 wide at the foot and 10 high, so its tip is 9 above the tree's position.
      const Vec3 half = across * (HalfWidth * tree.Scale), foot = tree.Position + Vec3::Down;
      trunks->Positions.insert(trunks->Positions.end(),
                               {foot - half, foot + half, foot + Vec3::Up * (2 * Height * tree.Scale)});
      trunks->Indices.insert(trunks->Indices.end(), {first, first + 1, first + 2});
    }
  }
  return trunks;
}

Island MakeIsland() {
  At(Place::BigCity);  // the land and the roads first, with every core to themselves
  Island island;
  // Sized beforehand, because the workers fill the elements at the same time and the vector must
  // not move them.
  island.Districts.resize(std::size(Plans));
  Background::ForEach(static_cast<int>(std::size(Plans)), [&](int i) {
    island.Districts[i].Resource = Plans[i].Resource;
    Plans[i].Build(island.Districts[i].Contents);
    island.Districts[i].Contents.Finish();
  });
  // Collected in the order of Plans, not in that of finishing, so the order of the trees doesn't
  // depend on the threads.
  std::vector<TerrainData::Tree> planted;
  for (const auto& district : island.Districts)
    planted.insert(planted.end(), district.Contents.Trees.begin(), district.Contents.Trees.end());
  std::vector<Vec3> loneBuildings;
  for (const auto& district : island.Districts) {
    for (const Scenery::Solid& solid : district.Contents.Solids) {
      const Vec3 at = solid.Middle.Position;
      if (!plan::IsBuiltOn(at.x, at.z, 0)) loneBuildings.push_back(at);
    }
  }
  island.Ground = MakeTerrain(std::move(planted), loneBuildings);
  const TerrainData& ground = *island.Ground;
  island.Heights =
      std::make_shared<HeightField>(HeightField{ground.Cells + 1, ground.Cells + 1, ground.CellSize, ground.Heights});
  island.Trunks = MakeTrunks(ground);
  // Nothing reads these unless the world is drawn, but then they must not hold up its first frame.
  if (Renderer::Current()) {
    ground.Picture(!Config::IsLowMemoryDevice())->Pixels();
    WaterColors()->Pixels();
  }
  return island;
}

/// While the spawn points are hidden, cones keep their bays.
void AddStandIns(Node& part) {
  Node& cones = part.AddChild("ReservedBays");
  for (const SpotRow row : {SpotRow::HeadquartersParking, SpotRow::PortParking, SpotRow::TownParking}) {
    Spawn(fixtures::Cone(), At(row, 0).Local(0, 0, -4), {}, cones);
  }
  part.Add<InversSpawnsHandler>().InversSpawns = {cones};
}

}  // namespace

// Threads that call this while the island is being made wait for it. Nothing under MakeIsland may
// call it, or the initialisation would enter itself.
const Island& TheIsland() {
  static const Island island = MakeIsland();
  return island;
}

std::vector<std::string> DistrictResources() {
  std::vector<std::string> resources;
  for (const DistrictPlan& plan : Plans) resources.push_back(plan.Resource);
  return resources;
}

void RegisterMap() {
  const Preparation prepare = [] { TheIsland(); };
  for (size_t i = 0; i < std::size(Plans); ++i) {
    // Captures i by value, as the function outlives the loop.
    const auto build = [i](Node& part) {
      TheIsland().Districts[i].Contents.AddSights(part);
      if (i == 0) AddStandIns(part);
    };
    Resources::Register(Plans[i].Resource, build, prepare);
  }
  const auto buildProps = [](Node& part) {
    for (const auto& district : TheIsland().Districts) district.Contents.AddProps(part);
  };
  Resources::Register(PropsResource, buildProps, prepare);
}

}  // namespace content
