/*
 * Declares the phone screen that PoliceMissionManager opens for a call-out or for the notice that
 * none was found, then feeds with the seconds left until it is answered or runs out.
 */
#pragma once

#include "game/core/config.h"
#include "game/core/instructor.h"

namespace game {

class OnePoliceMission;

/// The phone on which a call-out is offered.
class MissionPoliceUI : public Component {
 public:
  enum class Step { Idle = -1, Analysing, Typing, NoMission = 404 };

  Ref<Label> call911Title, call911Explication, call911AnalyseData, call911CashPrice, txtAccept, txtCloseNotFound;
  Ref<Picture> ProgresseBar;
  Ref<Node> Progress, btAccept, btRefuse, btCloseNotFOund;
  Ref<SoundSource> audioTypeWriter;

  Step StepInstruction = Step::Idle;
  Ref<OnePoliceMission> currentMission;
  bool MissionNoFound = false;

  void LaunchInstruction(Ref<OnePoliceMission> mission);
  void LaunchInstructionNotFound();
  // The manager calls this at its own creation and at each hang-up, so it must work with nothing
  // showing.
  void EndInstruction();
  // The last value passed may be zero or below.
  void RefreshTimeAccept(float seconds);
  void RefreshTimeNotFound(float seconds);

 private:
  void OnFrame() override;
  void StartAnalysis();
  void ShowCall();
  void ShowNoMission();

  float countTimeStep = 0;
  Typewriter typewriter;
};

}  // namespace game
