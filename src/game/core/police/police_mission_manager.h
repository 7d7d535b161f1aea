#pragma once

#include <string>
#include <vector>

#include "game/core/config.h"
#include "game/core/instructor.h"

namespace game {

class ArrestationMain;
class GoaMain;
class MissionPoliceUI;
class StopGangster;

/// A police call-out's record.
class OnePoliceMission : public Component {
 public:
  int Id = 0;
  Config::PoliceMissionType Type = Config::PoliceMissionType::Arrest;
  Config::PoliceMissionStopGangster SousType = Config::PoliceMissionStopGangster::None;
  std::string Titre911, Message911;  // the phone's title and message
  std::string DefaultObjectif, SecondObjectif;
  int CashPrice = 0;
  int RankPrice = 0;
  Template MissionPrefab;
  std::vector<Ref<Node>> AllSpawn;  // where it may take place
};

/// Offers call-outs in a fixed rotation, starts the accepted one and ends it.
class PoliceMissionManager : public Instructor {
 public:
  std::vector<Ref<OnePoliceMission>> AllArrest, AllGoA, AllGangster;  // one, three and three
  Ref<ArrestationMain> myArrestMission;
  Ref<GoaMain> myGoAMission;
  Ref<StopGangster> myStopGangsterMission;
  Ref<MissionPoliceUI> myPolicePhoneUI;
  Ref<Node> MissionUI, ArrestProgressUI, GoAProgressUI, RadarUI, BeaconSideUI;
  Ref<SoundSource> InstructionBegin, InstructionEnd;  // the phone rings and hangs up
  Ref<OnePoliceMission> DEBUGPoliceMission;
  Ref<Node> DEBUGCurrentSpawn;

  int RandomMission = 0;  // position in the rotation
  int GangsterRandomMission = 0, GoaRandomMission = 0;
  bool ForceArrestMission = false;       // an arrest is owed
  Ref<OnePoliceMission> CurrentMission;  // offered or running
  Ref<Node> CurrentSpawn, CurrentMissionPrefab;
  bool DestroyInstantPrefab = false;
  float TimeToAccept = 0, TimeToCloseNotFound = 0;  // seconds left

  void LaunchPoliceMission();
  Ref<OnePoliceMission> ChooseMission();
  void LaunchMission(Ref<OnePoliceMission> mission);
  bool PreLaunchMission();
  void OnClickAcceptMission();
  void OnClickRefuseMission();
  /// Drops the offered or running call-out, if there is one, with no result.
  void Abandon();
  void MissionOK();
  void MissionFailed();
  void EndMission();

 private:
  void OnCreate() override;
  void OnFrame() override;
  Ref<OnePoliceMission> NextGangsters();
  void ChoosePlace(float leastDistance);
  void CreateMissionObjects();
  void HangUp();

  Ref<Node> leftover;  // the last call-out's objects, on their way out
};

}  // namespace game
