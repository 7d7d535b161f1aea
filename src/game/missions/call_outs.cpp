/*
 * Runs the police call-outs: a timed drive to a place, the same drive followed by a fight, and the
 * chase of a car from the traffic. PreStartMission stores the mission; StartMission then resets
 * the state and enables the component through Begin. From then on OnFrame measures the target,
 * runs the clock and looks for a result. A win is reported late through CallAfter, while a flag
 * holds OnFrame back. EndMission cancels whatever is still waiting and disables the component
 * again.
 */
#include "game/missions/call_outs.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/combat/hostage.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/police/police_mission_manager.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/traffic/traffic_car.h"
#include "game/world/manage_quality.h"
#include "packages/traffic/spawner.h"

namespace game {

using namespace script;

namespace {

using ArrestStatus = Config::ArrestStatusType;
using Gang = Config::PoliceMissionStopGangster;

constexpr float DrivingPace = 1650;  // metres a minute that the clock allows for
constexpr float HurryTime = 15;      // seconds left from which the clock blinks

PoliceMissionManager& Police() { return *Config::MyMissionPolice; }
void Instruct(const std::string& text) { Police().SetInstruction(text, 10, 0.3f); }

}  // namespace

void ArrestBeacon::InitSetTarget(Ref<Node> target) {
  Object().SetActive(true);
  Target = target;
  alertStatus = -1;
}

void ArrestBeacon::OnFrame() {
  if (!Target) return;
  Picture& alertImage = *Object().Get<Picture>();
  const Vec2 screen = Screen::Size();
  const Vec3 point = Cam().thisCam->WorldToScreenPoint(Target->Position());
  const bool inFront = point.z > 0;
  if (inFront && point.x > 0 && point.x < screen.x) {
    // Remembers where the target was seen, so that the arrow starts at that height when the target
    // leaves the view. Only the picture is switched off, as the component must go on running to
    // notice that.
    currentUiPos = point;
    alertStatus = 1;
    alertImage.SetEnabled(false);
    return;
  }
  // Behind the camera the projection is mirrored, so the sides swap: on a screen 1000 wide, x =
  // -50 in front gives 0 (left), but x = 200 behind gives 2 (right).
  alertStatus = (point.x < screen.x / 2) == inFront ? 0 : 2;
  alertImage.Image = alertSpriteStatus[alertStatus];
  alertImage.SetEnabled(true);
  currentUiPos = {alertStatus == 0 ? sizeUI2 : screen.x - sizeUI2,
                  Lerp(currentUiPos.y, screen.y / 2, 3 * Clock::Delta()), 0};
  Object().SetPosition(currentUiPos);
}

// Needs CurrentMission, whose texts it shows. Enabling comes last, so that OnFrame never sees the
// flags and time of the previous call-out.
void CallOut::Begin(float seconds) {
  isFinnished = isMissionStart = false;
  mytime = seconds;
  ArrestObjectif->Text = CurrentMission->DefaultObjectif;
  ArrestSecondObjectif->Text = CurrentMission->SecondObjectif;
  RefreshArrestTimeleft(mytime, true);
  SetEnabled(true);
}

// Delayed results and the opening shot are cancelled, or they could still report on a call-out
// that is over. A script that isn't running leaves the siren alone.
void CallOut::EndMission() {
  CancelAllCalls();
  StopAllRoutines();
  if (IsEnabled()) SetSiren(false);
  SetEnabled(false);
}

void CallOut::MissionOK() {
  Controls().HideTuto();
  Police().MissionOK();
}

void CallOut::Fail(const char* reason) {
  isFinnished = true;
  Controls().HideTuto();
  Officer().StopCharacter();
  Maps().LostExplication = reason;
  Police().MissionFailed();
}

// Time is up when less than one second is left: at 0.9 the clock is set to 0, shown, and the
// call-out fails.
bool CallOut::RunTimer() {
  mytime -= Clock::Delta();
  const bool spent = mytime < 1;
  if (spent) mytime = 0;
  RefreshArrestTimeleft(mytime, false);
  if (spent) Fail("你太慢了...");
  return !spent;
}

void CallOut::RefreshArrestTimeleft(float seconds, bool forceWhite) {
  ArrestTimeleft->Text = Utils::FormatSeconds(seconds);
  // The colour flips with the parity of the rounded product, about every two thirds of a second:
  // 12 s gives 18, even and red; 11.4 s gives 17, odd and white.
  const bool red = !forceWhite && seconds <= HurryTime && RoundToInt(seconds * 1.5f) % 2 == 0;
  ArrestTimeleft->Tint = red ? Color::Red : Color::White;
}

// Comes first in a frame, because the distance label, the arrival test and the chase read
// myParam2Point as it is left here.
void CallOut::Track(Vec3 target) {
  myParam2Point.calculParam(CameraPosition(), target, Cam().Object().Angles().y);
  ArrestRadar->SetLocalAngles(
      {0, 0, LerpAngle(ArrestRadar->LocalAngles().z, 90 - myParam2Point.angleXZ, 3 * Clock::Delta())});
}

Routine CallOut::GoMission(Vec3 from, Ref<Node> lookAt, bool withSiren, float pause) {
  // Read before the prompt is hidden, so that it comes back after the shot only if it was up
  // before.
  const bool offeredVehicle = Dialogs().GetInCar->IsActiveSelf();
  Hide(Dialogs().GetInCar);
  ShowControls(false);
  Cam().DecrocheAndGo(from, lookAt, true);
  Maps().audioCameraSlow->Play();
  co_await UntilShotEnds();
  ShowControls(true);
  Show(Dialogs().GetInCar, offeredVehicle);
  if (withSiren) SetSiren(true);
  co_await Wait(pause);
  isMissionStart = true;
}

// TargetPos has to be found before Begin enables the component, since OnFrame reads its position
// at once.
void DriveCallOut::BeginDrive(float spareSeconds, float pause) {
  onceInstruction = false;
  TargetPos = Police().CurrentMissionPrefab->Find("TargetPos");
  TargetCam = Police().CurrentMissionPrefab->Find("TargetCam");
  myArrestBeacon->InitSetTarget(TargetPos);
  ShowDistance(engine::Distance(CameraPosition(), TargetPos->Position()));
  const bool flying = Config::PlayerControl == Control::Helicopter || Config::PlayerControl == Control::Airplane;
  // ShowDistance has just set Distance. 3300 m with 80 spare seconds gives 120 + 80 = 200 s, or
  // 140 s when flying. The flying factor comes after the clamp, so a flight can get less than 20
  // s.
  Begin(Clamp(Distance / DrivingPace * 60 + spareSeconds, 20, 2400) * (flying ? 0.7f : 1));
  StartRoutine(GoMission(TargetCam->Position(), TargetPos, true, pause));
}

void DriveCallOut::ShowDistance(float metres) {
  Distance = metres;
  DistanceTxt->Text = Format("距离：<color=white><size=27>{} m</size></color>", Fixed(metres));
}

bool DriveCallOut::HasArrived(const Reach& reach) {
  // True only on the first frame within range, and that frame doesn't count as an arrival. Out of
  // range, the test stops before the exchange, so the hint isn't used up.
  const auto hintsWithin = [&](float metres) {
    if (Distance >= metres || std::exchange(onceInstruction, true)) return false;
    Instruct(reach.LandingHint);
    if (Config::PlayerControl == Control::Airplane) Show(Controls().TutoJumpOut);
    return true;
  };
  // Being near is enough in a car. On foot the player must also stand on the ground, and an
  // aircraft must have landed. Any other control never arrives.
  switch (Config::PlayerControl) {
    case Control::Car: return Distance < reach.Car;
    case Control::Character:
      Hide(Controls().TutoJumpOut);
      return Distance < reach.Foot && Officer().Status == Stance::Ground;
    case Control::Airplane: return !hintsWithin(700) && Distance < 80 && IsStoppedOn(Flight::Ground);
    case Control::Helicopter: return !hintsWithin(500) && Distance < reach.Helicopter && Heli().IsOnGround;
    default: return false;
  }
}

bool GoaMain::PreStartMission(Ref<OnePoliceMission> mission) {
  CurrentMission = mission;
  return true;
}

void GoaMain::StartMission() { BeginDrive(80, 3); }

void GoaMain::OnFrame() {
  Track(TargetPos->Position());
  // The clock starts as soon as the camera is back, while arrival also waits for the pause that
  // GoMission adds.
  if (Cam().isDecroching || isFinnished || !RunTimer()) return;
  ShowDistance(myParam2Point.distanceXZ);
  if (!isMissionStart ||
      !HasArrived({30, 25, 50, "你必须<color=orange>着陆</color>，或者<color=orange>跳伞</color>。"}))
    return;
  isFinnished = true;
  CallAfter(0.5f, &CallOut::MissionOK);
}

bool StopGangster::PreStartMission(Ref<OnePoliceMission> mission) {
  CurrentMission = mission;
  return true;
}

void StopGangster::StartMission() {
  Config::MyQuality->SetITSPedestrian(false);
  isStopUpdate = false;
  Step = "DRIVE";
  MyPrefab = Police().CurrentMissionPrefab->Get<StopGangsterPrefab>();
  LastNbHostage = 0;
  BeginDrive(100, 0.1f);
}

// Checked before the base method disables the component. MyPrefab is kept after a call-out, so on
// its own it doesn't show that one is running.
void StopGangster::EndMission() {
  if (IsEnabled() && MyPrefab) Silence(MyPrefab->audioAlarm);
  CallOut::EndMission();
}

void StopGangster::OnFrame() {
  Track(TargetPos->Position());
  if (Cam().isDecroching || isStopUpdate || !isMissionStart) return;
  Step == "DRIVE" ? Drive() : Arrest();
}

void StopGangster::Drive() {
  if (!RunTimer()) return;
  ShowDistance(myParam2Point.distanceXZ);
  // Opening fire also ends the drive, at any distance. HasArrived is asked first, so its hints
  // still appear.
  isStopUpdate = HasArrived({50, 50, 60, "你必须<color=lime>着陆</color>，或者<color=orange>跳伞</color>。"}) ||
                 Config::MyGunsManager->isShooting;
  if (isStopUpdate) CallAfter(0.5f, &StopGangster::MissionDriveOK);
}

// Turns the drive into the fight. The clock stops for good here, and its label and the distance
// label are reused for the counts of soldiers and hostages. Clearing isStopUpdate lets OnFrame go
// on.
void StopGangster::MissionDriveOK() {
  Controls().HideTuto();
  Silence(MyPrefab->audioAlarm);
  Maps().audioOK->Play();
  const Gang gang = CurrentMission->SousType;
  Show(Police().GoAProgressUI, gang == Gang::HostageGangster);
  if (gang == Gang::TrafficGangster) Instruct("<color=lime>太棒了</color>！现在<color=orange>停止</color>此交通！");
  if (gang == Gang::HostageGangster) Instruct("<color=lime>太棒了</color>！现在<color=orange>保护</color>所有人质！");
  if (gang == Gang::BankGangster) Instruct("<color=lime>太棒了</color>！现在<color=orange>逮捕</color>所有敌人！");
  ArrestObjectif->Text = "阻止敌人";
  ArrestSecondObjectif->Text = "逮捕";
  Hide(myArrestBeacon->Object());
  Hide(MyPrefab->Beacon);
  Step = "ARREST";
  isStopUpdate = false;
}

void StopGangster::Arrest() {
  const SoldierManager& squad = *MyPrefab->MySoldiers;
  // Shows the soldiers already dealt with: 8 at first and 5 left reads "3 / 8". The tint is reset
  // because the clock may have left it red.
  ArrestTimeleft->Text = Format("{} / {}", squad.NbInitSoldiers - squad.NbSoldiers, squad.NbInitSoldiers);
  ArrestTimeleft->Tint = Color::White;
  // Hostages are checked before the win, so losing one in the same frame as the last soldier still
  // fails the call-out.
  if (CurrentMission->SousType == Gang::HostageGangster) WatchHostages();
  if (isStopUpdate || squad.NbSoldiers > 0) return;
  isStopUpdate = true;
  CallAfter(3.5f, &StopGangster::MissionArrestOK);
  Instruct("<color=lime>太棒了</color>，任务完成了！");
  Maps().audioOK->Play();
}

void StopGangster::WatchHostages() {
  const HostageManager& hostages = *MyPrefab->MyHostages;
  DistanceTxt->Text =
      Format("拯救人质：<color=white><size=27>{}/{}</size></color>", hostages.NbHostagesSaved, hostages.NbInitHostages);
  if (hostages.NbHostagesKilled > 0) {
    isStopUpdate = true;
    CallAfter(1, &StopGangster::MissionArrestKO);
  }
  // Goes on only when the count has changed since the last frame. A count of 1 warns, 2 does
  // nothing, and 3 or more fails the call-out.
  if (std::exchange(LastNbHostage, hostages.NbHostagesKidsKilled) == hostages.NbHostagesKidsKilled) return;
  if (LastNbHostage == 1) Say("不要伤害人质，否则任务将失败", 10);
  if (LastNbHostage <= 2) return;
  isStopUpdate = true;
  CallAfter(0.5f, &StopGangster::MissionArrestKidsKO);
}

void StopGangster::MissionArrestKO() { Fail("你杀死了一名人质。.."); }
void StopGangster::MissionArrestKidsKO() { Fail("你伤害了太多人质。.."); }

// Looks at each car once from a random start, so the choice varies: with 5 cars and a start of 3
// the order is 3, 4, 0, 1, 2. The first usable car is the fallback if none drives roughly the
// camera's way.
Ref<TSSimpleCar> ArrestationMain::ArrestMissionInit() const {
  if (!Config::MyQuality->myFTS) return {};
  const auto& agents = Config::MyQuality->myFTS->Agents();
  const int count = static_cast<int>(agents.size()), first = Utils::nbRandom(count);
  const float heading = Cam().Object().Angles().y;
  Ref<TSSimpleCar> chosen;
  float bestBearing = 180;
  for (int i = 0; i < count; ++i) {
    const Node& node = agents[(first + i) % count]->Object();
    const Ref<TSSimpleCar> car = node.Get<TSSimpleCar>();
    if (!car->CanBeArrested || car->crashed || !node.IsActive()) continue;
    if (!chosen) chosen = car;
    if (Abs(DeltaAngle(heading, node.Angles().y)) >= 100) continue;
    Param2Point seen;
    seen.calculParam(CameraPosition(), node.Position(), heading);
    // A car well in view and not too close is taken at once. Otherwise the one nearest the middle
    // of the view wins, even at under 25 m.
    if (Abs(seen.angleXZ) < 50 && seen.distanceXZ > 25) return car;
    if (Abs(seen.angleXZ) >= bestBearing) continue;
    bestBearing = Abs(seen.angleXZ);
    chosen = car;
  }
  if (!chosen) Log::Info("Error, no arrest car founded");
  return chosen;
}

// Frees the car of an earlier call-out before picking another. On failure the beacon is left
// untouched.
bool ArrestationMain::PreStartMission(Ref<OnePoliceMission> mission) {
  CurrentMission = mission;
  if (currentArrestCar) currentArrestCar->SetArrestStatus(ArrestStatus::None);
  currentArrestCar = ArrestMissionInit();
  if (!currentArrestCar) return false;
  myArrestBeacon->InitSetTarget(currentArrestCar->ArrestBeacon);
  currentArrestCar->SetArrestStatus(ArrestStatus::Wait);
  return true;
}

// Call only after PreStartMission has returned true, as the chosen car is used without a check.
void ArrestationMain::StartMission() {
  currentArrestCar->myArrestMission = this;
  NeedDamage = 1;
  countChangeLane = CarDamage = ArrestProgress->FillAmount = 0;
  Begin(Timeleft);
  // Must follow Begin, which writes the mission's default text into the label that this sets.
  RefreshFollowMode();
  Maps().audioOK->Play();
  Node& car = currentArrestCar->Object();
  StartRoutine(GoMission(car.Position() + car.Right() * 7 + Vec3::Up * 1.5f, car, false, 3));
}

void ArrestationMain::EndMission() {
  Silence(audioDetection);
  if (currentArrestCar) currentArrestCar->SetArrestStatus(ArrestStatus::None);
  currentArrestCar = {};
  CallOut::EndMission();
}

// CarDamage isn't reset, so progress made by ramming carries over to following, and the other way
// round.
void ArrestationMain::RefreshFollowMode() {
  lastControlVehicle = Config::PlayerControl;
  isFollow = lastControlVehicle != Control::Car;
  ArrestObjectif->Text = isFollow ? "跟随车" : "撞翻汽车";
  JaugeArrestProgress->Image = isFollow ? JaugeArrestFollow : JaugeArrestCollide;
}

void ArrestationMain::OnFrame() {
  if (!currentArrestCar) return;
  Track(currentArrestCar->Object().Position());
  if (isFinnished || !isMissionStart || !RunTimer()) return;
  if (Config::PlayerControl != lastControlVehicle) RefreshFollowMode();
  if (isFollow && myParam2Point.vDiff.Length() < FollowDistance) {
    // At 0.1 a second, NeedDamage of 1 takes 10 s within range. Falling back pauses the progress
    // but loses none.
    Advance(0.1f, 0.5f);
  } else if (isFollow) {
    Silence(audioDetection);
  }
  Chase();
}

// The car starts to flee when the player first comes near, and the siren waits for that moment.
// Beyond 90 m its top speed drops from 25 to 15, so that it can be caught again.
void ArrestationMain::Chase() {
  TSSimpleCar& car = *currentArrestCar;
  const bool near = myParam2Point.distanceXZ < MaxDistToSlow;
  if (car.ArrestStatus == ArrestStatus::Wait && near) {
    SetSiren(true);
    car.SetArrestStatus(ArrestStatus::Run);
  }
  if (car.ArrestStatus == ArrestStatus::Run) car.currentMaxSpeed = MaxSpeed * (near ? 1 : 0.6f);
  countChangeLane -= Clock::Delta();
  if (countChangeLane > 0) return;
  countChangeLane = static_cast<float>(ChangeLaneTime + Utils::nbRandom(3));
  car.ChangeLaneArrest();
}

void ArrestationMain::Advance(float rate, float resultDelay) {
  if (isFinnished) return;
  Sustain(*audioDetection);
  CarDamage += Clock::Delta() * rate;
  ArrestProgress->FillAmount = Clamp01(CarDamage / NeedDamage);
  if (CarDamage < NeedDamage) return;
  ArrestObjectif->Text = "干得好！";
  // Set before the car is stopped, so that reports from the car after this point change nothing.
  isFinnished = true;
  currentArrestCar->ForceFinnishCrashed(false);
  CallAfter(resultDelay, &CallOut::MissionOK);
  Silence(audioDetection);
}

void ArrestationMain::SetCarDamage(Vec3) { Advance(0.25f, 1); }
void ArrestationMain::SetCarDamageStop() { audioDetection->Pause(); }

// A car lost in water counts as a success. The exchange lets only the first result through.
void ArrestationMain::AIFailedWater() {
  if (std::exchange(isFinnished, true)) return;
  currentArrestCar->ForceFinnishCrashed(true);
  CallAfter(0.8f, &CallOut::MissionOK);
}

}  // namespace game
