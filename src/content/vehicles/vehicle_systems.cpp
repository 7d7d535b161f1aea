/*
 * Fills a scene with the catalogue of vehicles and with the free spots for them. The catalogue
 * turns each table row into a child node with a record that holds its name, its picture and a
 * prefab that builds the vehicle. The spots go under the container that the maps already hold, so
 * `maps.SpawnContainer` must be set before BuildVehicleSystems runs.
 */
#include "content/kit/model_picture.h"
#include "content/scenes/world_parts.h"
#include "content/vehicles/spots.h"
#include "content/vehicles/templates.h"
#include "engine/physics/physics.h"
#include "game/core/airplane_maps.h"
#include "game/vehicles/vehicle_manager.h"

namespace content {

namespace {

template <class Record, class Row>
Node& AddRecords(Node& catalogue, std::string name, std::span<const Row> rows, void (*build)(Node&, const Row&)) {
  // One list for each pair of `Record` and `Row`, sized by the first call and kept between calls,
  // so a picture is not made again. A second table of the same types would share these slots.
  static std::vector<TexturePtr> pictures(rows.size());
  Node& container = catalogue.AddChild(std::move(name));
  for (const Row& row : rows) {
    Record& record = container.AddChild(row.Name).template Add<Record>();
    record.Id = row.Id;
    record.Name = row.Name;
    // Keeps a reference to the row, not a copy, so the table must outlive the records and their
    // prefabs.
    record.PrefabGO = {row.Name, [&row, build](Node& root) { build(root, row); }};
    TexturePtr& picture = pictures[&row - rows.data()];
    if (!picture) picture = ModelPicture([&row] { return row.Model().Whole; }, {.Height = 200, .Yaw = 52, .Pitch = 16});
    record.Screenshot = picture;
    // Only AircraftRow is asked for its design here, so the other rows need no such member.
    if constexpr (std::is_same_v<Row, AircraftRow>) record.isWater = row.Design.IsAfloat();
  }
  return container;
}

void AddCatalogue(Node& scene) {
  Node& node = scene.AddChild("Vehicles");
  VehicleManager& manager = node.Add<VehicleManager>();
  manager.AircraftContainer = AddRecords<VehicleOneAirplane>(node, "Aircraft", Aircraft(), BuildAircraft);
  manager.CarContainer = AddRecords<VehicleOneCar>(node, "Cars", Cars(), BuildCar);
  manager.HeliContainer = AddRecords<VehicleOneHelicopter>(node, "Helicopters", Helicopters(), BuildHelicopter);
  manager.BoatContainer = AddRecords<VehicleOneBoat>(node, "Boats", Boats(), BuildBoat);
}

void AddFreeSpots(Node& container) {
  using enum SpotRow;
  const auto node = [&](const char* name) -> Node& { return container.AddChild(name); };
  for (const SpotRow row : {HeadquartersParking, PortParking, TownParking, AirportParking, MarinaParking})
    AddCarSpot(node("Car"), At(row, 0));
  for (const SpotRow row : {HeadquartersHelipads, CityHelipads, AirportHelipads, PortHelipads, TownHelipads})
    AddHelicopterSpot(node("Helicopter"), At(row, 0));
  for (const SpotRow row : {AirportStands, PortStands}) AddAirplaneSpot(node("Aircraft"), At(row, 0));
  using enum Config::AircraftEnum;
  AddAirplaneSpot(node("Airliner"), At(AirlinerStands, 0)).RecommendedAircraft = {B777, B747, A380};
  // A spot's own model is lent, never owned, so this one lends another than the missions' berths do.
  AirplaneSpawnOne& berth = AddSeaplaneSpot(node("Seaplane"), At(SeaplaneBerths, 0));
  berth.AircraftID = PipperWater;
  berth.DontCareRespawnChoice = true;
  // Of these three, only the lake's berth ends up with DontCareRespawnChoice set.
  for (const SpotRow row : {CityBerths, MarinaBerths, LakeBerths})
    AddBoatSpot(node("Boat"), At(row, 0)).DontCareRespawnChoice = row == LakeBerths;
}

}  // namespace

void BuildVehicleSystems(Node& scene, AirplaneMaps& maps) {
  // A helicopter's own tools and rockets pass through it and its pilot.
  Physics::IgnoreLayers(HeliToolLayer, PlayerLayer);
  Physics::IgnoreLayers(HeliToolLayer, PlayerBodyLayer);
  AddCatalogue(scene);
  AddFreeSpots(*maps.SpawnContainer);
}

}  // namespace content
