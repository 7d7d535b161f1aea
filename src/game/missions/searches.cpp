/*
 * Runs three search missions: one guided by a progress bar and a beep that quickens near a hidden
 * goal, and two flown with a radar that end in a landing. In the flown ones MessageInstruction is
 * the timeline and Rules tests the distances; they meet in Step. The timeline sets stepSEARCH
 * after take-off, then polls until Rules has brought Step to stepFINDED. Locate then brings up the
 * end zone, and IsSearching turns a stop on the ground there into a win.
 */
#include "game/missions/searches.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/mission_props.h"
#include "game/missions/script_tools.h"
#include "game/world/weather_change.h"

namespace game {

using namespace script;

void LocatePresident::StartMission() {
  Map().HideDesitination();
  Hide(LocateHouseEffect);
  Hud().SetProgressBarLabel("signal");
  RefreshProgressBar();
}

Routine LocatePresident::MessageInstruction() {
  co_await Open(msgIntro, 0, 2.6f);
  co_await IntroShot();
  Step = 1;
  StartRoutine(BeepProcess());
  Say(msgIntro2, 12);
}

Routine LocatePresident::BeepProcess() {
  for (;;) {
    audioBeep->Play();
    co_await Wait(BeepHz);
  }
}

void LocatePresident::RefreshProgressBar() {
  Distance = engine::Distance(CameraPosition(), TargetDestinationPos->Position());
  const float signal = 1 - Clamp01(Distance / MaxDistance);
  Hud().SetProgressBar(signal);
  // The pause shrinks as the signal grows. With a MaxDistance of 500 it is 2 s from 500 m
  // outwards, 0.44 s at 100 m (signal 0.8) and 0.05 s at the goal, so BeepProcess never waits for
  // zero seconds.
  BeepHz = 2 - 1.95f * signal;
}

void LocatePresident::Rules() {
  if (IsInEndTrigger) return MissionOK();
  if (Step == 0) return;
  RefreshProgressBar();
  // The exchange is reached only inside ClosedDistance, so the first approach sets the flag and
  // coming back later does not repeat the message.
  if (Distance < ClosedDistance && !std::exchange(onceClosed, true)) Say(msgClosed, 12);
}

void LocatePresident::OnWin() {
  Show(LocateHouseEffect);
  RespawnAtMission(53);
  Celebrate({msgOK, 3.5f, false});
}

void RadarSearch::StartSearch() {
  for (const auto& node : {RadarCanvas, RadarTargetUI, RadarTargetParticle, EndGame}) Hide(node);
  Map().HideDesitination();
}

bool RadarSearch::IsSearching() {
  if (Step == stepSTART) return false;
  if (IsInEndTrigger && IsStoppedOn(Flight::Ground)) MissionOK();
  return !isFinnished;
}

void RadarSearch::Locate(Ref<Node> home) {
  RadarTargetUI->Get<Picture>()->Tint = Color::Red;
  Maps().audioOn->Play();
  myRadar->PlayBeep = false;
  Show(EndGame);
  Lead(home, RadarTargetParticle);
}

void RadarSearch::MarkOnScreen(const Node& target) const {
  const Vec3 point = Cam().thisCam->WorldToScreenPoint(target.Position());
  // A point behind the camera still projects to a place on the screen, so the marker is hidden
  // when its depth is not positive.
  RadarTargetUI->SetPosition(point.WithZ(0)).SetActive(point.z > 0);
}

Routine RadarSearch::TalkDown(float fromDistance) {
  co_await UntilWithin(fromDistance);
  Say(Aircraft().GearON ? msg7 : msg77);
  co_await UntilLandingSpeed(true);
  co_await BrakeAfterLanding(Flight::Ground, 0.2f, msg8, true);
}

void RadarSearch::OnStop() {
  Hide(RadarCanvas);
  Hide(RadarTargetUI);
}

void Razmotte::StartMission() {
  StartSearch();
  Hud().SetScore2("船点：<color=orange>搜索</color>");
  LowFlightGauge::Start();
  Hide(Maps().myWeather->CloudsContainer);
}

Routine Razmotte::MessageInstruction() {
  co_await Open(msgIntro, 12, 2.5f);
  co_await IntroShot();
  Say(tutomsg1);
  co_await UntilEngineRuns();
  Show(RadarCanvas);
  Show(RadarTargetParticle);
  Say(msgInstruction1);
  StartRoutine(UntilAirborne(2));
  co_await UntilAircraftIs(Flight::Fly);
  // Opens the checks in Rules, which do nothing during stepSTART, so height is not judged before
  // the aircraft flies.
  Step = stepSEARCH;
  co_await Wait(2);
  Say(msgInstruction2);
  co_await Wait(6);
  Say(msgInstruction3, 13);
  while (Step != stepFINDED) co_await Poll();
  co_await UntilWithin(DistanceMissionOK);
  // Lifts the height limit in Rules and ends its calls to MarkOnScreen, which would show
  // RadarTargetUI again after it is hidden below.
  Step = stepLAND;
  Maps().audioOK->Play();
  Say(msgFinded, 12);
  Hide(RadarTargetUI);
  co_await TalkDown(DistanceLand);
}

void Razmotte::Always() {
  const bool paused = Config::Step == GameStepEnum::Paused || Config::Step == GameStepEnum::LowFps;
  if (!isFinnished && paused != isPaused) paused ? MissionPAUSE() : MissionUNPAUSE();
}

void Razmotte::MissionPAUSE() {
  isPaused = true;
  // Remembered because a pause may come before the engine runs, when the canvas must not appear on
  // return.
  radarActiveAtPause = RadarCanvas->IsActiveSelf();
  Hide(RadarCanvas);
}

void Razmotte::MissionUNPAUSE() {
  isPaused = false;
  Show(RadarCanvas, radarActiveAtPause);
}

void Razmotte::Rules() {
  if (!IsSearching()) return;
  // Update stands before the test of Step, so the gauge is still updated during stepLAND.
  if (CurrentRazmotteDistance.Update(MaxRazmotteDistance) && Step != stepLAND) return MissionFAILED("您已被雷达探测到");
  if (Step == stepSEARCH && myRadar->DistanceT < DistanceFind) MissionSearchOK();
  if (Step == stepFINDED) MarkOnScreen(*TargetRadar);
}

void Razmotte::MissionSearchOK() {
  Step = stepFINDED;
  Locate(DestinationEndPos);
  Say(msgSearchOK, 12);
  Hud().SetScore2("船点：<color=orange>已找到</color>");
}

void Razmotte::OnWin() {
  RespawnAtMission(42);
  Celebrate({msgOK, 4});
}

void Razmotte::OnStop() {
  RadarSearch::OnStop();
  Show(Maps().myWeather->CloudsContainer);
}

void UraniumRadar::StartMission() {
  StartSearch();
  Map().SetStar2({});
  Hide(Star2Pos);
  Hide(ArrowUturn);
  Hud().SetScore("铀：<color=orange>搜寻</color>");
}

Routine UraniumRadar::MessageInstruction() {
  co_await Open(msgIntro, 12, 2.5f);
  co_await IntroShot();
  Say(tutomsg1);
  co_await UntilEngineRuns();
  Show(RadarCanvas);
  Say(tutomsg2);
  StartRoutine(UntilAirborne(3));
  co_await UntilAircraftIs(Flight::Fly);
  Step = stepSEARCH;
  co_await Wait(3);
  Say(msgInstruction1, 15);
  while (Step != stepFINDED) co_await Poll();
  co_await TalkDown(700);
}

void UraniumRadar::Rules() {
  if (!IsSearching()) return;
  if (Step == stepFINDED) return MarkOnScreen(*UraniumTargetFake);
  // With the default distances, a first pass within 200 m gives stepFAR. After the U-turn this
  // branch is shut and a pass within 100 m ends the search, even straight from stepSEARCH, so a
  // missed first pass does not block the mission.
  if (!IsInUturnTrigger && Step == stepSEARCH && myRadar->DistanceT < DistanceFar) MissionSearchOK();
  if (IsInUturnTrigger && myRadar->DistanceT < DistanceNear) MissionFarOK();
}

void UraniumRadar::MissionSearchOK() {
  Step = stepFAR;
  Maps().audioOn->Play();
  Show(RadarTargetParticle);
  Say(msgSearchOK, 12);
  Hud().SetScore("铀：<color=orange>不确定</color>");
}

void UraniumRadar::EventUturnMission() {
  if (isFinnished || std::exchange(IsInUturnTrigger, true)) return;
  for (const auto& node : {ArrowUturn, Star2Pos, RadarTargetParticle}) Show(node);
  Map().SetStar2(Star2Pos);
  Say(Step == stepSEARCH ? msgInstruction2noob : msgInstruction2, 20);
}

void UraniumRadar::MissionFarOK() {
  Step = stepFINDED;
  Locate(DestinationPos);
  Say(msgFinded, 12);
  Hud().SetScore("铀：<color=orange>发现</color>");
}

void UraniumRadar::OnWin() {
  RespawnAtMission(22);
  Celebrate({msgOK, 4});
}

}  // namespace game
