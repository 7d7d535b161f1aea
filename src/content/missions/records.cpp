/*
 * Turns the tables of mission designs into records in the world. BuildMissions goes through the
 * story's chapters and then the side jobs; AddRecord gives each design a MissionOne, a starting
 * spot, a marker and a template that builds the stage later through a MissionKit. Story records
 * are linked in a chain, so the order of chapters and rows decides what unlocks what.
 */
#include "content/missions/mission_kit.h"
#include "content/scenes/world_parts.h"
#include "content/screens/shared_parts.h"
#include "content/vehicles/spots.h"
#include "engine/physics/collider.h"
#include "game/core/airplane_maps.h"
#include "game/core/mission_one.h"
#include "game/player/officer/interactive_object.h"
#include "game/world/distance_culling.h"

namespace content {
namespace {

using Aircraft = Config::AircraftEnum;

/// The place to step into, a few metres ahead of a mission's spot on foot.
template <class Interaction>
void AddFootStart(MissionOne& record) {
  Node& point = record.Object().AddChild("Start");
  point.Tag = Tag::Interractiv;
  // Raised by half its height, so the box stands on the ground. The officer waits at x = 2.6,
  // outside its edge at 2.
  point.Add<BoxCollider>(Vec3{4, 3, 4}, Vec3{0, 1.5f, 0}).SetTrigger();
  point.Add<Interaction>().thisMission = record;
  AddHighlight(point, 4, palette::Sky);
  AddBystander(point, OfficerLook(record.Id), {2.6f, 0, 1.5f}, 240, "waiting");
}

void AddSpot(MissionOne& record, const MissionDesign& design) {
  Node& node = record.Object();
  // One list serves both ways: barred from ordinary airplane missions and recommended for the
  // airliner ones.
  const std::vector<Aircraft> airliners{Aircraft::B777, Aircraft::B747, Aircraft::A380};
  switch (design.By) {
    case Ride::Car: AddCarSpot(node, design.Start); return;
    case Ride::Helicopter: AddHelicopterSpot(node, design.Start); return;
    case Ride::Airplane: AddAirplaneSpot(node, design.Start).BlackListAircraft = airliners; return;
    case Ride::Airliner: AddAirplaneSpot(node, design.Start).RecommendedAircraft = airliners; return;
    case Ride::Seaplane: AddSeaplaneSpot(node, design.Start).RecommendedAircraft = {Aircraft::CanadairWater}; return;
    case Ride::Boat: AddBoatSpot(node, design.Start); return;
    case Ride::Jump: AddFootSpot(node, design.Start); return AddFootStart<InteractionBasejump>(record);
    case Ride::Foot: AddFootSpot(node, design.Start); return AddFootStart<InteractionCharacter>(record);
  }
}

MissionOne& AddRecord(Node& scene, AirplaneMaps& maps, const MissionDesign& design) {
  MissionOne& record = maps.MissionContainer->AddChild(Format("Mission {}", design.Id)).Add<MissionOne>();
  record.Id = design.Id;
  record.Name = design.Name;
  record.Desc = design.Desc;
  record.Type = design.Panel;
  record.MaxSpeed = design.MaxSpeed;
  record.CanGoOutVehicle = design.CanGoOut;
  record.HideTraffic = design.HideTraffic;
  // Grass stays only for missions that start in a car or on foot; a jump counts with the aircraft
  // and boats.
  record.HideGrass = design.By != Ride::Car && design.By != Ride::Foot;
  // Captures the design by value, because the chapter's vector is a temporary that is gone when
  // the template runs.
  record.MissionPrefab = {record.Object().Name + " stage", [design](Node& root) {
                            root.Add<DistanceObjectMission>();
                            MissionKit kit(root, design.Start);
                            design.Build(kit);
                          }};
  // Needs the Id set above, which picks the look of the officer at a start on foot.
  AddSpot(record, design);
  AddMissionMarker(scene, record);
  return record;
}

/// Models what most stages and call-outs share while the world loads, rather than in the frame that sets one up.
void ModelTheGang(Node& scene) {
  // Inactive, so that the squad does not come to life. Eight soldiers and three hostages use every
  // post and place.
  Node& rehearsal = scene.AddChild("Rehearsal").SetActive(false);
  AddCaptives(rehearsal, AddStronghold(rehearsal, 8), 3);
  for (const CarStyle style : {CarStyle::Muscle, CarStyle::Van, CarStyle::Suv}) CarModel(GangCar(style));
  // The nodes go at once, but the cached prop meshes remain for the real stages.
  rehearsal.DestroyNow();
}

}  // namespace

void BuildMissions(Node& scene, AirplaneMaps& maps) {
  // The story pays more as it goes on; each of its missions opens the next.
  Ref<MissionOne> previous;
  int position = 0;
  for (const auto chapter : {BankChapter, UraniumChapter, MallChapter, HarbourChapter, KidnapChapter, BossChapter}) {
    for (const MissionDesign& design : chapter()) {
      MissionOne& record = AddRecord(scene, maps, design);
      // Hands over the record before this one and stores this one for the next round; the first
      // mission gets an empty reference and so depends on nothing.
      record.DependantMission = std::exchange(previous, record);
      record.CashPrice = 1000 + 150 * position;
      // The increment belongs in this last use, so both prices see the same position: the fourth
      // mission, at position 3, pays 1450 and 375.
      record.RankPrice = 300 + 25 * position++;
    }
  }
  for (const auto jobs : {DrivingJobs, HelicopterJobs, FlyingJobs, DaringJobs}) {
    for (const MissionDesign& design : jobs()) {
      MissionOne& record = AddRecord(scene, maps, design);
      // The tens of the Id weigh 100 each and its last digit 50: an Id of 23 pays 350.
      record.CashPrice = 100 * (design.Id / 10) + 50 * (design.Id % 10);
      record.RankPrice = 200;
    }
  }
  BuildCallOuts(scene);
  ModelTheGang(scene);
}

}  // namespace content
