// Pictures of the island, and a check of what stands on it.
#include "content/map/places.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/layers.h"
#include "game/core/mission_one.h"
#include "game/player/camera_move.h"
#include "game/vehicles/ombre.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/animations.h"
#include "game/world/billboards.h"
#include "game/world/blinkers.h"
#include "game/world/clouds.h"
#include "game/world/distance_culling.h"
#include "game/world/flashes.h"
#include "game/world/gates.h"
#include "game/world/lifetimes.h"
#include "game/world/manage_quality.h"
#include "game/world/movers.h"
#include "game/world/physical_props.h"
#include "game/world/scene_search.h"
#include "game/world/train.h"
#include "game/world/water.h"
#include "game/world/weather_change.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/hands.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

using content::Place;
using Weather = Config::WeatherEnum;

// A camera stand measured in the subject's own frame: LookAt passes From through the anchor's
// Local, so a negative z stands behind the subject. Street, for example, stands 3 to the right,
// 2.2 up and 70 behind its anchor.
struct Viewpoint {
  const char* Name;
  Place Subject;
  Vec3 From;  // right of it, above it and ahead of it
  // Height above the anchor of the point aimed at, not an angle. Zero aims at the anchor itself,
  // and a negative value, as for the mountain, aims below it.
  float LookUp = 0;
};

// Street and Skyline have names of their own because the weather scenario takes them again; they
// also open the list of districts.
constexpr Viewpoint Street{"street", Place::BankStreet, {3, 2.2f, -70}, 5};
constexpr Viewpoint Skyline{"big_city", Place::BigCity, {380, 190, -480}};
/// Grass and shadows close by, trees and houses at every distance.
constexpr Viewpoint Outskirts{"outskirts", Place::Lighthouse, {45, 2.5f, -105}, 8};
// Each name ends up in the picture's file name, so two entries with one name would write to the
// same file.
constexpr Viewpoint Districts[] = {
    Street,
    Skyline,
    {"island", Place::BigCity, {700, 500, -1100}},
    {"headquarters", Place::HeadquartersYard, {14, 2.5f, 30}, 6},
    {"shopping_centre", Place::MallPlaza, {14, 5, -30}, 5},
    {"airport", Place::AirportApron, {170, 70, 170}},
    {"harbour", Place::Quay, {-20, 45, 190}},
    {"port_city", Place::PortCity, {220, 90, -260}},
    {"lighthouse", Place::Lighthouse, {110, 22, -40}, 18},
    {"beach", Place::Beach, {-60, 12, 70}},
    {"villa", Place::Villa, {60, 35, -90}},
    {"carrier", Place::Carrier, {-160, 70, -260}},
    {"town", Place::Church, {-16, 3, -32}, 10},
    {"farm", Place::Farm, {20, 8, -70}, 4},
    {"hideout", Place::Hideout, {30, 25, -75}},
    {"lake", Place::Lake, {420, 110, 380}},
    {"bridge", Place::RiverBridge, {130, 6, -10}, 5},
    {"level_crossing", Place::LevelCrossing, {3, 2.2f, -28}, 2},
    {"nuclear_plant", Place::NuclearPlant, {120, 70, -200}, 30},
    {"mountain", Place::CliffTop, {160, 10, 330}, -30},
    {"motorway", Place::StraightStart, {5, 3, -30}, 3},
};

/// Looks at the world through a camera of its own, with the interface out of the way.
class Photographer {
 public:
  // The world has to be entered first, because the canvases and managers touched below belong to
  // the loaded scene. Nothing here is undone later: a scenario that makes a Photographer has no
  // interface to tap for the rest of its run.
  explicit Photographer(Play& play) : play(play) {
    EnterWorld(play);
    for (const auto& canvas : AllInScene<Canvas>()) canvas->SetEnabled(false);
    camera = Node::Create("Photographer").Add<Camera>();
    // The game camera's node stays in the scene with its view switched off. LookAt still moves
    // that node by hand, so the component that steers it is disabled as well, or the two could
    // compete over the pose.
    Config::MyCamera->thisCam->SetEnabled(false);
    // Culling, rain and the sky dome follow the game camera's node and target.
    Config::MyCamera->SetEnabled(false);
    // This camera was made here and not by the game, so it is put on the quality manager's list by
    // hand; LookAt then asks that manager to set up its cameras for each view.
    Config::MyQuality->allCamera.push_back(camera);
    // The hour must not run on by itself, or the time that LookAt sets would drift while it waits.
    Config::MyAirplaneMaps->myWeather->StartStopTimeAuto(false);
  }

  // Weather and time are set anew for each picture, so nothing carries over from the one before.
  // After a night shot at 0.97, a call that names only the weather is back at 0.44.
  void Take(const Viewpoint& view, const std::string& name, Weather weather = Weather::MostlyClear,
            float time = 0.44f) {
    LookAt(view, weather, time);
    play.Shot(name);
  }

  // Moves the eye, brings the game's own camera along, sets quality, weather and hour, and then
  // lets frames run. Callers can take the picture as soon as it returns.
  void LookAt(const Viewpoint& view, Weather weather = Weather::MostlyClear, float time = 0.44f) {
    const content::Anchor subject = content::At(view.Subject);
    // The aim depends on both heights. The lighthouse view stands 22 above the anchor and aims 18
    // above it, so it looks down by 4 over a level distance of about 117.
    Node& eye = camera->Object()
                    .SetPosition(subject.Local(view.From.x, view.From.y, view.From.z))
                    .LookAt(subject.Local(0, view.LookUp, 0));
    // Without this, whatever follows the game camera would stay around its last place, and a
    // subject on the other side of the island could be pictured with its surroundings culled.
    Config::MyCamera->Object().SetPose(eye.WorldPose());
    // The target is the eye and not the subject, so that what follows the target is centred on the
    // photographer.
    Config::MyCamera->targetPosition = eye.Position();
    Config::MyQuality->SetCamerasSettings(true);
    Config::MyAirplaneMaps->myWeather->SetSpecificWeather(weather);
    Config::MyAirplaneMaps->myWeather->SetSpecificTime(time);
    // The eye jumps between views instead of travelling, so what is shown by distance has to be
    // worked out afresh for the new place.
    Config::refreshObjectsForceFullRefresh = true;
    // Time passes only inside Play's methods. Two seconds are 120 frames at the default rate, in
    // which the game acts on the move, the weather and the refresh.
    play.Wait(2);
  }

 private:
  // Held by reference, so the Photographer must not outlive the run it was made for.
  Play& play;
  Ref<Camera> camera;
};

// The 21 views wait 2 s each, which takes 42 s of the 120 s limit before entering the world is
// counted. Further views draw on the same limit.
const Scenario districts("shots/districts", 120, [](Play& play) {
  Photographer photographer(play);
  for (const Viewpoint& view : Districts) photographer.Take(view, Format("district_{}", view.Name));
});

// Uses LookAt instead of Take, because the image goes out through Picture, as a front page JPEG,
// and not through Shot.
const Scenario cityPicture("pictures/city", 120, [](Play& play) {
  Photographer photographer(play);
  photographer.LookAt(Skyline);
  play.Picture("city");
});

const Scenario weathers("shots/weather", 120, [](Play& play) {
  Photographer photographer(play);
  photographer.Take(Street, "weather_night", Weather::MostlyClear, 0.97f);
  photographer.Take(Skyline, "weather_night_skyline", Weather::MostlyClear, 0.97f);
  photographer.Take(Skyline, "weather_dusk", Weather::PartlyCloudy, 0.83f);
  photographer.Take(Street, "weather_rain", Weather::LightRain);
  photographer.Take(Street, "weather_snow", Weather::LightSnow);
  photographer.Take(Street, "weather_fog", Weather::Foggy);
  photographer.Take(Street, "weather_overcast", Weather::MostlyCloudy);
  // The graphics levels come after the weather shots, which are therefore taken at the level the
  // run started with. Nothing puts that level back, so a shot added after this loop would be taken
  // at High.
  for (const auto& [level, name] :
       {std::pair{QualityEnum::Low, "low"}, {QualityEnum::Medium, "medium"}, {QualityEnum::High, "high"}}) {
    Config::Quality = level;
    // Turns a level into a slider position from 0 to 1: with the levels held as -1, 0 and 1, Low
    // gives 0, Medium 0.5 and High 1.
    Config::MyQuality->SetQuality((static_cast<float>(level) + 1) / 2, false, true);
    for (const Viewpoint& view : {Outskirts, Skyline})
      photographer.Take(view, Format("quality_{}_{}", name, view.Name));
  }
});

// Checks that an officer and a vehicle can both appear at the spot: each needs something beneath
// it and free room around it.
void CheckSpot(Play& play, const SpawnOne& spot) {
  const std::string name = spot.Object().Path();
  play.Expect(spot.AllGO && spot.SpawnCharacter, name + " lacks a reference");
  // Water is not in this mask. A ray over the sea therefore hits nothing unless the bottom is
  // within reach, which is how an officer placed in the water is caught.
  const Filter scenery{MaskOf(DefaultLayer, GroundLayer, MediumLayer, LargeLayer)};
  const Vec3 officer = spot.SpawnCharacter->Position(), vehicle = spot.Object().Position();
  // The ray starts 1 above the feet and is 2 long, so it accepts ground from 1 above to 1 below
  // the officer's position.
  play.Expect(Physics::Raycast(officer + Vec3::Up, Vec3::Down, 2, scenery).has_value(),
              name + " leaves the officer in the air or the water");
  // The sphere spans 0.7 to 1.3 above the feet. The floor he stands on stays out of it, while a
  // wall or a crate at waist height does not.
  play.Expect(Physics::OverlapSphere(officer + Vec3::Up, 0.3f, scenery).empty(),
              name + " leaves the officer inside something");
  // Both conditions are needed: being near sea level alone would also accept a low quay, and depth
  // alone would accept a spot high above the water. Anything not afloat must pass the ground test
  // below.
  const bool afloat = Abs(vehicle.y - content::SeaLevel) < 0.6f && content::WaterDepth(vehicle.x, vehicle.z) > 1.5f;
  play.Expect(afloat || Physics::Raycast(vehicle + Vec3::Up, Vec3::Down, 2, scenery),
              name + " is neither on the ground nor afloat");
  // The sphere spans 0.5 to 3.5 above the spot, so a kerb or a gentle slope does not count as an
  // obstacle.
  play.Expect(Physics::OverlapSphere(vehicle + Vec3::Up * 2, 1.5f, scenery).empty(), name + " is not clear");
}

/// The junctions that can be reached from the first one, by any road or by roads with traffic only.
std::vector<bool> Reachable(const traffic::RoadGraph& roads, bool trafficOnly) {
  // One flag for each junction, by index. The graph must have at least one junction, since the
  // search starts at index 0; CheckRoads tests for that before calling.
  std::vector<bool> reached(roads.Junctions.size());
  std::vector<int> open{0};
  reached[0] = true;
  while (!open.empty()) {
    const int junction = open.back();
    open.pop_back();
    for (const int road : roads.Junctions[junction].Roads) {
      const int next = roads.Roads[road].OtherEnd(junction);
      // A junction is marked before it goes on the stack, so it is put there only once and the
      // search ends even where roads form loops.
      if ((trafficOnly && !roads.Roads[road].HasTraffic) || reached[next]) continue;
      reached[next] = true;
      open.push_back(next);
    }
  }
  return reached;
}

// Searches the graph twice from junction 0, over all roads and over busy ones. That junction must
// itself have a road with traffic, or each busy junction elsewhere would be reported as cut off.
void CheckRoads(Play& play) {
  const traffic::RoadGraph& roads = content::Roads();
  play.Expect(!roads.Junctions.empty(), "the island has roads");
  Log::Info(Format("{} junctions and {} roads", roads.Junctions.size(), roads.Roads.size()));
  const std::vector<bool> byAnyRoad = Reachable(roads, false), byBusyRoads = Reachable(roads, true);
  for (size_t i = 0; i < roads.Junctions.size(); ++i) {
    const traffic::Junction& junction = roads.Junctions[i];
    const bool busy = std::ranges::any_of(junction.Roads, [&](int road) { return roads.Roads[road].HasTraffic; });
    play.Expect(byAnyRoad[i], Format("the junction at {} to be reachable", Describe(junction.Position)));
    // Asked only of junctions that have a busy road. A quiet lane's end passes as long as some
    // road leads to it.
    play.Expect(!busy || byBusyRoads[i],
                Format("the traffic at {} to be joined to the rest", Describe(junction.Position)));
  }
}

/// Each record of the catalogue builds a vehicle whose first child moves it, and which has its views, seat and sensor.
void CheckVehicles(Play& play, Node& shelf) {
  const VehicleManager& catalogue = *Config::MyVehicleManager;
  // The lists hold different vehicle types, so each is copied into references to the common base,
  // and one loop can then check them all.
  std::vector<Ref<VehicleOne>> records;
  for (const auto& list :
       {std::vector<Ref<VehicleOne>>(catalogue.AllAircrafts.begin(), catalogue.AllAircrafts.end()),
        std::vector<Ref<VehicleOne>>(catalogue.AllCars.begin(), catalogue.AllCars.end()),
        std::vector<Ref<VehicleOne>>(catalogue.AllHelicopters.begin(), catalogue.AllHelicopters.end()),
        std::vector<Ref<VehicleOne>>(catalogue.AllBoats.begin(), catalogue.AllBoats.end())})
    records.insert(records.end(), list.begin(), list.end());
  // A fixed count catches a record that drops out of the catalogue, which the loop below could not
  // notice. It has to change along with the catalogue.
  play.Expect(records.size() == 60, Format("60 vehicles in the catalogue, not {}", records.size()));
  for (const Ref<VehicleOne>& record : records) {
    const std::string name = Format("vehicle {} ({})", record->GetID(), record->Name);
    // What is made stays on the shelf; the caller owns the shelf and destroys it with everything
    // on it.
    const Node& made = Spawn(record->PrefabGO, shelf);
    // An empty reference stands in for a missing child or component, so a badly built vehicle is
    // reported under its name instead of being read through.
    const Ref<Node> first = made.ChildCount() > 0 ? made.Child(0) : Ref<Node>{};
    const Ref<VehiclePhysics> vehicle = first ? first->Get<VehiclePhysics>() : Ref<VehiclePhysics>{};
    play.Expect(vehicle && first->Get<Body>(), name + " has no vehicle and body on its first child");
    if (!vehicle) continue;
    // The test for an empty list is needed because all_of holds on a list with no elements.
    play.Expect(!vehicle->CameraPostions.empty() &&
                    std::ranges::all_of(vehicle->CameraPostions, [](const Ref<Node>& view) { return bool(view); }),
                name + " lacks its views");
    play.Expect(static_cast<bool>(vehicle->goCharacterInterractiveCar), name + " lacks its seat");
    play.Expect(static_cast<bool>(record->Screenshot), name + " lacks its picture");
    // Boats are told by their number: this relies on their identifiers starting at
    // BoatEnum::Default with no other kind above it. They are excused from the ground sensor.
    const bool isBoat = record->GetID() >= static_cast<int>(Config::BoatEnum::Default);
    const Ref<Ombre> sensor = first->Get<Ombre>();
    play.Expect(isBoat || (sensor && sensor->OmbreOrigin && sensor->OmbrePosition &&
                           (sensor->layerGroundMask & MaskOf(WaterLayer)) != 0),
                name + " lacks a ground sensor that sees water");
  }
}

/// The island's working fixtures, each found at least once: the doors are the headquarters', the rest are outdoors.
template <class... Kinds>
void CheckFixtures(Play& play, const std::array<const char*, sizeof...(Kinds)>& names) {
  // The fold over the comma runs from left to right, so the counter pairs the first name with the
  // first type and so on. A new type needs its name at the same position. A name too many does not
  // compile, but a missing one leaves a null pointer in the array.
  size_t i = 0;
  (play.Expect(!AllInScene<Kinds>().empty(), Format("a {} in the world", names[i++])), ...);
}

const Scenario contents("world/content", 60, [](Play& play) {
  EnterWorld(play);
  const AirplaneMaps& maps = *Config::MyAirplaneMaps;
  for (const auto& spot : maps.AllSpawn) CheckSpot(play, *spot);
  // A new vehicle clears whatever stands within 3 m of its spot, a neighbour's vehicle too.
  for (const auto& spot : maps.AllSpawn) {
    // Each pair is measured from both sides, and a spot is not compared with itself. Two spots 6 m
    // apart would fail, although each might pass CheckSpot alone.
    for (const auto& other : maps.AllSpawn) {
      play.Expect(spot == other || Distance(spot->Object().Position(), other->Object().Position()) > 8,
                  spot->Object().Path() + " is too near another spot");
    }
  }
  for (const auto& mission : maps.AllMissions) {
    play.Expect(mission->MissionPrefab && mission->mySpawn && mission->myMapMission && mission->NameUI,
                mission->Name + " lacks a reference");
  }
  CheckRoads(play);
  CheckFixtures<PassageBarrier, PassageNiveau, BreakableGlass, BuoySpring, LightClignotement, RunwayLight,
                RepousseLimite, WaterRiverTrigger, FlareLerp, Pulse, Train>(
      play, {"barrier", "level crossing", "breakable pane", "buoy", "blinker", "runway light", "edge of the world",
             "river sheet", "flare", "pulse", "train"});
  CheckFixtures<AddRigidbody, BeginKine, AddGravity, DisableOnDistance, DisableOnRenderer, CloudNuclearPlant,
                Muehlenrad, RotateY, RotationModel, SinRotate, ManAnim, StartAnimAtTime, AnimatedTextureUVs,
                TextureAnimatorLac, RandomMaterials, BillboardLook, Zone>(
      play, {"loose prop", "shove-able prop", "heavy prop", "near-only fan", "on-sight screen", "cooling tower's steam",
             "mill wheel", "spinning part", "turning model", "swinging part", "caller", "chatting listener",
             "animated screen", "rippling pool", "coloured smoke", "facing sign", "pigeons"});
  play.Expect(maps.FreeFlightScene.size() == maps.mapObjects.size(), "every part of the map is loaded");
  play.Expect(maps.inversSpawnsHandler && maps.myDestroyedObject && Config::MyQuality->myFTS && Config::MyTerrain,
              "the managers are linked");
  // With fewer markers a pass would end within its frame, and no spawn point would ever see it.
  play.Expect(Config::MyManageObject->allObjects.size() >= 5 && !Config::MyManageObject->allRunway.empty(),
              "the culling manager has found its markers");
  // Built under a sleeping node, a resource runs its builder and nothing else.
  Node& shelf = Node::Create("Shelf").SetActive(false);
  // Goes through the paths the resource system itself lists, so a new resource is covered without
  // being named here. A node passes with either a child or a component.
  for (const std::string& path : Resources::Paths()) {
    const Node& made = Spawn(Resources::Load(path), shelf);
    play.Expect(made.ChildCount() > 0 || !made.Components().empty(), path + " is empty");
  }
  CheckVehicles(play, shelf);
  shelf.DestroyNow();
  // One more frame after the shelf is gone lets Play fail the scenario on an error logged in the
  // wake of the destruction.
  play.Frame();
});

/// Stands the officer some way before a thing, facing it.
void StandBefore(Play& play, const Node& thing, float distance) {
  // The mark is set down on the surface, so the thing's own height above the ground does not
  // matter.
  Node& mark = Node::Create("Mark").SetPosition(content::OnSurface(thing.Position() + thing.Forward() * distance));
  PlaceOfficer(play, mark.SetRotation(Quat::Look(-thing.Forward())));
}

const Scenario barrier("world/barrier", 60, [](Play& play) {
  EnterWorld(play);
  const Ref<PassageBarrier> gate = AllInScene<PassageBarrier>().back();
  StandBefore(play, gate->Object(), -22);
  // The barrier sleeps while the camera is far away, so the walk must not start before it is live.
  play.Until("the barrier is switched on as the camera comes", [&] { return gate->IsLive(); });
  WalkTo(play, gate->Object().Position());
  // A raised arm is turned to -80 degrees. DeltaAngle compares across the full turn, so an angle
  // held as 280 counts as the same.
  play.Expect(Abs(DeltaAngle(-80, gate->Barriere->LocalAngles().x)) < 1, "its arm is up");
});

const Scenario glass("world/glass", 60, [](Play& play) {
  EnterWorld(play);
  const Ref<BreakableGlass> pane = AllInScene<BreakableGlass>().back();
  StandBefore(play, pane->Object(), 4);
  // The officer starts 4 in front of the pane and is sent to a point 2 behind it, so the way there
  // leads through the glass.
  WalkTo(play, pane->Object().Position() - pane->Object().Forward() * 2);
  play.Expect(pane->isBroken, "the bus shelter's pane breaks");
  // The reference turns false once the pane is destroyed, so isBroken has to be read before this
  // wait.
  play.Until(
      "it is swept away", [&] { return !pane; }, 4);
});

const Scenario railway("world/railway", 200, [](Play& play) {
  EnterWorld(play);
  const Ref<Train> train = AllInScene<Train>().at(0);
  // The crossings are taken in list order, with up to 90 s for the train to come to each, all
  // within the scenario's 200 s.
  for (const Train::Crossing& crossing : train->Crossings) {
    const Node& gates = crossing.Gates->Object();
    play.Until(
        "the train reaches a crossing", [&] { return Distance(train->Cars.back()->Position(), gates.Position()) < 12; },
        90);
    // Checked in the very frame in which the car comes within 12 of the gates: the arms must
    // already lie within a degree of level, not be on their way down.
    for (const Ref<Node>& arm : crossing.Gates->Barrieres)
      play.Expect(Abs(DeltaAngle(0, arm->LocalAngles().x)) < 1, "the arms are down before it");
  }
});

}  // namespace
}  // namespace playtest
