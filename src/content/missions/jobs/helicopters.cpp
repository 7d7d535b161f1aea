/*
 * Lays out seven helicopter jobs and gathers them into one chapter, in which a row joins a start,
 * a panel and limits to the function that builds the job. A builder first asks the kit for its
 * script, then places scenery and stores what it made in that script's fields. At play time
 * control runs the other way: triggers and targets raise events, and the script's subscribed
 * handlers answer them. Kit helpers write to the same script, so order counts: the script must
 * exist before they run, and a field set by hand must come after the helper that also sets it.
 */
#include "content/kit/effects.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/vehicles/tools.h"
#include "engine/physics/physics.h"
#include "game/core/hud/checklist.h"
#include "game/missions/flying/air_courses.h"
#include "game/missions/flying/cargo.h"
#include "game/missions/flying/demolition.h"
#include "game/missions/flying/emergencies.h"
#include "game/missions/flying/fire_fighting.h"
#include "game/vehicles/movers/movers.h"
#include "game/vehicles/tools/aimant.h"
#include "game/vehicles/tools/bucket.h"
#include "game/vehicles/tools/weapon_system.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

/// A fugitive's car that runs over the strip and ends in smoke.
Node& AddSpikeScene(MissionKit& kit, const Path& lane, float stripAt) {
  // The scene stands at the world's origin, unturned, so the strip's world position can serve as
  // its local one. Moving this node would carry the strip off the lane.
  Node& scene = kit.Point("Spike strip scene", Vec3{});
  const Anchor strip = Along(lane, stripAt);
  AddProp(scene, Prop::SpikeStrip, strip.Local(0, 0.03f, 0), strip.Heading, false);
  // The car starts 80 m before the strip and its route ends 14 m beyond it. With stripAt at 340 it
  // stands at 260, and AiCar gives it the lane from 268 to 354, so it has crossed the strip before
  // the route runs out.
  Node& car = kit.AiCar(GangCar(), lane.Slice(0, stripAt + 14), stripAt - 80, 85).Object();
  car.SetParent(scene);
  car.Add<StartEngineAwake>();
  // The blaze is built here but left switched off, and CrashGO receives it, so nothing burns while
  // the car is still driving.
  car.Add<CrashWhenFinish>().CrashGO = AddBlaze(car, {0, 0.8f, 1.5f}, 0.8f).SetActive(false);
  return scene;
}

void BuildFirstHover(MissionKit& kit) {
  auto& script = kit.Script<TutorialHeli>();
  const Path lane = LaneThrough({{-50, 0, -1420}, {450, 0, -1420}});
  // LaneThrough has already shifted the lane 2.6 m to the right, so -2.6 brings the pad back to
  // the middle of the road, 60 m past the roadblock.
  const Anchor block = Along(lane, 340), pad = Along(lane, 400, -2.6f);
  // A first lesson: the rings stand in one straight line at one height, on the line that the helicopter faces, so that
  // flying straight on goes through them all and the guidance never points back at one passed by.
  const Anchor& out = kit.Start;
  kit.Gates({out.Local(0, 50, 160), out.Local(0, 55, 390), out.Local(0, 55, 620), out.Local(0, 50, 850)},
            GateStyle::Ring, 22);
  script.TimeLeft = 190;
  script.DestinationPosCopter = kit.Helipad(pad);
  script.myCopterWarn = script.DestinationPosCopter;
  for (const float side : {-9.f, -5.f})
    AddParkedCar(kit.Root, PatrolCar(), block.Grounded(side, 6).Position, block.Heading + 65);
  AddBystander(kit.Root, OfficerLook(5), block.Grounded(-4, 2).Position, block.Heading + 160, "Wave");

  script.DestinationPosDeploy = kit.Point("Roadblock", block.Grounded(5, 0, -90));
  script.myDeploypadWarn = AddBeacon(*script.DestinationPosDeploy, 2.5f);
  // This zone reports to EventEndMissionDeploy, while the one that Helipad made reports to
  // EventEndMission. EndZone would have joined the two, so the trigger is wired by hand to let the
  // script tell the roadblock from the pad.
  MissionKit::Volume(*script.DestinationPosDeploy, {6, 3, 6})
      .Add<EndMission>()
      .SetEvent.Subscribe(script, &TutorialHeli::EventEndMissionDeploy);
  script.HelpArrowEnd = kit.Arrow(block.Local(2, 0.2f, 32), block.Position, 2);
  // Helipad has already pointed WinSpawnCharacter at its own way out. This line must stay below
  // that call, or the character would appear beside the pad instead of at the roadblock.
  script.WinSpawnCharacter = script.CharacterPos = script.DestinationPosDeploy;
  script.EndAnimGO = AddSpikeScene(kit, lane, 340);
  script.CameraPos = kit.Point("End camera", block.Local(6, 2.2f, 15));
  script.CameraLook = kit.Point("End subject", block);
  // Hangs between the second ring at 390 m and the third at 620 m, but 40 m above them, so it
  // costs a climb away from the straight course.
  kit.Stars(7, out.Local(0, 95, 470));
  kit.IntroShot(block, {10, 4, -18});
}

void BuildChurchFire(MissionKit& kit) {
  auto& script = kit.Script<CanadairMain>();
  const Anchor ridge = At(Place::ChurchRoof), water = At(Place::Lake).Grounded(110, 0);
  Node& fires = kit.Point("Fires", ridge);
  for (const float along : {-3.f, 11.f}) {
    Node& blaze = AddBlaze(fires, {0, -0.5f, along}, 4.5f);
    // The blazes stand 14 m apart along the ridge and their boxes are 13 m long, which leaves a
    // gap of 1 m: one spans -9.5 to 3.5, the other 4.5 to 17.5. Longer boxes would overlap, and
    // one spot would lie in both fires. They reach from 2 m below the blaze to 38 m above it.
    blaze.Add<BoxCollider>(Vec3{15, 40, 13}, Vec3{0, 18, 0}).SetTrigger();
    blaze.AddChild("FireCol").Add<BoxCollider>(Vec3{4, 4, 4}).SetTrigger().Object().Tag = Tag::Fire;
    auto& fire = blaze.Add<CanadairFire>();
    // Both lookups go by the node names that AddBlaze gives its parts and are used without a test
    // for null, so a renamed part has to be renamed here too.
    fire.effect1 = blaze.Find("Flames")->Get<ParticleEmitter>();
    fire.effect2 = blaze.Find("Flames/Smoke")->Get<ParticleEmitter>();
    fire.SetOneMoreFireEvent.Subscribe(script, &CanadairMain::EventGetOneMoreFire);
    script.allChildren.push_back(fire);
  }
  Node& square = kit.Point("Onlookers", At(Place::Church));
  for (int i = 0; i < 3; ++i)
    AddBystander(square, CivilianLook(i + 8), {i * 2.5f - 2, 0, -6.f - i}, 0, i == 1 ? "phonelong" : "Wave");
  script.myBucket = AddBucket(kit.Root);
  script.DestinationPos1 = kit.Goal("Water", water, 14, palette::Sky);
  script.DestinationPos2 = kit.Point("Church", ridge);
  script.DestinationPos3 = kit.Helipad(kit.Start);
  script.audioHelp = kit.Speaker(sounds::RadioChatter(2));
  script.CurrentSpeed = 20;
  // SlowZone casts the script to SlowZoneMission, which CanadairMain therefore has to derive from.
  // This zone is a square 140 m across, although its argument is called a radius.
  kit.SlowZone(water, 70, 14);
  kit.SlowZone(At(Place::Church).Moved(0, 37), 60, 14);
  kit.Stars(6, Above(Where(Place::LakeJetty), 35), Above(Lerp(water.Position, ridge.Position, 0.65f), 45));
}

void BuildInterception(MissionKit& kit) {
  auto& script = kit.Script<DemolitionHeli>();
  const Anchor& s = kit.Start;
  AddRocketJob(kit, script, s);
  // The first three points are laid from the start, so the take-off follows the start if that is
  // moved; the other five are fixed on the map. The heights climb from 0 through 4 and 70 to 80 m
  // and then stay level. The first two points also set the way the aircraft faces.
  const auto [aircraft, plan] = kit.AiAircraft(Config::AircraftEnum::B600,
                                               {s.Local(0, 0, 120),
                                                s.Local(0, 4, 200),
                                                s.Local(0, 70, 520),
                                                {-1000, 80, -3020},
                                                {100, 80, -3000},
                                                {1200, 80, -2500},
                                                {2500, 80, -2100},
                                                {2900, 80, -1000}},
                                               20);
  script.myAi1 = aircraft;
  script.AircraftAICheck1 = plan.front();
  Node& node = aircraft->Object();
  node.Add<BoxCollider>(Vec3{20, 9, 12}, Vec3{0, 4.6f, 0});
  // Runs after the large box has been added, since a collider that joins the aircraft later would
  // miss the tag.
  for (const auto& collider : node.GetAllInChildren<Collider>()) collider->Object().Tag = Tag::Demolition;
  auto& target = node.Add<DemolitionHeliOne>();
  // Three fires wait switched off, in the order left, right, middle. The list keeps that order, so
  // it matters to code that lights them by index.
  for (const float side : {-3.f, 3.f, 0.f})
    target.AllImpact.push_back(AddBlaze(node, {side, 2, 0}, 1.6f).SetActive(false));
  target.BigExplosion = ExplosionTemplate();
  target.TipsFleche = AddPointer(node, 7, 2, palette::Red);
  target.SetEventImpact.Subscribe(script, &DemolitionHeli::EventImpactObject);
  target.SetEventDestroy.Subscribe(script, &DemolitionHeli::EventDestroyObject);
  script.Timeleft = 180;
  script.audioAlert = kit.Speaker(sounds::Alarm(), true, 0.2f);
  kit.Stars(7, s.Local(25, 45, 330));
}

void BuildRoadBlast(MissionKit& kit) {
  auto& script = kit.Script<DemolitionHeliObject>();
  const Path road = Roads().Route({480, 0, 2270}, {-250, 0, 2200});
  AddRocketJob(kit, script, kit.Start);
  // myRockets is followed here, so this has to stay below AddRocketJob, which is handed the script
  // to set up the rocket side of the job.
  script.myRockets->myDemolitionHeliObjects = script;
  for (const float along : {60.f, 330.f, 600.f}) {
    Node& pile = kit.Point("Obstacle", Along(road, along));
    pile.Tag = Tag::Demolition;
    pile.Add<BoxCollider>(Vec3{16, 9, 14}, Vec3{0, 3, 0}).SetTrigger();
    for (Node* piece :
         {&AddProp(pile, Prop::Log, {-1, 0, -2}, 12), &AddProp(pile, Prop::Log, {1.5f, 0, 2.6f}, -15),
          &AddProp(pile, Prop::Boulder, {-2.5f, 0, 0.6f}), &AddProp(pile, Prop::Boulder, {2.5f, 0, -0.2f}, 50)}) {
      // Kinematic bodies ignore gravity and knocks, so the pile keeps its shape until something
      // clears that flag; from then on the mass of 300 decides how the pieces fly.
      piece->Add<Body>().SetKinematic(true).Mass = 300;
    }
    auto& obstacle = pile.Add<DemolitionHeliObjectOne>();
    obstacle.TipsFleche = AddPointer(pile, 5, 2, palette::Red);
    obstacle.SetEventDestroy.Subscribe(script, &DemolitionHeliObject::EventDestroyObject);
  }
  script.Timeleft = 220;
  // The first star hangs 45 m to the left of the road, 200 m along it, between the obstacles at 60
  // and 330 m. Its height is counted from the surface below it, not from the road.
  kit.Stars(7, Above(road.PointAt(200, -45), 55), Above(kit.Start.Local(-130, 0, 110), 50));
  kit.IntroShot(Along(road, 60), {3, 3, -15});
}

void BuildContainers(MissionKit& kit) {
  auto& script = kit.Script<DockerMain>();
  const Anchor quay = At(Place::Quay), platform = At(Place::HarbourPlatform);
  for (const float side : {-1.3f, 1.3f}) {
    AddLoad(kit, PropMesh(Prop::Container), quay.Moved(side, 0));
  }
  // The square is 12 m wide about the middle of the quay, so its corners lie 6 m out and enclose
  // both containers, whose middles are 2.6 m apart.
  AddHighlight(kit.Point("Containers", quay), 12, palette::Yellow);
  AddMagnetJob(kit, script, quay, platform, At(Place::ContainerYard));
  // The subscription goes through MyAimant, so it too has to follow the call that sets up the
  // magnet job.
  script.MyAimant->GetTwoInSameTimeEvent.Subscribe(script, &DockerMain::EventGetTwoInSameTime);
  kit.Stars(6, Above(Lerp(kit.Start.Position, quay.Position, 0.5f), 70),
            Above(Lerp(quay.Position, platform.Position, 0.55f), 30));
}

void BuildWreckLift(MissionKit& kit) {
  auto& script = kit.Script<DockerAccident>();
  // The wreck lies 3 m to the side and turned by 35 degrees. The police car, cones and officer are
  // placed from the unturned anchor instead, so they keep to the line of the road.
  const Anchor crash = At(Place::StraightEnd).Moved(3, 0, 35), yard = At(Place::Scrapyard);
  Node& wreck = AddLoad(kit, CarModel(CivilianCar(CarStyle::Estate, palette::Rust)).Whole, crash).Object();
  // The fire is a child of the wreck and so travels with it when the load is lifted.
  script.particleFire = effects::Fire(wreck.AddChild("Fire", {0, 0.9f, 1.4f}, Quat::Euler(-90, 0, 0)), 1.5f);
  Node& scene = kit.Point("Accident", At(Place::StraightEnd));
  AddParkedCar(scene, PatrolCar(), {4, 0, -20}, 340);
  // The cones form a slanting row across the approach: (7, -34), (5, -31), (3, -28) and (1, -25)
  // in the scene's own frame.
  for (int i = 0; i < 4; ++i) AddProp(scene, Prop::Cone, {7.f - i * 2, 0, -34.f + i * 3}, 0, false);
  AddBystander(scene, OfficerLook(6), {1, 0, -16}, 20, "Wave");
  AddMagnetJob(kit, script, crash, yard, At(Place::ContainerYard));
  script.TimeLeft = 280;
  kit.Stars(6, Above(Lerp(crash.Position, yard.Position, 0.5f), 55));
  kit.IntroShot(crash, {8, 1, -9});
}

void BuildEngineFailure(MissionKit& kit) {
  auto& script = kit.Script<EmergencyCopter>();
  const Anchor lawn = At(Place::CityLawn);
  // The last ring hangs 230 m above the lawn and 330 m to its side, so the way down from it covers
  // about 1.4 m of ground for each metre lost. Changing either number changes how steep the final
  // descent is.
  const Vec3 last = lawn.Local(-330, 230, 0);
  const Vec3 from = kit.Start.Position + Vec3::Up * 60;
  // Points one and three lie on the straight line to the last ring, and the second is pushed off
  // it to make a bend. The fourth is tied to the lawn, 370 m further out than the last, so the
  // final leg runs in towards the pad.
  kit.Gates({Lerp(from, last, 0.12f), Lerp(from, last, 0.35f) + Vec3{40, 20, -40}, Lerp(from, last, 0.6f),
             lawn.Local(-700, 215, -110), last},
            GateStyle::Ring, 22);
  script.DestinationPos1 = kit.Helipad(lawn, 22);
  script.myCheckList = kit.Root.Add<ChecklistInstructionHeli>();
  FitEmergency(kit, script, 1.5f);
  // This position lies on the straight line itself, with no call to Above, so its height comes
  // from the two ends of the line and not from the ground under it.
  kit.Stars(7, Lerp(from, last, 0.72f));
}

}  // namespace

// The fields are named, and C++ wants them in the order in which the struct declares them, so a
// new one has to go in its proper place. A field left out, such as MaxSpeed in the first row,
// keeps its default. A builder leans on its row's Start: turning the first one, for example,
// swings the whole line of rings.
Chapter HelicopterJobs() {
  return {
      {.Id = 81,
       .Name = "直升机首飞 Roadblock",
       .Desc = "飞往路障，布下钉刺带\nFly out and lay a spike strip",
       .Panel = Hud::Timeleft,
       .By = Ride::Helicopter,
       // Turned on its pad to face the course, which heads west, clear of the towers to the north.
       .Start = At(SpotRow::CityHelipads, 3).Moved(0, 0, -90),
       .Build = BuildFirstHover,
       .HideTraffic = true},
      {.Id = 82,
       .Name = "教堂大火 Church Fire",
       .Desc = "用水桶扑灭大火\nPut it out with the bucket",
       .Panel = Hud::BucketStar,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::TownHelipads, 2),
       .Build = BuildChurchFire,
       .MaxSpeed = 32},
      {.Id = 83,
       .Name = "空中拦截 Interception",
       .Desc = "用火箭击落敌机\nShoot the aircraft down",
       .Panel = Hud::Rockets,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::AirportHelipads, 2),
       .Build = BuildInterception},
      {.Id = 84,
       .Name = "爆破清障 Road Blast",
       .Desc = "炸开森林路上的障碍\nBlast the forest road clear",
       .Panel = Hud::Rockets,
       .By = Ride::Helicopter,
       .Start = At(Place::ForestClearing),
       .Build = BuildRoadBlast,
       .HideTraffic = true},
      {.Id = 85,
       .Name = "吊运集装箱 Containers",
       .Desc = "把集装箱吊到平台\nCarry a container to the platform",
       .Panel = Hud::DockerStar,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::PortHelipads, 2),
       .Build = BuildContainers,
       .MaxSpeed = 32},
      {.Id = 86,
       .Name = "事故救援 The Wreck",
       .Desc = "把残骸吊到垃圾场\nLift the wreck to the scrapyard",
       .Panel = Hud::Timeleft,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::PortHelipads, 3),
       .Build = BuildWreckLift,
       .MaxSpeed = 34,
       .HideTraffic = true},
      {.Id = 87,
       .Name = "返航 Ferry Flight",
       .Desc = "把直升机飞回大城市\nBring the helicopter to Big City",
       .Panel = Hud::ChecklistRings,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::AirportHelipads, 3),
       .Build = BuildEngineFailure},
  };
}

}  // namespace content
