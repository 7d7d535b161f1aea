/*
 * Runs the call panel as a small state machine: an analysis bar fills first, then the panel either
 * types out the call or says that there is none. The Launch methods choose the outcome and OnFrame
 * carries it through, while the remaining seconds on the buttons come from the caller.
 */
#include "game/core/police/mission_police_ui.h"

#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "game/core/police/police_mission_manager.h"

namespace game {
namespace {

constexpr float AnalysisSeconds = 1.9f, SecondsPerLetter = 0.06f;

}  // namespace

void MissionPoliceUI::LaunchInstruction(Ref<OnePoliceMission> mission) {
  currentMission = mission;
  MissionNoFound = false;
  StartAnalysis();
}

void MissionPoliceUI::LaunchInstructionNotFound() {
  // Leaves currentMission untouched; the flag alone keeps ShowCall from being reached.
  MissionNoFound = true;
  StartAnalysis();
}

void MissionPoliceUI::EndInstruction() {
  Object().SetActive(false);
  StepInstruction = Step::Idle;
}

void MissionPoliceUI::RefreshTimeAccept(float seconds) {
  // Rounding up shows 5 for 4.2 seconds, and 0 only once no time is left.
  txtAccept->Text = Format("接受 <size=20>({})</size>", CeilToInt(seconds));
}

void MissionPoliceUI::RefreshTimeNotFound(float seconds) {
  txtCloseNotFound->Text = Format("关闭 <size=20>({})</size>", CeilToInt(seconds));
}

void MissionPoliceUI::StartAnalysis() {
  Object().SetActive(true);
  StepInstruction = Step::Analysing;
  countTimeStep = 0;
  call911Title->Text = call911CashPrice->Text = call911Explication->Text = "";
  call911AnalyseData->Text = "分析数据...";
  call911AnalyseData->Object().SetActive(true);
  Progress->SetActive(true);
  ProgresseBar->FillAmount = 0;
  for (const Ref<Node>& button : {btAccept, btRefuse, btCloseNotFOund}) button->SetActive(false);
}

void MissionPoliceUI::OnFrame() {
  if (StepInstruction == Step::Analysing) {
    countTimeStep += Clock::Delta();
    ProgresseBar->FillAmount = Clamp01(countTimeStep / AnalysisSeconds);
    // The bar is half full at 0.95 seconds, and the outcome waits until the full 1.9 have passed.
    if (countTimeStep < AnalysisSeconds) return;
    Progress->SetActive(false);
    MissionNoFound ? ShowNoMission() : ShowCall();
  } else if (StepInstruction == Step::Typing) {
    call911Explication->Text = typewriter.Shown();
    typewriter.Advance(Clock::Delta());
    if (!typewriter.IsDone()) return;
    // Idle makes OnFrame do nothing more, so the finished text and the buttons stay until
    // EndInstruction or a new launch.
    StepInstruction = Step::Idle;
    audioTypeWriter->Stop();
  }
}

void MissionPoliceUI::ShowNoMission() {
  StepInstruction = Step::NoMission;
  btCloseNotFOund->SetActive(true);
  call911AnalyseData->Text = "<color=orange>没有任务</color>\n稍后再打来";
}

void MissionPoliceUI::ShowCall() {
  StepInstruction = Step::Typing;
  // At 0.06 seconds a letter, 50 letters take about 3 seconds. The buttons appear at once, so the
  // player need not wait for the text.
  typewriter = Typewriter(currentMission->Message911, SecondsPerLetter);
  call911Title->Text = currentMission->Titre911;
  call911CashPrice->Text = Format("奖励：<color=lime>${}</color>", currentMission->CashPrice);
  call911AnalyseData->Object().SetActive(false);
  btAccept->SetActive(true);
  btRefuse->SetActive(true);
  audioTypeWriter->Play();
}

}  // namespace game
