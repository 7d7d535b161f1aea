#pragma once

#include "game/missions/flying/air_courses.h"

namespace game {

class RadarSystem;

/// Find a house by the strength of a signal.
class LocatePresident : public MissionScript {
 public:
  Ref<Node> TargetDestinationPos;  // the tracker
  Ref<Node> LocateHouseEffect;
  Ref<SoundSource> audioBeep;
  float MaxDistance = 500, ClosedDistance = 100;  // metres: no signal, and "close"
  float Distance = 0;
  float BeepHz = 1;  // seconds between beeps
  int Step = 0;      // 1 after the intro

 private:
  static constexpr Text msgIntro =
      "The President is <color=orange>kidnapped</color>. He has a <color=lime>GPS tracker</color>";
  static constexpr Text msgIntro2 =
      "<color=lime>驾驶</color>游览城市，<color=orange>使用<color=orange>GPS</color>查找</color>。";
  static constexpr Text msgClosed = "The signal is <color=lime>stronger</color>, you are close.";
  static constexpr Text msgOK = "<color=lime>太好了</color>，你找到了<color=orange>组长</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void RefreshProgressBar();
  Routine BeepProcess();

  bool onceClosed = false;
};

/// Find something with the aircraft's radar, then land.
class RadarSearch : public MissionScript {
 public:
  Ref<RadarSystem> myRadar;
  Ref<Node> RadarCanvas, RadarTargetUI, RadarTargetParticle;
  Ref<Node> EndGame;  // holds the end zone
  int Step = stepSTART;

 protected:
  static constexpr int stepSTART = 0, stepSEARCH = 1;
  static constexpr Text msg7 = "<color=orange>降低速度</color>";
  static constexpr Text msg77 = "<color=orange>降低</color>速度，并延长<color=orange>起落架</color>";
  static constexpr Text msg8 = "使用<color=orange>制动按钮</color>停止。";

  void OnStop() override;
  void StartSearch();
  /// False before the take-off, and when the aircraft has just won by stopping in the end zone.
  bool IsSearching();
  void Locate(Ref<Node> home);
  void MarkOnScreen(const Node& target) const;
  Routine TalkDown(float fromDistance);
};

/// Find the boats without rising into the radar ("rase-mottes": hedge-hopping).
class Razmotte : public RadarSearch {
 public:
  Ref<Node> DestinationEndPos, TargetRadar;
  float MaxRazmotteDistance = 40;                       // metres above the ground
  float DistanceFind = 350;                             // metres from the boats
  float DistanceMissionOK = 1600, DistanceLand = 1000;  // metres from the end: the limit is lifted, the hints begin
  LowFlightGauge CurrentRazmotteDistance;

 private:
  static constexpr Text msgIntro = "敌人们准备用船进行<color=lime>快速行动</color>";
  static constexpr Text msgInstruction1 = "使用<color=orange>雷达定位</color>船只";
  static constexpr Text msgInstruction2 = "不要被检测到。保持在<color=orange>雷达下</color>！";
  static constexpr Text msgInstruction3 =
      "Altitude must be under <color=orange>50m</color>. Fly <color=lime>near to the ground</color>";
  static constexpr Text msgSearchOK =
      "The boats are <color=lime>Located</color>, but stay under the <color=orange>radar</color>";
  static constexpr Text msgFinded = "任务<color=orange>已完成</color>。您还没有被检测到<color=lime></color>！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，这些船<color=orange>的位置非常精确</color>！";
  static constexpr Text tutomsg1 = "<color=lime>找到</color>船。首先按住<color=orange>开始按钮</color>。";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void Always() override;
  void OnWin() override;
  void OnStop() override;
  void MissionSearchOK();
  void MissionPAUSE();
  void MissionUNPAUSE();

  static constexpr int stepFINDED = 2, stepLAND = 3;
  bool isPaused = false, radarActiveAtPause = false;
};

/// Find the uranium, in two passes with a U-turn between them.
class UraniumRadar : public RadarSearch {
 public:
  Ref<Node> DestinationPos, ArrowUturn, UraniumTargetFake;
  float DistanceFar = 200, DistanceNear = 100;  // metres, for the first pass and the second
  bool IsInUturnTrigger = false;

  void EventUturnMission();

 private:
  static constexpr Text msgIntro = "<color=orange>铀</color>在<color=lime>核电站附近被盗</color>！";
  static constexpr Text msgInstruction1 = "飞越现场，用<color=orange>雷达</color>定位铀";
  static constexpr Text msgSearchOK = "好的，我们正在分析数据。<color=lime>等待</color>获取说明。..";
  static constexpr Text msgInstruction2 =
      "我们需要一个更精确的<color=orange>位置</color>。<color=lime>再次飞越</color>现场";
  static constexpr Text msgInstruction2noob = "你<color=orange>错过了</color>。掉头，再次飞越该地点";
  static constexpr Text msgFinded = "任务<color=orange>已完成</color>。返回基地，然后<color=lime>着陆</color>！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，铀的<color=orange>位置非常精确</color>！";
  static constexpr Text tutomsg1 = "<color=lime>找到</color>铀。首先按住<color=orange>开始按钮</color>。";
  static constexpr Text tutomsg2 = "现在使用<color=orange>油门</color>和<color=orange>控制杆</color>起飞。";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void MissionSearchOK();
  void MissionFarOK();

  static constexpr int stepFAR = 2, stepFINDED = 3;
};

}  // namespace game
