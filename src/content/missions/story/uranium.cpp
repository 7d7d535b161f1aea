/*
 * Sets up three missions about stolen uranium: finding it by radar from the air, destroying the
 * turrets along a road, and raiding the site on foot. All three builders work from the same
 * hideout place, so its sets, beacons and turrets move together with it. Each creates its script,
 * stores there the goals and objects it places, and subscribes script methods to events where the
 * mission needs them. UraniumChapter offers the missions as a list that refers to the builders.
 */
#include "content/combat/squads.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/missions/sets/sets.h"
#include "content/vehicles/tools.h"
#include "game/missions/flying/turrets.h"
#include "game/missions/on_foot/shootouts.h"
#include "game/missions/searches.h"
#include "game/vehicles/tools/weapon_system.h"

namespace content {
namespace {

void BuildUraniumSearch(MissionKit& kit) {
  auto& script = kit.Script<UraniumRadar>();
  const Anchor site = At(Place::UraniumHideout);
  // Has the site's position but faces the way the aircraft comes in from the start. With this
  // anchor a negative z lies before the site and a positive z beyond it, whichever way the site
  // itself is turned.
  const Anchor pass{site.Position, HeadingOf(site.Position - kit.Start.Position)};
  Node& yard = kit.Point("Site", site);
  AddSet(yard, sets::UraniumDepot);
  script.UraniumTargetFake = AddProp(yard, Prop::Uranium, {1, 0, 17});
  AddRadarSearch(kit, script, yard, 1800);

  // Centred 650 beyond the site and 700 deep, so it reaches from 300 to 1000 past it and leaves
  // the site itself outside. A pilot who flies over and carries on enters it, and its event tells
  // the script.
  MissionKit::Volume(kit.Point("U-turn zone", pass.Grounded(0, 650)), {2400, 900, 700})
      .Add<FlyingZone>()
      .SetEvent.Subscribe(script, &UraniumRadar::EventUturnMission);
  // Runs from z 620 back to z 300 and sideways from x -60 to -400, so it points the pilot back
  // towards the near edge of the zone.
  script.ArrowUturn = kit.Arrow(pass.Local(-60, 90, 620), pass.Local(-400, 90, 300), 30);
  script.DestinationPos = kit.LandingStrip(At(Place::Runway14L), 1240, 50);
  script.EndGame = script.DestinationPos;
  kit.Stars(14, pass.Local(0, 90, -450), pass.Local(0, 80, 0));
  kit.IntroShot(At(Place::NuclearPlant).Moved(0, 90), {-120, 70, -190});
}

void BuildTurrets(MissionKit& kit) {
  auto& script = kit.Script<TurretHeli>();
  const Anchor site = At(Place::UraniumHideout);
  const Path track = Roads().Route(site.Position, Where(Place::NuclearPlant));
  // The emplacements stand 380 m apart along the road: more than the 300 m within which one fires, so that a pilot
  // attacking one is mostly still out of the next one's reach, and meets their fire one at a time.
  for (const Anchor& place : {site, Along(track, 380), Along(track, 760)}) {
    // The track starts at the hideout, so the site and the distances 380 and 760 give three evenly
    // spaced places. Each turret reports rocket hits to the same script method.
    Node& emplacement = kit.Point("Turret", place);
    AddSet(emplacement, sets::TurretFoot);
    AddTurret(emplacement).SetEventRocketImpact.Subscribe(script, &TurretHeli::EventRocketImpact);
  }
  AddSet(kit.Point("Depot", site), sets::UraniumDepot);
  script.myRockets = AddRocketPod(kit.Root);
  // The pod refers back to the script as the script refers to the pod; the line above has to come
  // first.
  script.myRockets->myTurretHeli = script;
  // 570 is halfway between the second and third turrets, at 380 and 760.
  script.BeginPos = kit.Goal("Zone", Along(track, 570), 20, palette::Red);
  script.audioAlert = kit.Speaker(sounds::Alarm(), false, 0.6f);
  const Anchor pad = At(Place::NuclearPlant);
  script.DestinationPos = kit.Helipad(pad);
  script.Arrows = kit.Arrow(Above(track.PointAt(420), 45), pad.Position, 10);
  kit.Stars(7, Above(Lerp(kit.Start.Position, site.Position, 0.4f), 70), Above(pad.Local(-140, 0, -30), 45));
  kit.IntroShot({site.Local(0, 18.5f, 0), site.Heading}, {15, -1, -16});
}

void BuildUraniumRaid(MissionKit& kit) {
  auto& script = kit.Script<ShootHideoutUranium>();
  const Anchor site = At(Place::UraniumHideout);
  script.Beacon = kit.Goal("Approach", site.Grounded(0, -24), 5);
  Node& yard = kit.Point("Hideout", site);
  script.MySoldiers = AddStronghold(yard, 6, Prop::Sandbags);
  ForLearners(*script.MySoldiers);
  // Crates at the approach, so that an officer who gets out there has somewhere to fall back to.
  AddProp(yard, Prop::TallCrates, {-4.5f, 0, -19}, 12);
  AddProp(yard, Prop::TallCrates, {5, 0, -18}, -8);
  AddSet(yard, sets::UraniumDepot);
  // Stands at (1, 17) from the site, the same spot as the uranium beacon below, whose node also
  // carries the end zone. Keep the two positions equal, or the mission would end away from the
  // uranium.
  AddProp(yard, Prop::Uranium, {1, 0, 17});
  script.BeaconUranium = kit.Goal("Uranium", site.Moved(1, 17), 3, palette::Lime);
  kit.EndZone(*script.BeaconUranium, {7, 4, 7}, 0.3f);
  kit.Stars(1.4f, site.Local(14, 1.2f, -9));
  kit.IntroShot(site.Moved(1, 14), {11, 1.5f, -10});
}

}  // namespace

// The raid's start is the one given as plain coordinates, so unlike the others it does not follow
// a named place or spot row.
Chapter UraniumChapter() {
  return {
      {.Id = 21,
       .Name = "失窃的铀 Stolen Uranium",
       .Desc = "用雷达定位铀\nFind the uranium by radar",
       .Panel = Hud::Stars,
       .By = Ride::Airplane,
       .Start = At(SpotRow::AirportStands, 1),
       .Build = BuildUraniumSearch},
      {.Id = 22,
       .Name = "摧毁炮塔 The Turrets",
       .Desc = "用火箭摧毁三座炮塔\nDestroy three turrets",
       .Panel = Hud::Turret,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::AirportHelipads, 1),
       .Build = BuildTurrets},
      {.Id = 23,
       .Name = "夺回铀 Take It Back",
       .Desc = "突袭窝点，回收铀\nRecover the uranium",
       .Panel = Hud::Stars,
       .By = Ride::Car,
       .Start = Roadside({-1560, 0, -450}, Where(Place::UraniumHideout)),
       .Build = BuildUraniumRaid,
       .CanGoOut = true},
  };
}

}  // namespace content
