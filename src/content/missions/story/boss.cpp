/*
 * Sets up four linked missions: following an aircraft, tailing two boats, stopping a convoy with
 * rockets, and a shootout at a villa. Each builder first creates its script with kit.Script, then
 * places actors, routes, markers and sounds and stores them in the script's fields, and hooks
 * events up to script methods where needed. The builders share no state but the kit they are
 * given. BossChapter describes the missions as data and refers to the builders without calling
 * them, so creating the chapter places nothing in the world.
 */
#include "content/combat/squads.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/missions/sets/sets.h"
#include "game/core/hud/checklist.h"
#include "game/missions/driving/following.h"
#include "game/missions/flying/demolition.h"
#include "game/missions/on_foot/shootouts.h"
#include "game/vehicles/movers/movers.h"
#include "game/vehicles/tools/weapon_system.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

void BuildBossFlight(MissionKit& kit) {
  auto& script = kit.Script<FollowMe>();
  const Anchor stand = kit.Start.Moved(22, 60), runway = At(Place::PortRunway);
  // Later lines pick entries by number: way[4] and way[5] for the stars, and plan[2] and plan[7]
  // in the list that AiAircraft returns for this route. Adding or removing a point early in the
  // list shifts which ones those numbers mean.
  const std::vector<Vec3> way{stand.Position,          stand.Local(0, 1, 110),     stand.Local(0, 55, 420),
                              {-1800, 110, -2350},     {-2350, 130, -1400},        {-2600, 130, 0},
                              {-2800, 110, 1400},      runway.Local(80, 70, -760), runway.Local(0, 38, -420),
                              runway.Local(0, 0, 120), runway.Local(0, 0, 760)};
  const auto [boss, plan] = kit.AiAircraft(Config::AircraftEnum::KingB200, way, 40);
  plan[2]->LandingGear = 2;
  plan[7]->LandingGear = 1;
  plan[7]->FollowStop = true;
  // The aircraft's stop event is what calls SetEndFollow, so the script learns of the end from the
  // aircraft and not from a zone on the ground.
  boss->SetStopFollowEvent.Subscribe(script, &FollowMe::SetEndFollow);
  script.myAi1 = boss;
  script.AircraftAICheck1 = plan.front();
  script.TargetDestinationPos = AddPointer(boss->Object(), 6, 2, palette::Red);
  script.MaxDistance = 600;
  script.myCheckList = kit.Root.Add<ChecklistInstruction>();
  // Seats 0, 1 and 2 get looks 2, 3 and 4, so no two passengers share a look number.
  for (int seat = 0; seat < 3; ++seat) script.Passengers.push_back(kit.AirPassenger(OfficerLook(seat + 2), seat));
  kit.LandingStrip(runway, 850, 40);
  // Halfway between two route points, (-2350, 130, -1400) and (-2600, 130, 0), which gives (-2475,
  // 130, -700), on the straight line between them.
  kit.Stars(14, Lerp(way[4], way[5], 0.5f));
  kit.IntroShot(stand, {-14, 2, 16});
}

void BuildBoatTail(MissionKit& kit) {
  auto& script = kit.Script<FollowGangsterBoat>();
  const Anchor villa = At(Place::VillaWater);
  // The boats only wait for a player who is heading for the script.
  kit.Root.SetPosition(villa.Position);
  const Vec3 offshore = kit.Start.Local(120, 0, 330);
  // The sea route begins at offshore, where the first piece ends, so the two join without a gap.
  // Rounding comes last so that it covers the corner at the join as well.
  const Path way = Path({kit.Start.Local(0, 0, 25), offshore}).Then(SeaRoute(offshore, villa.Position)).Rounded(140);
  // The waypoints begin 110 along the route, ahead of both boats, which wait at 0 and 40. Starting
  // them nearer would put the first ones behind a boat.
  Node& waypoints = kit.Waypoints(way.Slice(110, way.Length()), 100);
  script.AllIA = {kit.AiBoat(Config::BoatEnum::OffshorePro, palette::Gold, Along(way, 0), waypoints, 24),
                  kit.AiBoat(Config::BoatEnum::OffshoreX12, palette::Black, Along(way, 40), waypoints, 24)};
  // The front of the list is the boat placed at 0, the rear one of the two, so the pointer marks
  // the boat nearer to the player's start.
  AddPointer(script.AllIA.front()->Object(), 3, 1.4f, palette::Red);
  script.MaxDistance = 450;
  kit.EndZone(kit.Point("Villa", villa), {300, 20, 300});
  kit.Stars(3, way.PointAt(900) + Vec3::Up * 2, way.PointAt(way.Length() - 700) + Vec3::Up * 2);
  kit.IntroShot(Along(way, 45), {-14, 2, 20});
}

void BuildReinforcements(MissionKit& kit) {
  auto& script = kit.Script<DemolitionHeliCars>();
  const Path way = LaneThrough({{2560, 0, 980}, {2150, 0, 2000}, Where(Place::VillaGate)});
  AddRocketJob(kit, script, At(Place::EastFarm));
  // Has to follow AddRocketJob: myRockets is used here, and no other line in this function sets
  // it.
  script.myRockets->myDemolitionHeliCars = script;
  for (const CarStyle style : {CarStyle::Van, CarStyle::Suv, CarStyle::Armoured}) {
    // The number of cars already in the list serves as this car's index, so the van, the SUV and
    // the armoured car stand at 0, 35 and 70 along the lane. This relies on exactly one push per
    // pass, at the end of the loop.
    driving::AiDriver& car = kit.AiCar(GangCar(style), way, 35.f * script.AllIA.size(), 45, Tag::Demolition);
    auto& target = car.Object().Add<DemolitionHeliCarsOne>();
    target.BigExplosion = ExplosionTemplate();
    target.TipsFleche = AddPointer(car.Object(), 3, 1.4f, palette::Red);
    // Every car reports its own destruction to the one script, which is how the script hears about
    // all three.
    target.SetEventDestroy.Subscribe(script, &DemolitionHeliCars::EventDestroyObject);
    script.AllIA.push_back(car);
  }
  script.Timeleft = 170;
  script.DistanceCarInit = 220;
  script.audioAlert = kit.Speaker(sounds::Alarm(), true, 0.2f);
  kit.Stars(7, Above(Where(Place::RiverBridge), 45));
  // The camera is placed by the middle vehicle, which stands at 35.
  kit.IntroShot(Along(way, 35), {-9, 2, 16});
}

void BuildShowdown(MissionKit& kit) {
  auto& script = kit.Script<ShootHideoutBoss>();
  const Anchor court = At(Place::Villa);
  script.StartPos = kit.Point("Start", At(Place::VillaGate).Grounded(0, -8));
  Node& stage = kit.Point("Court", court);
  script.MySoldiers = AddStronghold(stage, 6, Prop::Sandbags);
  ForLearners(*script.MySoldiers);
  SoldierMain& boss = AddSoldier(*script.MySoldiers, {3, 0, 16}, 180, BossLook());
  // The cover point has the boss's own position and heading, so he begins where he is to take
  // cover. Heading 180 looks towards lower z, and the crates added below at z 14.9 therefore stand
  // 1.1 in front of him at z 16. Move all three together.
  boss.PreferCover = AddCoverPoint(stage, {3, 0, 16}, 180);
  boss.immobileCoverShoot = true;
  AddAttackTrigger(stage, {0, 2, 8}, {50, 4, 36}, {boss});
  AddProp(stage, Prop::Crates, {3, 0, 14.9f});
  AddSet(stage, sets::GardenParty);
  kit.Stars(1.4f, court.Local(-17, 1.2f, -10));
  kit.IntroShot(court.Moved(3, 16), {6.5f, 0, -5.5f});
}

}  // namespace

// Designated initialisers must keep the order in which the fields are declared, and a field left
// out takes its default. Here the two tailing missions set a MaxSpeed and the convoy mission sets
// HideTraffic, while the showdown sets neither.
Chapter BossChapter() {
  return {
      {.Id = 61,
       .Name = "空中跟踪 The Boss's Plane",
       .Desc = "跟踪老大的飞机\nFollow the boss's aircraft",
       .Panel = Hud::ChecklistFollow,
       .By = Ride::Airplane,
       .Start = At(SpotRow::AirportStands, 3),
       .Build = BuildBossFlight,
       .MaxSpeed = 52},
      {.Id = 62,
       .Name = "海上跟踪 To the Villa",
       .Desc = "跟踪快艇找到别墅\nFollow the boats to the villa",
       .Panel = Hud::CarFollow,
       .By = Ride::Boat,
       .Start = At(SpotRow::MarinaBerths, 4),
       .Build = BuildBoatTail,
       .MaxSpeed = 28},
      {.Id = 63,
       .Name = "拦截增援 Reinforcements",
       .Desc = "用火箭拦截增援车队\nStop the convoy with rockets",
       .Panel = Hud::Rockets,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::TownHelipads, 1),
       .Build = BuildReinforcements,
       .HideTraffic = true},
      {.Id = 64,
       .Name = "最终对决 Showdown",
       .Desc = "逮捕首领\nArrest the boss at his villa",
       .Panel = Hud::Stars,
       .By = Ride::Foot,
       .Start = At(Place::VillaGate).Grounded(0, -15),
       .Build = BuildShowdown},
  };
}

}  // namespace content
