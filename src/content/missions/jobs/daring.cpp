/*
 * Sets up the jobs numbered 101 to 106: a forest fire, a storm, two airliner flights and two
 * parachute jumps. The table at the end pairs the texts, ride and start of a job with a build
 * function, and stores that function without calling it. A build function creates the mission's
 * script through the kit, then places goals, gates, zones and stars and hands the script
 * references to what it must steer or watch. Two helpers serve the storm, and one holds what both
 * airliner flights have in common.
 */
#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/vehicles/tools.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/core/hud/checklist.h"
#include "game/missions/flying/air_courses.h"
#include "game/missions/flying/emergencies.h"
#include "game/missions/flying/fire_fighting.h"
#include "game/missions/on_foot/base_jumps.h"
#include "game/vehicles/tools/bucket.h"
#include "game/world/flashes.h"
#include "game/world/movers.h"

namespace content {
namespace {

void BuildForestFire(MissionKit& kit) {
  auto& script = kit.Script<CanadairAircraft>();
  const Anchor forest = At(Place::ForestHideout).Grounded(260, -40);
  // The container stands at the world's origin, so the world positions worked out below can be
  // used as they are for its children. Move it and the fires move too.
  script.AllFireContainer = kit.Point("Fires", Vec3{});
  for (int i = 0; i < 4; ++i) {
    // The four fires zigzag through the forest: -70, -25, 20 and 65 m across, and by turns 55 m
    // behind and ahead of the middle. The position is first put on the ground and then raised by
    // 12 m.
    Node& blaze =
        AddBlaze(*script.AllFireContainer, forest.Grounded(i * 45.f - 70, i % 2 * 110.f - 55).Local(0, 12, 0), 24);
    auto& group = blaze.Add<CanadairFireGroup>();
    // These paths have to match the names of the nodes that AddBlaze makes, since the result of
    // Find is used at once.
    group.effectFlame = blaze.Find("Flames")->Get<ParticleEmitter>();
    group.effectSmoke = blaze.Find("Flames/Smoke")->Get<ParticleEmitter>();
  }
  script.DestinationPos1 = kit.Point("Forest", forest);
  // This volume is found by its tag, not by an event: nothing is subscribed to it here. It is far
  // larger than the spread of the fires, so water let go at some height or distance can still be
  // over them.
  MissionKit::Volume(kit.Point("Over the fire", forest), {300, 170, 220}).Tag = Tag::Fire;
  script.TimeToExtinguish = 9;
  script.myBucket = AddWaterTank(kit.Root);
  // The link runs both ways: the script holds the bucket, and the bucket holds the script. The
  // bucket must exist before this line.
  script.myBucket->myCanadairMission = script;
  script.DestinationPos2 = kit.Goal("Sea", {{-1300, SeaLevel, 2650}}, 20, palette::Lime);
  kit.SlowZone(forest, 260, 32);
  kit.Stars(14, kit.Start.Local(200, 60, 520), Above(forest.Local(500, 0, 0), 90));
}

/// Shreds of cloud that blow sideways through a box `reach` metres wide.
Node& AddScud(Node& node, float reach, float size, float opacity) {
  // The yaw makes the cloud drift across instead of straight ahead. At 14 to 22 m/s for 2.5
  // seconds a shred travels 35 to 55 m, and at 5 a second about a dozen are in the air at once. A
  // larger `reach` therefore spreads the same number more thinly.
  auto& scud = node.SetLocalAngles({0, 70, 0}).Add<ParticleEmitter>();
  scud.SetMaterial(materials::Smoke());
  scud.Shape = ParticleEmitter::Form::Box;
  scud.BoxSize = {reach, reach / 3, reach};
  scud.Rate = 5;
  scud.StartSpeed = {14, 22};
  scud.StartLifetime = 2.5f;
  scud.StartSize = {size * 0.6f, size};
  // Both ends of the colour range are the same, so the shreds differ in size and speed but not in
  // tint.
  scud.StartColorMin = scud.StartColorMax = palette::Silver.WithAlpha(opacity);
  return node;
}

// Makes the whole storm under one node, switched off, so that the script can start it by enabling
// that node. The node is disabled before the wind is added, because the wind plays as soon as it
// is enabled. The node lies at the origin, which lets the thunderclouds be given in world
// coordinates.
Node& AddStorm(MissionKit& kit) {
  Node& storm = kit.Point("Storm", Vec3{}).SetActive(false);
  AddSound(storm, sounds::Wind(), {.Loop = true, .PlayOnEnable = true});
  for (const Vec3 cloud : {Vec3{-2300, 330, -1900}, {-1500, 380, -900}}) {
    Node& flash = storm.AddChild("Lightning", cloud);
    Flare& flare = flash.Add<Flare>();
    flare.Size = 260;
    flare.Tint = palette::Sky;
    // The blinking light works on the flare through myLens, so the flare has to be added first.
    flash.Add<LightClignotement>().myLens = flare;
  }
  // Two layers give depth: large shreds in a box 160 m wide, and small, much fainter ones in a box
  // of 30 m. They move by different follow components.
  AddScud(storm.AddChild("Scud"), 160, 26, 0.3f).Add<JointFollow>();
  AddScud(storm.AddChild("Mist"), 30, 9, 0.1f).Add<FollowCamTarget>();
  return storm;
}

void BuildStormFlight(MissionKit& kit) {
  auto& script = kit.Script<TempestMain>();
  const Anchor plant = At(Place::NuclearPlant).Moved(0, -110);
  // The first two points and the last are taken from the start and the plant, so they move with
  // those places. The two between are fixed in the world and have to be checked by hand if either
  // end is moved.
  const Path way = Path({kit.Start.Local(0, 45, 330),
                         kit.Start.Local(0, 90, 850),
                         {-2200, 120, -2100},
                         {-1900, 130, -1300},
                         Above(plant.Local(-260, 0, 0), 85)})
                       .Rounded(380);
  kit.Gates(way, 520, GateStyle::Ring, 30);
  script.DestinationPos = kit.Goal("Plant", plant, 25, palette::Lime);
  // The zone is built around the goal, so DestinationPos must be set first.
  kit.EndZone(*script.DestinationPos, {160, 110, 240}, 0.2f);
  // There is no runway here to get out on.
  script.LandWater = true;
  script.TempestFX = AddStorm(kit);
  // This number must agree with the stars placed in the next line, which are two.
  script.TotalStars = 2;
  // One star lies 780 m from the beginning of the route and the other 780 m from its end, which is
  // one and a half times the distance between gates.
  kit.Stars(14, way.PointAt(780), way.PointAt(way.Length() - 780));
}

// Fits what both airliner flights share. It sets DestinationPos1, the place the job's description
// promises; the caller must then set DestinationPos2, where the flight really has to come down.
void FitAirliner(MissionKit& kit, AirlinerEmergency& script, Place plannedGoal) {
  script.DestinationPos1 = kit.Goal("Planned destination", At(plannedGoal), 25);
  script.myCheckList = kit.Root.Add<ChecklistInstruction>();
  FitEmergency(kit, script, 4);
  kit.Stars(16, kit.Start.Local(0, 70, 620));
}

void BuildDeadEngines(MissionKit& kit) {
  auto& script = kit.Script<EmergencyEngine>();
  FitAirliner(kit, script, Place::BigCity);
  // The second goal is a strip on the runway of Runway14L, so this emergency ends on land.
  script.DestinationPos2 = kit.LandingStrip(At(Place::Runway14L), 1240, 90);
}

void BuildDitching(MissionKit& kit) {
  auto& script = kit.Script<EmergencyLanding>();
  FitAirliner(kit, script, Place::PortRunway);
  // The second goal is a point at sea level in open water, with no strip to land on. The inner
  // braces hold the position, and the heading is left at its default.
  script.DestinationPos2 = kit.Goal("Open water", {{-2700, SeaLevel, -1500}}, 30, palette::Lime);
}

void BuildJumpTraining(MissionKit& kit) {
  auto& script = kit.Script<JumpTraining>();
  const Anchor pad = At(Place::Runway14L).Moved(0, 330);
  // The jump starts 255 m above the start and faces the pad, so the sideways steps of the glide
  // below are measured from the straight line to the target.
  const Anchor top{kit.Start.Local(0, 255, 0), HeadingOf(pad.Position - kit.Start.Position)};
  script.ReachAltitude = kit.Point("Jumping height", top);
  AddHighlight(*script.ReachAltitude, 40);
  // The volume is 400 m wide both ways but 40 m high, so reaching the height matters more than
  // reaching the exact spot. Entering it reports to EventGetAltitude.
  MissionKit::Volume(*script.ReachAltitude, {400, 40, 400})
      .Add<FlyingZone>()
      .SetEvent.Subscribe(script, &JumpTraining::EventGetAltitude);
  // The course swings 70 m to one side and 30 m to the other before it ends at the pad. The star
  // is placed on the path that comes back, so it stays on the course that the gates follow.
  const Path glide = kit.GlideGates(
      {top.Position, top.Local(0, 0, 170), top.Local(-70, 0, 350), top.Local(30, 0, 520), pad.Position}, 90, 4);
  script.DestinationPos = kit.Helipad(pad, 14);
  kit.Stars(4, glide.PointAt(glide.Length() * 0.5f));
  kit.IntroShot(pad, {30, 25, -40});
}

void BuildCliffJump(MissionKit& kit) {
  auto& script = kit.Script<BasejumpChekpoint>();
  const Anchor deck = At(Place::CliffTop), meadow = At(Place::CliffMeadow);
  // StartPos lies 7 m behind the deck's anchor and the arrow 2 m behind it, so the arrow is ahead
  // of the jumper and points to the landing place. The job's entry in the table starts further
  // back still, at 12 m.
  script.StartPos = kit.Point("Start", {deck.Local(0, 0.1f, -7), deck.Heading});
  kit.Arrow(deck.Local(0, 0.1f, -2), meadow.Position, 1.2f);
  // The glide swerves 75 m to one side and 70 m to the other, so flying straight for the meadow
  // misses the bends.
  const Path glide = kit.GlideGates(
      {deck.Position, deck.Local(0, 0, 130), deck.Local(75, 0, 280), deck.Local(-70, 0, 460), meadow.Position}, 80, 5);
  script.DestinationPos = kit.Helipad(meadow, 14);
  kit.Stars(4, glide.PointAt(glide.Length() * 0.42f), glide.PointAt(glide.Length() * 0.74f));
}

}  // namespace

// Ids run from 101 to 106 without a gap. Fields that an entry leaves out keep their defaults, as
// MaxSpeed does in all but the first. Named fields must stay in the order in which Chapter
// declares them, or the table won't compile.
Chapter DaringJobs() {
  return {
      {.Id = 101,
       .Name = "森林大火 Forest Fire",
       .Desc = "取水扑灭森林大火\nScoop water and drop it on the fire",
       .Panel = Hud::BucketStar,
       .By = Ride::Seaplane,
       .Start = At(SpotRow::SeaplaneBerths, 3),
       .Build = BuildForestFire,
       .MaxSpeed = 44},
      {.Id = 102,
       .Name = "穿越风暴 The Storm",
       .Desc = "穿过风暴飞往核电站\nFly through it to the plant",
       .Panel = Hud::Stars,
       .By = Ride::Airplane,
       .Start = At(SpotRow::AirportStands, 5),
       .Build = BuildStormFlight},
      {.Id = 103,
       .Name = "大城市航班 Flight 103",
       .Desc = "把乘客送往大城市\nTake passengers to Big City",
       .Panel = Hud::ChecklistStar,
       .By = Ride::Airliner,
       .Start = At(SpotRow::AirlinerStands, 1),
       .Build = BuildDeadEngines},
      {.Id = 104,
       .Name = "港口城航班 Flight 104",
       .Desc = "把乘客送往港口城\nTake passengers to Port City",
       .Panel = Hud::ChecklistStar,
       .By = Ride::Airliner,
       .Start = At(SpotRow::AirlinerStands, 2),
       .Build = BuildDitching},
      {.Id = 105,
       .Name = "跳伞训练 Jump Training",
       .Desc = "爬升，跳伞，落在靶心\nClimb, jump, and land on the pad",
       .Panel = Hud::Timeleft,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::AirportHelipads, 4),
       .Build = BuildJumpTraining},
      {.Id = 106,
       .Name = "悬崖跳伞 Cliff Jump",
       .Desc = "滑翔穿过检查点\nGlide down through the gates",
       .Panel = Hud::Stars,
       .By = Ride::Jump,
       .Start = At(Place::CliffTop).Moved(0, -12),
       .Build = BuildCliffJump},
  };
}

}  // namespace content
