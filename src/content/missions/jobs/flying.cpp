/*
 * Sets up the jobs numbered 91 to 97, flown by airplane or seaplane. The table at the end names a
 * build function for each; the function creates the mission's script, gives it a destination and
 * adds what the flight is about, such as passengers, a banner, a crash site or other aircraft.
 * Stars mark the route and often the approach, so the player who collects them is already lined
 * up. Objects that the script has to show, move or watch are made here and handed over through its
 * fields.
 */
#include "content/kit/synth.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "engine/physics/physics.h"
#include "engine/render/marks.h"
#include "game/core/hud/checklist.h"
#include "game/missions/flying/air_courses.h"
#include "game/missions/flying/flights.h"
#include "game/vehicles/movers/movers.h"

namespace content {
namespace {

using Aircraft = Config::AircraftEnum;

// Two missions land on the carrier and share this strip, so a change to its size alters both. It
// is measured from the stern, where a landing aircraft arrives.
Node& CarrierDeck(MissionKit& kit) { return kit.LandingStrip(At(Place::CarrierStern), 300, 40); }

void BuildFirstFlight(MissionKit& kit) {
  auto& script = kit.Script<Tutorial>();
  const Anchor runway = At(Place::PortRunway);
  script.DestinationPos = kit.LandingStrip(runway, 850, 40);
  script.myCheckList = kit.Root.Add<ChecklistInstruction>();
  // The star lies on the approach, 520 m before the runway and 50 m up. The line from there to the
  // runway's anchor falls by about 5.5 degrees, so it leads the beginner down at a gentle slope.
  kit.Stars(14, runway.Local(0, 50, -520));
}

void BuildCarrierTaxi(MissionKit& kit) {
  auto& script = kit.Script<StarMission>();
  script.DestinationPos = CarrierDeck(kit);
  script.myPassanger = kit.AirPassenger(PilotLook(), 0);
  kit.Stars(14, kit.Start.Local(0, 75, 600), At(Place::CarrierStern).Local(0, 35, -420));
}

// The banner trails behind its origin, along -Z. The ropes run from 5 to 14 m back and end at the
// upper and lower front corners of the cloth, which reaches from 14 to 32 m; the red strip closes
// it at 33. Ropes and cloth share these numbers, so they have to be changed together.
Node& AddBanner(MissionKit& kit) {
  Node& banner = kit.Point("Banner", kit.Start);
  Show(banner, CachedMesh("mission/banner", [](MeshBuilder& m) {
         for (const float y : {-0.5f, 3.5f}) m.Paint(palette::Charcoal).Beam({0, 0.8f, -5}, {0, y, -14}, 0.05f);
         m.Paint(palette::Yellow)
             .Box({0, 1.5f, -23}, {0.05f, 4, 18})
             .Paint(palette::Red)
             .Box({0, 1.5f, -32.5f}, {0.05f, 4, 1});
       }));
  // The text is written once for either side of the cloth and turned so that it reads correctly
  // from both. At 0.1 m from the middle it stands clear of the cloth, which is 0.05 m thick, so
  // the surfaces don't flicker through each other.
  for (const float side : {-1.f, 1.f}) {
    auto& words = banner.AddChild("Words", {side * 0.1f, 1.5f, -23}, Quat::Yaw(-90 * side)).Add<WorldText>();
    words.Text = "加入警队 JOIN US!";
    words.Size = 2;
    words.Tint = palette::Navy;
    words.Outline = false;
  }
  return banner;
}

void BuildBanner(MissionKit& kit) {
  auto& script = kit.Script<PubMain>();
  const Anchor beach = At(Place::Beach);
  script.Pub = AddBanner(kit);
  // Starts out of the zone; the volume below reports to EventFlyingZone when that changes.
  script.IsFlyingZone = false;
  script.DestinationPosTourist = kit.Goal("Beach", beach, 25);
  MissionKit::Volume(kit.Point("In sight of the beach", beach), {1100, 300, 800})
      .Add<FlyingZone>()
      .SetEvent.Subscribe(script, &PubMain::EventFlyingZone);
  // Six parasols stand 17 m apart, from -45 to 40 m, and every second one is 7 m nearer the back,
  // so the row looks casual. The bystander is put on the ground beside the parasol, not under it.
  for (int i = 0; i < 6; ++i) {
    const Anchor towel = beach.Grounded(i * 17.f - 45, i % 2 * -7.f);
    AddProp(kit.Root, Prop::Parasol, towel.Position, 60.f * i, false);
    AddBystander(kit.Root, CivilianLook(i), towel.Grounded(2.5f, 1).Position, 0, "Wave");
  }
  // The tourists' beach is a destination of its own, in DestinationPosTourist. This one, at the
  // lake, is where the flight ends.
  script.DestinationPos = kit.Goal("Lake", At(Place::Lake), 20, palette::Lime);
  kit.Stars(14, beach.Local(0, 70, 60), At(Place::Lake).Local(0, 60, -560));
}

void BuildMountainRescue(MissionKit& kit) {
  auto& script = kit.Script<TimeleftMain>();
  script.TimeLeft = 170;
  script.DestinationPos = kit.LandingStrip(At(Place::CrashStrip), 390, 30);
  script.myCheckList = kit.Root.Add<ChecklistInstruction>();
  script.audioEnd = kit.Speaker(sounds::RadioChatter(4));
  // Wreck, fire and survivors are children of this node and placed in its axes, so the scene can
  // be moved or turned as one.
  Node& site = kit.Point("Crash site", At(Place::CrashSite));
  // Sunk by 0.6 m and tilted about two axes, so that the aircraft looks crashed and not parked.
  AddThing(site, VehicleMesh(Aircraft::KingB200), {0, -0.6f, -7}, 70).Rotate({6, 0, 14});
  AddBlaze(site, {3, 1, -6}, 4);
  for (int i = 0; i < 3; ++i) {
    // The survivors sit in a slanting row at x = -4, 0 and 4, and z = 6, 7 and 8. The fire is at z
    // = -6, so the nearest is at least 12 m away from it.
    Node& survivor = AddSurvivor(site, CivilianLook(i + 3), {i * 4.f - 4, 0, 6.f + i});
    // All three lead to the same handler, so one survivor's event is enough to reach the script's
    // failure.
    survivor.Get<ManHurt>()->SetEvent.Subscribe(script, &TimeleftMain::MissionFAILEDmandead);
  }
}

// Two beams cross 30 m above the runway, in a sign 36 m wide and high. The emissive material keeps
// it readable from afar in poor light, and it casts no shadow on the strip. The node goes to the
// script, which can show or hide it.
Node& AddClosedSign(MissionKit& kit, const Anchor& runway) {
  Node& sign = kit.Point("Runway closed", runway.Moved(0, 110));
  const MeshPtr cross = CachedMesh("mission/cross", [](MeshBuilder& m) {
    for (const float side : {-1.f, 1.f}) m.Paint(palette::Red).Beam({side * 18, 12, 0}, {side * -18, 48, 0}, 6);
  });
  Show(sign, cross, materials::Emissive()).CastsShadow = false;
  return sign;
}

void BuildBusyAirport(MissionKit& kit) {
  auto& script = kit.Script<Traffic>();
  const Anchor runway = At(Place::Runway14L);
  script.DestinationPos = kit.LandingStrip(runway, 1240, 50);
  script.RunwayUnvailable = AddClosedSign(kit, runway);
  script.myPassanger = kit.AirPassenger(CivilianLook(9), 0);
  // Two wait their turn high above the airport, and the third takes off.
  const auto circle = [&](Aircraft model, float height, float sense) {
    std::vector<Vec3> ring;
    for (int i = 0; i < 8; ++i)
      ring.push_back(runway.Local(700 * SinDeg(45 * sense * i), height, 600 + 700 * CosDeg(45.f * i)));
    const auto [aircraft, plan] = kit.AiAircraft(model, ring, 45);
    // Joins the last goal to the first, so the aircraft keeps circling instead of running out of
    // goals.
    plan.back()->NextGoal = plan.front();
    return std::pair{aircraft, plan.front()};
  };
  // The two fly in opposite directions but 60 m apart in height, so their circles don't meet.
  std::tie(script.myAi1, script.AircraftAICheck1) = circle(Aircraft::G100, 210, 1);
  std::tie(script.myAi2, script.AircraftAICheck2) = circle(Aircraft::P180, 270, -1);
  // This plan isn't closed into a loop: the airliner rolls from 200 to 750 m on the runway, climbs
  // to 110 m and then turns away to 600 m.
  const auto [airliner, plan] = kit.AiAircraft(
      Aircraft::B777,
      {runway.Local(0, 0, 200), runway.Local(0, 0, 750), runway.Local(0, 110, 1500), runway.Local(-2500, 600, 4500)},
      55);
  script.myAi3 = airliner;
  script.AircraftAICheck3 = plan.front();
  kit.Stars(14, Above(Where(Place::StraightEnd), 110), runway.Local(0, 70, -620));
}

void BuildSmoothFlight(MissionKit& kit) {
  auto& script = kit.Script<TransportTraffic>();
  script.DestinationPos = CarrierDeck(kit);
  script.myCheckList = kit.Root.Add<ChecklistInstruction>();
  // The second argument numbers the passengers 0 and 1, and the list keeps the same order.
  script.Passengers = {kit.AirPassenger(LeaderLook(), 0), kit.AirPassenger(OfficerLook(4), 1)};
  script.WinSpawnCharacter = kit.Point("Bow", At(Place::Carrier).Moved(0, 170));
  AddParkedCar(kit.Point("Limousine", kit.Start), Limousine(), {-13, 0, -7}, 10);
  kit.Stars(14, kit.Start.Local(0, 70, 620), At(Place::CarrierStern).Local(0, 30, -400));
  kit.IntroShot(At(Place::Carrier), {110, 50, -210});
}

void BuildSecretBag(MissionKit& kit) {
  auto& script = kit.Script<CheckMain>();
  const Anchor cove = At(Place::LighthouseWater);
  constexpr float Height = 15;
  // The route is given at one height throughout, to keep the player low. For the first point that
  // height counts from the start, for the others from the world's zero.
  const Path way = Path({kit.Start.Local(0, Height, 200),
                         {-2850, Height, 1750},
                         {-2750, Height, 2500},
                         {-1500, Height, 2650},
                         {-400, Height, 2720},
                         {100, Height, 3020},
                         {400, Height, 3020}})
                       .Rounded(420);
  kit.Gates(way, 560, GateStyle::Ring, 16);
  script.DestinationPos = kit.Goal("Lighthouse", cove, 20, palette::Red);
  // The end zone is wide but just 10 m high, in keeping with a landing on water. It needs the goal
  // set in the line before.
  kit.EndZone(*script.DestinationPos, {330, 10, 330});
  script.Bag = AddProp(kit.Root, Prop::Suitcase, kit.Start.Local(-5, 0.5f, 0), kit.Start.Heading + 70, false);
  // These distances are fixed, so a shorter route must still be longer than 3050 m.
  kit.Stars(9, way.PointAt(1400), way.PointAt(3050));
  kit.IntroShot(At(Place::Lighthouse), {70, 30, 75});
}

}  // namespace

// Ids run from 91 to 97 without a gap. MaxSpeed is given for three jobs, and the other four keep
// the default. The starts use different numbers within a row of stands, so no two jobs here begin
// on the same spot.
Chapter FlyingJobs() {
  return {
      {.Id = 91,
       .Name = "首次飞行 First Flight",
       .Desc = "起飞，降落在港口城\nTake off, and land at Port City",
       .Panel = Hud::ChecklistStar,
       .By = Ride::Airplane,
       .Start = At(SpotRow::AirportStands, 2),
       .Build = BuildFirstFlight,
       .MaxSpeed = 52},
      {.Id = 92,
       .Name = "航母着舰 The Carrier",
       .Desc = "把乘客送上航空母舰\nFly a passenger to the carrier",
       .Panel = Hud::Stars,
       .By = Ride::Airplane,
       .Start = At(SpotRow::PortStands, 1),
       .Build = BuildCarrierTaxi},
      {.Id = 93,
       .Name = "空中广告 The Banner",
       .Desc = "在海滩上空展示横幅\nTow a banner over the beach",
       .Panel = Hud::Stars,
       .By = Ride::Seaplane,
       .Start = At(SpotRow::LakeBerths, 1),
       .Build = BuildBanner},
      {.Id = 94,
       .Name = "山区救援 Mountain Rescue",
       .Desc = "尽快赶到坠机现场\nReach the crash site in time",
       .Panel = Hud::ChecklistStar,
       .By = Ride::Airplane,
       .Start = At(SpotRow::PortStands, 2),
       .Build = BuildMountainRescue},
      {.Id = 95,
       .Name = "繁忙机场 Rush Hour",
       .Desc = "等待许可，然后降落\nHold until the runway is free",
       .Panel = Hud::TimeleftStar,
       .By = Ride::Airplane,
       .Start = At(SpotRow::PortStands, 3),
       .Build = BuildBusyAirport,
       .MaxSpeed = 55},
      {.Id = 96,
       .Name = "总统专机 Smooth Ride",
       .Desc = "平稳地把总统送上航母\nFly the President, gently",
       .Panel = Hud::ChecklistSatisfaction,
       .By = Ride::Airplane,
       .Start = At(SpotRow::PortStands, 4),
       .Build = BuildSmoothFlight},
      {.Id = 97,
       .Name = "秘密快递 The Secret Bag",
       .Desc = "低空把包送到灯塔\nStay low all the way to the lighthouse",
       .Panel = Hud::AirplaneFollow,
       .By = Ride::Seaplane,
       .Start = At(SpotRow::SeaplaneBerths, 1),
       .Build = BuildSecretBag,
       .MaxSpeed = 44},
  };
}

}  // namespace content
