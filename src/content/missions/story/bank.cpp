/*
 * Sets up four missions of the story, each by a builder that fills in the fields of its mission
 * script through the MissionKit. Places are looked up as anchors, and their Local method turns
 * offsets from a place into world positions. Soldiers, scenery and sounds are hung under a stage
 * node at the anchor, so they share its position and heading. BankChapter pairs each builder with
 * its texts, vehicle and starting point.
 */
#include "content/combat/squads.h"
#include "content/kit/synth.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/missions/sets/sets.h"
#include "game/missions/driving/following.h"
#include "game/missions/flying/photography.h"
#include "game/missions/on_foot/shootouts.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

void BuildBankRaid(MissionKit& kit) {
  auto& script = kit.Script<ShootBank>();
  const Anchor court = At(Place::BankFront);
  script.TimeLeft = 90;
  script.Beacon = kit.Goal("Bank", At(Place::BankStreet), 6);
  script.DistanceDrive = 22;
  // Soldiers, set and alarm all become children of this node, so their coordinates are relative to
  // the bank's front.
  Node& stage = kit.Point("Robbery", court);
  script.MySoldiers = AddStronghold(stage, 3);
  // The first fight of the story, for a player who has yet to learn to aim.
  ForLearners(*script.MySoldiers);
  AddSet(stage, sets::BankSiege);
  script.audioAlarm =
      AddSound(stage, sounds::Alarm(), {.Volume = 0.5f, .Loop = true, .PlayOnEnable = true, .Range = 600});
  const Path way = LaneThrough({kit.Start.Position, Where(Place::BankStreet)});
  // The first star hangs halfway along the lane that leads from the start to the bank's street, so
  // the drive there passes it.
  kit.Stars(1.6f, way.PointAt(way.Length() * 0.5f) + Vec3::Up * 1.2f, court.Local(-12, 1.2f, -8));
  kit.IntroShot(court.Moved(0, 2), {15, 1.5f, -13});
}

void BuildGetaway(MissionKit& kit) {
  auto& script = kit.Script<FollowGangster>();
  const Anchor door = At(Place::BankBackDoor), hideout = At(Place::Hideout);
  // The lane covers the drive; the added piece then leads straight into the yard, from 22 to 5
  // before its centre.
  const Path way = LaneThrough({kit.Start.Position, hideout.Position})
                       .Then(Path({hideout.Local(0, 0, -22), hideout.Local(0, 0, -5)}));
  // Distance along the way at which the car starts. The robber's walk ends beside that point and
  // the intro's parked car stands on it, so all three must use this value.
  constexpr float CarAhead = 48;
  driving::AiDriver& car = kit.AiCar(GangCar(), way, CarAhead, 72);
  script.AllIA = {car};
  script.TargetDestinationPos = AddPointer(car.Object(), 2.4f, 1.2f, palette::Red);
  // The first list is the walk from the door to the car, ending 1.5 to the side of the lane. The
  // second is the walk at the hideout.
  script.myPassanger1 =
      kit.Walker(GangsterLook(1), {door.Local(0, 0, 1.5f), door.Local(2, 0, 16), way.PointAt(CarAhead, 1.5f)},
                 {hideout.Local(-2, 0, -8), hideout.Local(-3, 0, 6)});

  // The real car only comes into play after the intro.
  const Anchor parked = Along(way, CarAhead);
  // This node sits at the world's origin so that the parked car, its child, can be given world
  // coordinates.
  script.DecorIntro = kit.Point("Back door", Vec3{});
  AddThing(*script.DecorIntro, CarModel(GangCar()).Whole, parked.Position, parked.Heading, false);
  AddSet(kit.Point("Back yard", door), sets::BankBackDoor);

  Node& yard = kit.Point("Hideout", hideout);
  AddSet(yard, sets::ChopShop);
  AddBystander(yard, GangsterLook(2), {-3, 0, 8}, 180, "Talk");
  kit.EndZone(yard, {130, 20, 130});
  kit.Stars(1.6f, way.PointAt(330) + Vec3::Up * 1.2f, way.PointAt(way.Length() - 260, -2) + Vec3::Up * 1.2f);
  kit.IntroShot(door.Moved(0, 4), {-2.5f, -0.5f, 8});
  // The camera follows the robber, so this has to come after kit.Walker has filled in
  // myPassanger1.
  script.CameraLookIntro = script.myPassanger1.Walker->Object();
}

void BuildAerialPhotos(MissionKit& kit) {
  auto& script = kit.Script<TutorialHeliPhoto>();
  const Anchor hideout = At(Place::Hideout);
  // An anchor at the start that faces the hideout. In its Local coordinates, z is the distance
  // flown towards the hideout, x the sideways offset and y the height.
  const Anchor out{kit.Start.Position, HeadingOf(hideout.Position - kit.Start.Position)};
  kit.Gates({out.Local(0, 75, 110), out.Local(-25, 105, 330), out.Local(20, 105, 600), out.Local(30, 90, 880)},
            GateStyle::Ring, 22);

  Node& yard = kit.Point("Hideout", hideout);
  script.MySoldiers = AddStronghold(yard, 4);
  AddSet(yard, sets::ChopShop);
  script.myPhotoSystem = AddPhotoRig(kit.Root);
  // The soldiers must already be in the yard here, so AddStronghold comes first. Each is told not
  // to attack and is added to the targets to be photographed.
  for (const auto& soldier : yard.GetAllInChildren<SoldierMain>()) {
    soldier->DontAttack = true;
    script.myPhotoSystem->AllTargets.push_back({soldier->Object()});
  }
  script.NbTotalPhoto = 4;
  for (const Vec3 place : {hideout.Local(25, 42, -45), hideout.Local(-48, 42, 10)}) {
    script.AllPhotoSpot.push_back(AddPhotoSpot(kit.Point("Photo spot", place), yard, 2));
  }
  const Anchor pad = At(Place::Farm);
  script.DestinationLandCopter = kit.Helipad(pad);
  // The arrow points at the second photo spot, so its end must match the last entry of the list
  // above.
  script.ArrowNextSpot = kit.Arrow(hideout.Local(-12, 36, -18), hideout.Local(-48, 42, 10), 6);
  // Starts 110 from the hideout on the way to the farm, raised by 40, and points at the landing
  // pad.
  script.ArrowLandCopter = kit.Arrow(MoveTowards(hideout.Position, pad.Position, 110) + Vec3::Up * 40, pad.Position, 9);
  // The star hangs midway between the second and third gates, (330 + 600) / 2 = 465, at their
  // height of 105.
  kit.Stars(7, out.Local(0, 105, 465));
  kit.IntroShot(hideout.Moved(0, 4), {22, 9, -20});
}

void BuildHideoutRaid(MissionKit& kit) {
  auto& script = kit.Script<ShootHideout>();
  const Anchor hideout = At(Place::Hideout);
  // The goal lies at z = -24, just outside the fences that ChopShop puts at about -22.
  script.Beacon = kit.Goal("Approach", hideout.Grounded(0, -24), 5);
  Node& yard = kit.Point("Hideout", hideout);
  script.MySoldiers = AddStronghold(yard, 5);
  ForLearners(*script.MySoldiers);
  // The same set as in the two missions before, so its kept scenery is reused if one of them has
  // already been built.
  AddSet(yard, sets::ChopShop);
  kit.Stars(1.4f, hideout.Local(-14, 1.2f, -9));
  kit.IntroShot(hideout.Moved(0, 4), {13, 1.5f, -12});
}

}  // namespace

// Build only stores the function, so no stage is made here, but the starting points are worked out
// on each call. Designated initialisers must follow the order in which the fields are declared,
// and fields left out, such as CanGoOut in two missions, keep their defaults.
Chapter BankChapter() {
  return {
      {.Id = 11,
       .Name = "银行劫案 Bank Raid",
       .Desc = "阻止银行劫匪\nStop the robbers at the bank",
       .Panel = Hud::Timeleft,
       .By = Ride::Car,
       // Down the street from the door to the bank, so that the arrow points the way.
       .Start = At(Place::HeadquartersKerb),
       .Build = BuildBankRaid,
       .CanGoOut = true},
      {.Id = 12,
       .Name = "跟踪逃犯 The Getaway",
       .Desc = "跟踪逃跑的劫匪\nTail the robber who got away",
       .Panel = Hud::CarFollow,
       .By = Ride::Car,
       .Start = Roadside(At(Place::BankBackDoor).Local(-32, 0, 33), At(Place::BankBackDoor).Local(40, 0, 33)),
       .Build = BuildGetaway},
      {.Id = 13,
       .Name = "航拍取证 Aerial Photos",
       .Desc = "从空中拍下每个敌人\nPhotograph the gang from the air",
       .Panel = Hud::Stars,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::CityHelipads, 1),
       .Build = BuildAerialPhotos},
      {.Id = 14,
       .Name = "突袭窝点 The Hideout",
       .Desc = "逮捕藏身处的敌人\nRaid the gang's hideout",
       .Panel = Hud::Stars,
       .By = Ride::Car,
       .Start = Roadside({1620, 0, -700}, Where(Place::Hideout)),
       .Build = BuildHideoutRaid,
       .CanGoOut = true},
  };
}

}  // namespace content
