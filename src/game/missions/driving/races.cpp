/*
 * Runs lap races against AI boats or cars. Each frame Progress first moves the player along the
 * waypoints and may declare the win; only if the race goes on do the rules count the rivals ahead,
 * set their speed and test for a loss. `CurrentWaypoint`, `NbLap` and `Place` carry the standing
 * from frame to frame. OnStart must have filled `AllWaypoints` before any of this, since the code
 * indexes it without a check for an empty list.
 */
#include "game/missions/driving/races.h"

#include "game/missions/script_tools.h"
#include "game/vehicles/movers/movers.h"
#include "packages/driving/ai_driver.h"

namespace game {

using namespace script;

void Race::OnStart() {
  AllWaypoints = WaypointContainer->Children();
  losesAtOnce = false;
}

void Race::LineUpPlayer(int place) {
  Place = place;
  ShowStanding(place, false);
  VehiclePhysics& player = *Controls().MyVehicle;
  player.Object().SetPose({StartPos->Position() + Vec3::Up * player.SpawnYOffset, StartPos->Rotation()});
}

// Returns about 6.5 seconds after the goal is shown. The caller frees the racers only then.
Routine Race::CountDownToStart(Text goal, float shownFor) {
  Say(goal, shownFor);
  co_await Wait(3);
  Spawn(CountdownUI);
  co_await Wait(3.5f);
}

// Handles at most one waypoint per call. The dot product is negative while the player is short of
// the waypoint's plane: 5 metres before it gives -5, so it is not passed unless `near` holds. A
// `nearEnough` of 0 leaves crossing the plane as the only way.
bool Race::Progress(float nearEnough) {
  const int count = static_cast<int>(AllWaypoints.size());
  const Node& waypoint = *AllWaypoints[CurrentWaypoint];
  const Vec3 offset = (Controls().MyVehicle->Object().Position() - waypoint.Position()).Flat();
  const bool near = CurrentWaypoint < count - 1 && offset.Length() < nearEnough;
  if (Dot(offset, waypoint.Forward()) < 0 && !near) return true;
  if (CurrentWaypoint == count - 1 && NbLap >= TotalLap) {
    MissionOK();
    return false;
  }
  // With 5 waypoints and 2 laps, passing index 4 on lap 1 wraps to 0 and starts lap 2. Passing
  // index 3 then lights the finish, and passing index 4 wins.
  CurrentWaypoint = (CurrentWaypoint + 1) % count;
  if (CurrentWaypoint == 0) ++NbLap;
  if (CurrentWaypoint == count - 1 && NbLap == TotalLap) myHelipadWarn->setWarning(true);
  return true;
}

// Distance decides only between racers heading for the same waypoint, and a tie goes to the
// player.
bool Race::IsAhead(const Node& racer, int waypoint, bool finished) const {
  const Vec3 goal = AllWaypoints[CurrentWaypoint]->Position();
  const bool nearer = Distance(racer.Position(), goal) < Distance(Controls().MyVehicle->Object().Position(), goal);
  return finished || waypoint > CurrentWaypoint || (waypoint == CurrentWaypoint && nearer);
}

void Race::ShowStanding(int place, bool good) const {
  Hud().SetScore(Format("Lap : <color=orange>{} / {}</color>", NbLap, TotalLap));
  Hud().SetScore2(
      Format("Position : <color={}><size=26>{}</size></color>", good ? "lime" : "red", Utils::NbToPos(place)));
}

void Race::OnWin() {
  myHelipadWarn->setWarning(false);
  // `Place` comes from the last frame that was counted in full, as Progress ends the winning frame
  // before the recount.
  const std::string praise = Format("<color=lime>太好了</color>，你是{}!", Utils::NbToPos(Place));
  Celebrate({.Message = praise.c_str(), .Delay = 3.5f, .Sound = winSounds});
}

void Race::OnLoss() { StopVehicle(); }

void RaceBoat::StartMission() {
  winSounds = false;
  StartCourse();
  for (const auto& boat : AllIA) {
    boat->canControl = false;
    boat->StartMision();
  }
  HoldBoat();
  LineUpPlayer(3);
}

Routine RaceBoat::MessageInstruction() {
  co_await CountDownToStart(msgGoal, 10);
  for (const auto& boat : AllIA) boat->canControl = true;
  co_await Wait(0.5f);
  Boat().SetMaxSpeed(Maps().CurrentMission->MaxSpeed);
}

void RaceBoat::Rules() {
  if (!Progress(30)) return;
  // Uses the previous frame's `Place`, so it must come before the reset below. Rivals speed up by
  // 20% when the player leads and drop to 85% when he is third.
  const float pace = Place == 1 ? 1.2f : (Place == 3 ? 0.85f : 1);
  bool beaten = false;
  Place = 1;
  for (const auto& boat : AllIA) {
    // Each rival ahead adds 1, so two of them make the player third.
    Place += IsAhead(boat->Object(), boat->currentWaypoint, boat->isFinnished);
    boat->carController->SetMaxSpeed(boat->carController->maxVelocity * pace);
    beaten |= boat->isFinnished;
  }
  ShowStanding(Place, Place == 1);
  if (beaten) MissionFAILED("你必须获得第一名。..");
}

void RaceMain::OnStart() {
  Race::OnStart();
  for (const auto& car : AllIA) Hide(car->Object());
}

void RaceMain::StartMission() {
  Hide(Controls().goNosButton);
  for (const auto& car : AllIA) LineUp(*car);
  Controls().MyCar->driveController->canControl = false;
  LineUpPlayer(4);
}

Routine RaceMain::MessageInstruction() {
  co_await CountDownToStart(msgGoal, 8);
  for (const auto& car : AllIA) car->Car().canControl = true;
  ReleaseCar();
}

void RaceMain::Rules() {
  if (!Progress(0)) return;
  int finished = 0;
  Place = 1;
  for (const auto& car : AllIA) {
    const bool ahead = IsAhead(car->Object(), car->currentWaypoint, car->isFinnished);
    // Rivals ahead of the player are held to 90% of their default limit, which lets him catch up.
    car->Car().maximumBrideSpeedCurrent = car->Car().maximumBrideSpeedDefaultInit * (ahead ? 0.9f : 1);
    Place += ahead;
    finished += car->isFinnished;
  }
  ShowStanding(Place, Place <= 2);
  // One rival may finish first. The second one home leaves the player third at best.
  if (finished > 1) MissionFAILED("你必须完成第一或第二。..");
}

void RaceMain::OnWin() {
  StayInVehicle();
  Race::OnWin();
}

void RaceMain::OnStop() { GiveCarBack(); }

}  // namespace game
