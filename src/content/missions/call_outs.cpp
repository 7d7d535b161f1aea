/*
 * Sets up the police call-outs of a scene: the widgets, the scripts that run them, and one record
 * for each design in a table. The three scripts sit on the manager's own object and are handed the
 * same widgets. Each record then gets its texts, rewards, spawn points and, except for the car
 * chase, a recipe that builds the set piece, and joins the manager's list for its type. The
 * recipes place everything relative to the root they are given, so one design serves all its
 * places.
 */
#include "game/missions/call_outs.h"

#include "content/combat/squads.h"
#include "content/kit/screen_kit.h"
#include "content/kit/synth.h"
#include "content/missions/mission_kit.h"
#include "content/missions/sets/sets.h"
#include "game/core/police/police_mission_manager.h"

namespace content {
namespace {

using Kind = Config::PoliceMissionType;
using Gang = Config::PoliceMissionStopGangster;

/// The widgets that the three scripts share, since only one of them runs at a time.
struct CallOutHud {
  // Filled once by BuildHud and then copied into each script. The struct itself is gone when
  // AddScripts returns; the widgets stay in the scene.
  Ref<Label> Objective, SecondObjective, Clock, Distance;
  Ref<Node> Radar;
  Ref<ArrestBeacon> EdgeArrow;
  Ref<Picture> Gauge, GaugeIcon;

  // Any script added here must have the five fields set below. `DistanceTxt` is asked for only in
  // scripts derived from `DriveCallOut`; the `if constexpr` lets the others compile without it.
  template <class Script>
  Script& AddScript(PoliceMissionManager& police) const {
    Script& script = police.Object().Add<Script>();
    script.ArrestObjectif = Objective;
    script.ArrestSecondObjectif = SecondObjective;
    script.ArrestTimeleft = Clock;
    script.ArrestRadar = Radar;
    script.myArrestBeacon = EdgeArrow;
    if constexpr (std::is_base_of_v<DriveCallOut, Script>) script.DistanceTxt = Distance;
    return script;
  }
};

// The manager's four UI nodes used here, for radar, distance, arrest gauge and beacon, are
// dereferenced at once and so must be set beforehand.
CallOutHud BuildHud(PoliceMissionManager& police) {
  constexpr float Width = 320;
  CallOutHud hud;
  Node& panel =
      AddPanel(*police.RadarUI, "Objectives", At(Align::TopRight, {-16, -16}, {Width, 116}), theme::Glass).Object();
  // The dial takes up 10 to 98 from the left, so the labels start at 108, and their width of 204
  // ends them 8 short of the panel's edge.
  hud.Objective = AddLabel(panel, "Objective", At(Align::TopLeft, {108, -8}, {204, 32}), "",
                           {.Size = 23, .Alignment = Align::Left, .Tint = theme::Gold, .Bold = true});
  hud.SecondObjective =
      AddLabel(panel, "Detail", At(Align::TopLeft, {108, -40}, {204, 26}), "", {.Size = 17, .Alignment = Align::Left});
  hud.Clock = AddLabel(panel, "Clock", At(Align::TopLeft, {108, -66}, {204, 44}), "",
                       {.Size = 36, .Alignment = Align::Left, .Bold = true});
  Node& dial = AddPicture(panel, "Dial", At(Align::Left, {10, 0}, {88, 88}), Sprite::Disc(), theme::Raised).Object();
  hud.Radar = AddIcon(dial, "send", Centred({58, 58}), theme::Gold).Object();

  // The panel above ends at 16 + 116 = 132, so 140 leaves a gap of 8. The distance and the arrest
  // gauge both use this slot and would cover each other if their parents were shown together.
  const Slot below = At(Align::TopRight, {-16, -140}, {Width, 44});
  hud.Distance = AddLabel(AddPanel(*police.GoAProgressUI, "Distance", below, theme::Glass).Object(), "Text", Inset(4),
                          "", {.Size = 21, .Tint = theme::Gold});
  Node& gauge = AddPanel(*police.ArrestProgressUI, "Gauge", below, theme::Glass).Object();
  hud.GaugeIcon = AddIcon(gauge, "flash_on", At(Align::Left, {10, 0}, {32, 32}));
  hud.Gauge = AddBar(gauge, "Bar", Inset(52, 13, 14, 13), theme::Bad);

  hud.EdgeArrow =
      AddIcon(*police.BeaconSideUI, "chevron_left", Centred({110, 110}), theme::Gold).Object().Add<ArrestBeacon>();
  // Left, nothing, right: the middle entry is an empty sprite, and the order has to be kept.
  hud.EdgeArrow->alertSpriteStatus = {Sprite::Icon("chevron_left"), {}, Sprite::Icon("chevron_right")};
  return hud;
}

void AddScripts(PoliceMissionManager& police) {
  const CallOutHud hud = BuildHud(police);
  police.myGoAMission = hud.AddScript<GoaMain>(police);
  police.myStopGangsterMission = hud.AddScript<StopGangster>(police);
  auto& arrest = hud.AddScript<ArrestationMain>(police);
  // A fleeing car that turns off can take a minute to find again, and a driver who is caught on a kerb or a wreck on
  // the way has to back out and go round it, so the chase gets a minute more than the usual clock.
  arrest.Timeleft = 150;
  // The stolen car flees no faster than a driver who keeps some margin can follow it and stay in contact.
  arrest.MaxSpeed = 20;
  // The gauge, its two icons and the looping sound go to the arrest script alone, so they are set
  // here and not in AddScript.
  arrest.ArrestProgress = hud.Gauge;
  arrest.JaugeArrestProgress = hud.GaugeIcon;
  arrest.JaugeArrestCollide = Sprite::Icon("flash_on");
  arrest.JaugeArrestFollow = Sprite::Icon("visibility");
  arrest.audioDetection =
      AddSound(police.Object().AddChild("Arrest sound"), sounds::Counting(), {.Volume = 0.6f, .Loop = true});
  police.myArrestMission = arrest;
}

// Gives a set piece its two marker nodes: a camera position relative to the root, and a target at
// the root itself that carries the beacon. The beacon is returned for scripts that need it; the
// drive call-outs ignore it.
Node& AddTarget(Node& root, Vec3 camera) {
  root.AddChild("TargetCam", camera);
  return AddBeacon(root.AddChild("TargetPos"), 7);
}

void BuildAccident(Node& root) {
  AddTarget(root, {-14, 4, -12});
  AddParkedCar(root, EverydayCar(3), {1.5f, 0, 0}, 25);
  AddParkedCar(root, EverydayCar(6), {2, 0, 4.6f}, 160);
  // The cars stand at z 0 and 4.6, so a fire at 2.2 burns between their near ends.
  AddBlaze(root, {2, 0.8f, 2.2f}, 1.2f);
  AddBystander(root, CivilianLook(2), {3, 0, -4}, 270, "phonelong");
  AddBystander(root, CivilianLook(5), {1, 0, -5}, 220, "Wave");
}

void BuildBackup(Node& root) {
  AddTarget(root, {-13, 4, -14});
  AddParkedCar(root, PatrolCar(), {1.5f, 0, -3}, 0);
  AddParkedCar(root, GangCar(CarStyle::Van), {1.5f, 0, 5}, 0);
  // Halfway between the patrol car at z -3 and the van at z 5.
  AddBystander(root, OfficerLook(3), {0.2f, 0, 1}, 220, "Wave");
  for (const float z : {-9.f, -7.5f}) AddProp(root, Prop::Cone, {0.5f, 0, z}, 0, false);
}

void BuildWitness(Node& root) {
  AddTarget(root, {-10, 3, 9});
  AddBystander(root, CivilianLook(7), {1.5f, 0, 0}, 270, "Wave");
  AddProp(root, Prop::Suitcase, {1.7f, 0, 1}, 70, false);
}

// One builder for all three gangs, which differ in the number of soldiers, the captives, the set
// and the alarm. The soldiers must be in place before ForLearners and AddCaptives, since both are
// handed them.
void BuildGang(Node& root, Gang gang) {
  auto& scene = root.Add<StopGangsterPrefab>();
  scene.Beacon = AddTarget(root, {12, 3, -11});
  scene.MySoldiers = AddStronghold(root, gang == Gang::TrafficGangster ? 4 : 3);
  ForLearners(*scene.MySoldiers);
  AddParkedCar(root, GangCar(CarStyle::Van), {6, 0, 14}, 75);
  if (gang == Gang::HostageGangster) scene.MyHostages = AddCaptives(root, *scene.MySoldiers, 2);
  AddSet(root, gang == Gang::BankGangster      ? sets::Robbery
               : gang == Gang::HostageGangster ? sets::Standoff
                                               : sets::Deal);
  // The other gangs leave here, so their `audioAlarm` stays unset.
  if (gang != Gang::BankGangster) return;
  scene.audioAlarm =
      AddSound(root, sounds::Alarm(), {.Volume = 0.5f, .Loop = true, .PlayOnEnable = true, .Range = 220});
}

// One row of the table, filled by position, so the order of the fields matters. The last three
// have defaults because the car chase has no gang, no places and nothing to build. A GoA row must
// name its `Build`; a gang row leaves it null, as its subtype picks the set instead.
struct CallOutDesign {
  Kind Type;
  const char *Title, *Message, *Objective, *Detail;
  int Cash, Rank;
  Gang Subtype = Gang::None;
  std::vector<Place> Places{};
  void (*Build)(Node&) = nullptr;
};

// The order of the rows decides the ids of the records, so a row put in the middle shifts the ids
// of those after it. Titles and messages carry both languages in one string, while the objective
// is Chinese with the English line beside it as the detail.
std::vector<CallOutDesign> Designs() {
  using enum Place;
  return {
      {Kind::Arrest, "被盗车辆 Stolen car", "一辆被盗汽车就在附近，拦下它！\nA stolen car is near you. Stop it!",
       "撞翻汽车", "Stop the stolen car", 600, 150},
      {Kind::GoA,
       "交通事故 Accident",
       "两辆车相撞，请尽快赶到现场。\nTwo cars have crashed. Get there fast.",
       "赶到现场",
       "Reach the accident",
       400,
       100,
       Gang::None,
       {MotorwayEast, MotorwaySouth, MotorwayNorth, RiverBridge, StraightEnd},
       BuildAccident},
      {Kind::GoA,
       "请求支援 Backup",
       "一名警员拦下了可疑货车，需要支援。\nAn officer needs backup with a van.",
       "支援警员",
       "Reach the officer",
       450,
       100,
       Gang::None,
       {PetrolStation, AirportTerminal, PortPoliceDoor, Farm, NuclearPlant},
       BuildBackup},
      {Kind::GoA,
       "证人 Witness",
       "一名重要证人正在等待保护。\nA key witness is waiting for you.",
       "找到证人",
       "Reach the witness",
       500,
       100,
       Gang::None,
       {CityStation, CityHouse, TownPoliceDoor, Marina, Lighthouse},
       BuildWitness},
      {Kind::StopGangster,
       "持械抢劫 Robbery",
       "警报响了，劫匪还在现场！\nAlarm! The robbers are still there.",
       "赶到现场",
       "Reach the robbery",
       700,
       200,
       Gang::BankGangster,
       {BankFront, Church, Quay, NuclearPlant}},
      {Kind::StopGangster,
       "劫持人质 Hostages",
       "歹徒劫持了人质，小心射击！\nGunmen hold hostages. Aim with care!",
       "解救人质",
       "Reach the hostages",
       900,
       250,
       Gang::HostageGangster,
       {MallPlaza, CitySquare, Farm, ContainerYard}},
      {Kind::StopGangster,
       "走私交易 Smugglers",
       "一笔非法交易正在进行，阻止他们！\nA deal is going down. Break it up!",
       "阻止交易",
       "Reach the deal",
       800,
       220,
       Gang::TrafficGangster,
       {CityPark, CityLawn, Scrapyard, EastFarm, Hideout}},
  };
}

}  // namespace

void BuildCallOuts(Node& scene) {
  // The scene must already hold the manager, with its UI nodes set.
  PoliceMissionManager& police = *scene.GetInChildren<PoliceMissionManager>();
  AddScripts(police);
  Node& records = scene.AddChild("Call-outs");
  for (const CallOutDesign& design : Designs()) {
    auto& record = records.AddChild(design.Title).Add<OnePoliceMission>();
    // The new record is already counted, so ids run from 1 to 7 for the seven designs. Spawn
    // points hang under their own record and do not disturb the count.
    record.Id = records.ChildCount();
    record.Type = design.Type;
    record.SousType = design.Subtype;
    record.Titre911 = design.Title;
    record.Message911 = design.Message;
    record.DefaultObjectif = design.Objective;
    record.SecondObjectif = design.Detail;
    record.CashPrice = design.Cash;
    record.RankPrice = design.Rank;
    for (const Place place : design.Places) {
      // Drive call-outs are moved to the kerb of the road near the place, where a car can reach
      // them and the parked cars fit. Gangs use the place as it is. The car chase has no places,
      // so its `AllSpawn` stays empty.
      const Anchor at = design.Type == Kind::GoA ? Roads().Kerb(Where(place)) : At(place);
      record.AllSpawn.push_back(record.Object().AddChild(NameOf(place), at.Position, at.Rotation()));
    }
    if (design.Type == Kind::GoA) record.MissionPrefab = {"Call-out", design.Build};
    // The subtype is captured by value because the recipe outlives the table, which is gone after
    // the loop; a reference to `design` would dangle. This runs after the GoA line, so a subtype
    // on a GoA row would replace its own `Build`.
    if (design.Subtype != Gang::None)
      record.MissionPrefab = {"Call-out", [gang = design.Subtype](Node& root) { BuildGang(root, gang); }};
    (design.Type == Kind::Arrest ? police.AllArrest
     : design.Type == Kind::GoA  ? police.AllGoA
                                 : police.AllGangster)
        .push_back(record);
  }
}

}  // namespace content
