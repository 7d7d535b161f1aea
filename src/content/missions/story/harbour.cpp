/*
 * Sets up three missions around boats: a radar search from a low-flying aircraft, lifting a boat
 * out of a basin with a magnet, and ramming two speedboats. Each builder creates its script and
 * then fills it with the nodes it places; helpers such as AddRadarSearch and AddMagnetJob receive
 * the script too. HarbourChapter ties the builders to their titles, vehicles and starting places.
 */
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/missions/sets/sets.h"
#include "content/vehicles/tools.h"
#include "game/missions/driving/ramming.h"
#include "game/missions/flying/cargo.h"
#include "game/missions/searches.h"
#include "game/vehicles/movers/movers.h"
#include "game/world/water.h"

namespace content {
namespace {

using Boat = Config::BoatEnum;

void BuildLowFlight(MissionKit& kit) {
  auto& script = kit.Script<Razmotte>();
  const Anchor meeting = At(Place::SouthSea).Grounded(0, 650);
  Node& boats = kit.Point("Boats", meeting);
  // The three boats hang under one node, with offsets measured from the meeting point, so moving
  // that point moves the group. The yacht in the middle is the one the script keeps as
  // TargetRadar.
  script.TargetRadar = AddThing(boats, CivilianBoatMesh(Boat::YachtPrestige, palette::White), {}, 20);
  AddThing(boats, CivilianBoatMesh(Boat::OffshoreX12, palette::Red), {14, 0, -5}, 50);
  AddThing(boats, CivilianBoatMesh(Boat::OffshorePro, palette::Black), {-13, 0, 6}, 350);
  AddRadarSearch(kit, script, boats, 2600);
  script.DestinationEndPos = kit.LandingStrip(At(Place::Runway14LEnd), 1240, 50);
  // Both fields refer to the same landing strip node, so the line above must come first.
  script.EndGame = script.DestinationEndPos;
  kit.Stars(12, Above(Where(Place::SouthSea), 20), meeting.Local(0, 20, -200));
  kit.IntroShot(meeting, {22, 5, -30});
}

void BuildBoatLift(MissionKit& kit) {
  auto& script = kit.Script<DockerBoat>();
  const Anchor hangar = At(Place::BoatHangar), yard = At(Place::Scrapyard);
  Node& basin = kit.Point("Basin", hangar);
  Show(basin, CachedMesh("mission/basin", [](MeshBuilder& m) {
         // The side walls are centred at x 3.2 and 0.4 thick, so their inner faces lie at 3.0 and
         // the end walls, 6 wide, fit exactly between them. The ends at z 6.3 have inner faces at
         // 6.1, which is why the water below is 6 by 12.2. Change these sizes together.
         m.Paint(palette::Concrete, Pattern::Grain).Mirrored([&] { m.Block({3.2f, 0, 0}, {0.4f, 0.45f, 13}); });
         for (const float end : {-6.3f, 6.3f}) m.Block({0, 0, end}, {6, 0.45f, 0.4f});
       }));
  // The water is a child node with a mesh of its own, so that the script can hold it apart from
  // the concrete.
  script.WaterMesh = Show(basin.AddChild("Water"), CachedMesh("mission/basin water", [](MeshBuilder& m) {
                            m.Paint(palette::Shallows).Floor({0, 0.3f, 0}, {6, 12.2f});
                          }));
  MissionKit::Volume(basin, {6, 1, 12}).Add<WaterExcept>();
  AddSet(basin, sets::Impound);
  AddLoad(kit, CivilianBoatMesh(Boat::OffshoreX12, palette::Red), hangar);
  script.AnimeSqaure = AddHighlight(basin, 16, palette::Yellow);
  // AnimeSqaure marks the basin where the load waits, while this second marker comes from
  // AddMagnetJob, which is given both the hangar and the scrapyard.
  script.AnimeSqaureTrash = AddMagnetJob(kit, script, hangar, yard, At(Place::ContainerYard));
  script.TimeLeft = 260;
  kit.Stars(6, Above(Lerp(kit.Start.Position, hangar.Position, 0.5f), 70),
            Above(Lerp(hangar.Position, yard.Position, 0.5f), 40));
  kit.IntroShot(hangar, {12, 4, 14});
}

void BuildBoatChase(MissionKit& kit) {
  auto& script = kit.Script<ArrestGangsterBoat>();
  const Path way = Path({kit.Start.Local(0, 0, 30), Where(Place::HarbourMouth)})
                       .Then(SeaRoute(Where(Place::HarbourMouth), Where(Place::SouthSea)))
                       .Rounded(120);
  // The waypoints begin at 120, beyond both boats at 10 and 70, so that neither has its first
  // waypoint behind it.
  Node& waypoints = kit.Waypoints(way.Slice(120, way.Length()), 90);
  script.Timeleft = 200;
  script.audioDetection = kit.Speaker(sounds::Counting(), true, 0.6f);
  // The list's element type is deduced from the first entry, which names std::tuple; the second is
  // plain braces and is converted to that type. A new entry needs the same three parts in the same
  // order.
  for (const auto& [model, paint, ahead] :
       {std::tuple{Boat::OffshoreX12, palette::Red, 10.f}, {Boat::OffshorePro, palette::Black, 70.f}}) {
    BoatAI& boat = kit.AiBoat(model, paint, Along(way, ahead), waypoints, 16);
    auto& target = boat.Object().Add<ArrestBoatOne>();
    // Each boat's target refers back to the shared mission, and the mission in turn lists the
    // boats in AllIA, so a further boat needs both links.
    target.myMission = script;
    FitRamTarget(target);
    script.AllIA.push_back(boat);
  }
  kit.Stars(3, way.PointAt(330) + Vec3::Up * 2, way.PointAt(800) + Vec3::Up * 2);
  kit.IntroShot(Along(way, 60), {14, 2, 20});
}

}  // namespace

// The order of entries follows the Ids, 41 to 43. The radar flight is the one mission here that
// leaves MaxSpeed at its default.
Chapter HarbourChapter() {
  return {
      {.Id = 41,
       .Name = "低空侦察 Under the Radar",
       .Desc = "低空飞行，找到敌船\nFly low and find the boats",
       .Panel = Hud::RazmotteStar,
       .By = Ride::Airplane,
       .Start = At(SpotRow::AirportStands, 8),
       .Build = BuildLowFlight},
      {.Id = 42,
       .Name = "没收快艇 Impounded",
       .Desc = "用磁铁吊走敌人的船\nLift the gang's boat away",
       .Panel = Hud::Timeleft,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::PortHelipads, 1),
       .Build = BuildBoatLift,
       .MaxSpeed = 34},
      {.Id = 43,
       .Name = "海上追捕 Boat Chase",
       .Desc = "撞停两艘快艇\nRam both speedboats",
       .Panel = Hud::Gangster,
       .By = Ride::Boat,
       .Start = At(SpotRow::MarinaBerths, 1),
       .Build = BuildBoatChase,
       .MaxSpeed = 26},
  };
}

}  // namespace content
