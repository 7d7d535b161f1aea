/*
 * Sets up three missions around a tower and a mall: shooting from the roof, jumping off it after
 * two runaways, and ramming two getaway cars. The builders create a script, place the scene around
 * shared places such as the tower's edge and the plaza, and pass the script what it must track. In
 * the sniper mission control returns to the script through two trigger volumes, one at the helipad
 * and one at the shooting position. MallChapter gives the missions their titles, vehicles and
 * starts.
 */
#include "content/combat/squads.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/missions/sets/sets.h"
#include "game/missions/driving/ramming.h"
#include "game/missions/on_foot/base_jumps.h"
#include "game/missions/on_foot/sniper.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

void BuildSniper(MissionKit& kit) {
  auto& script = kit.Script<BuildingSniper>();
  const Anchor roof = At(Place::TowerHelipad), plaza = At(Place::MallPlaza),
               post = At(Place::TowerEdge).Moved(0, -1.1f);
  script.DrivePos = kit.Goal("Helipad", roof, 9, palette::Lime);
  // The volume lies on the helipad's goal, and its event runs the script's landing step. The nest
  // below does the same for reaching the shooting position, so each stage has a trigger of its
  // own.
  MissionKit::Volume(*script.DrivePos, {30, 8, 30})
      .Add<EndMission>()
      .SetEvent.Subscribe(script, &BuildingSniper::EventCopterLandMission);
  script.myHelipadWarn = AddPadBlinker(kit.Point("Pad", roof), 7);

  script.SnipePos = kit.Goal("Position", post, 1.4f);
  script.SnipeArrow = kit.Arrow(post.Local(0, 0.1f, -4.5f), post.Position, 1.2f);
  // Reuses the shooting position as the spawn place, so SnipePos has to be set first.
  script.WinSpawnCharacter = script.SnipePos;
  Node& nest = kit.Point("Sniper's nest", post);
  MissionKit::Volume(nest, {5, 3, 2.4f})
      .Add<BuildingSniperTrigger>()
      .SetEvent.Subscribe(script, &BuildingSniper::EventSniperPosMission);
  // The bags stand at 3 to either side, just outside the trigger, which is 5 wide and so reaches
  // 2.5 each way.
  for (const float side : {-3.f, 3.f}) AddProp(nest, Prop::Sandbags, {side, 0, 0}, 90);

  Node& stage = kit.Point("Hostage scene", plaza);
  script.MySoldiers = AddStronghold(stage, 5);
  script.MySoldiers->HealthRange = {60, 100};
  // The captives are given the squad, so the stronghold has to exist before them.
  script.MyHostages = AddCaptives(stage, *script.MySoldiers, 3);
  AddSet(stage, sets::MallSiege);
  script.GangsterPos = kit.Point("Gangsters", plaza);
  AddHighlight(*script.GangsterPos, 34, palette::Red);
  kit.Stars(3, roof.Local(45, 8, -18), roof.Local(-12, 2.4f, 12));
  kit.IntroShot(plaza.Moved(0, 1), {16, 2, -14});
}

void BuildRoofJump(MissionKit& kit) {
  auto& script = kit.Script<BasejumpBuilding>();
  const Anchor edge = At(Place::TowerEdge), plaza = At(Place::MallPlaza), lawn = At(Place::CityLawn);
  script.StartPos = kit.Point("Start", edge.Moved(0, -7));
  kit.Arrow(edge.Local(0, 0.1f, -2), edge.Local(0, 0, 9), 1.2f);
  // The gates lead 140 straight out from the edge, then 110 across, then to the lawn where the
  // helipad is. The stars below sit at shares of this path, so they move with it.
  const Path glide =
      kit.GlideGates({edge.Position, edge.Local(0, 0, 140), edge.Local(110, 0, 140), lawn.Position}, 55, 3);
  kit.Stars(3.5f, glide.PointAt(glide.Length() * 0.36f), glide.PointAt(glide.Length() * 0.82f));
  script.DestinationPos = kit.Helipad(lawn);

  const Path way = LaneThrough({plaza.Local(-20, 0, -34), plaza.Local(400, 0, -34), Where(Place::MotorwayEast)});
  for (int i = 0; i < 2; ++i) {
    // The first car stands at 34 and the second at 22. Each runaway's walk ends at the same
    // distance as his own car, 1.5 to the side of the lane, so this one value keeps the pair
    // together.
    const float parkedAt = 34 - i * 12.f;
    driving::AiDriver& car = kit.AiCar(GangCar(i == 0 ? CarStyle::Muscle : CarStyle::Suv), way, parkedAt, 45);
    AddPointer(car.Object(), 2.6f, 1.2f, palette::Red);
    script.AllIA.push_back(car);
    // The pass number also separates the two men: they get looks 3 and 4 and start at x 0 and -2
    // on the plaza. Cars and runners are pushed once per pass, so equal indices in the two lists
    // belong together.
    script.Runners.push_back(
        kit.Walker(GangsterLook(i + 3), {plaza.Local(i * -2.f, 0, -14), way.PointAt(parkedAt, -1.5f)}));
  }
  script.DecorIntro = kit.Point("Plaza", plaza);
  AddBystander(*script.DecorIntro, CivilianLook(4), {-5, 0, -11}, 160, "Wave");
  AddProp(*script.DecorIntro, Prop::Loot, {2, 0, -11}, 0, false);
  kit.IntroShot(plaza.Moved(-1, -16), {6, -0.5f, -6});
}

void BuildCarChase(MissionKit& kit) {
  auto& script = kit.Script<ArrestCar>();
  const Path way = LaneThrough({kit.Start.Position, Where(Place::MotorwaySouth), Where(Place::StraightEnd)});
  script.Timeleft = 180;
  script.AllIA = {AddFugitive(kit, script, GangCar(), way, 110, 80),
                  AddFugitive(kit, script, GangCar(CarStyle::Suv), way, 45, 72)};
  kit.Stars(1.8f, way.PointAt(420) + Vec3::Up * 1.2f);
  // The 45 matches the one passed for the second fugitive above; change both together to keep the
  // camera by that car.
  kit.IntroShot(Along(way, 45), {-5, 0.5f, 9});
}

}  // namespace

// The jump starts at an offset from the tower's edge, the same anchor that its builder uses for
// the glide path. Moving the edge therefore moves both.
Chapter MallChapter() {
  return {
      {.Id = 31,
       .Name = "狙击手 The Sniper",
       .Desc = "从楼顶解救商场人质\nFree the hostages from a roof",
       .Panel = Hud::Stars,
       .By = Ride::Helicopter,
       .Start = At(SpotRow::CityHelipads, 2),
       .Build = BuildSniper,
       .CanGoOut = true},
      {.Id = 32,
       .Name = "高楼跳伞 Roof Jump",
       .Desc = "跳伞追赶逃犯\nJump after the runaways",
       .Panel = Hud::Stars,
       .By = Ride::Jump,
       .Start = At(Place::TowerEdge).Moved(12, -8),
       .Build = BuildRoofJump},
      {.Id = 33,
       .Name = "飞车追捕 Car Chase",
       .Desc = "撞停两辆逃跑的车\nRam both getaway cars",
       .Panel = Hud::Gangster,
       .By = Ride::Car,
       .Start = Roadside(At(Place::CityLawn).Local(20, 0, -55), Where(Place::MotorwaySouth)),
       .Build = BuildCarChase,
       .HideTraffic = true},
  };
}

}  // namespace content
