/*
 * Declares a family of flights built on FlightMission, which holds the destination, the arrival
 * test and the default win. A derived mission replaces Rules when arriving is not enough, and
 * keeps its progress in a few fields that Rules writes and MessageInstruction polls. Texts are
 * mostly static constants; TimeleftMain keeps its own as plain members. Missions that use the
 * score line for something else switch RefreshStarLine off.
 */
#pragma once

#include "game/missions/mission_script.h"

namespace game {

class AircraftAI;

/// A flight that ends with the aircraft stopped in the destination's end zone.
class FlightMission : public MissionScript {
 public:
  Ref<Node> DestinationPos;

 protected:
  static constexpr Text msgBrake = "使用<color=orange>制动按钮</color>停止。";

  // An override loses this default win, so it has to test for the ending itself, as PubMain does
  // for water.
  void Rules() override;
  void RefreshStarLine() override;
  // Both conditions must hold together: rolling through the end zone is not an arrival, nor is a
  // stop short of it.
  bool HasArrived() const;
  // Overrides call this one to get the map destination. PubMain does not, because it leads to the
  // tourists first.
  void StartMission() override;
};

/// The first flight.
class Tutorial : public FlightMission {
 private:
  static constexpr Text msg1 = "你好，年轻的飞行员，欢迎来到<color=lime>QELM</color>！";
  static constexpr Text msg2 =
      "For your first flight, you will <color=orange>take off</color> and <color=orange>land</color> at "
      "<color=lime>Port City</color>";
  static constexpr Text msg3 = "准备好了吗？首先按住<color=orange>开始按钮</color>。";
  static constexpr Text msg4 = "现在使用<color=orange>油门</color>和<color=orange>控制杆</color>起飞。";
  static constexpr Text msg5 = "点击<color=orange>地图</color>查看您要去哪里。";
  static constexpr Text msg6 = "Complete all the <color=orange>checklist</color> to get 1 more star.";
  static constexpr Text msg7 = "<color=orange>降低</color>着陆速度。";
  static constexpr Text msg8 = "使用<color=orange>制动按钮</color>在GPS 附近停止。";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你的第一次飞行真的很成功！";
  static constexpr Text msg10 = "<color=lime>太棒了！</color>";

  Routine MessageInstruction() override;
  void OnWin() override;
};

/// A passenger for the aircraft carrier.
class StarMission : public FlightMission {
 public:
  // Boards when the messages begin and leaves on a win.
  Passenger myPassanger;

 private:
  static constexpr Text msgGoal = "等待<color=orange>猎人</color>，然后前往<color=lime>航空母舰</color>";
  static constexpr Text msgWarning = "值得注意的是，T台非常小";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你的乘客非常<color=lime>高兴</color>！";
  static constexpr Text msg7 = "Aircraft carrier on approach! <color=orange>Reduce</color> your speed to land.";

  Routine MessageInstruction() override;
  void OnWin() override;
};

/// Tow a banner over the beach, then come down on the water.
class PubMain : public FlightMission {
 public:
  Ref<Node> DestinationPosTourist;
  Ref<Node> Pub;  // the banner
  // Starts true, so the banner time can run after take-off without waiting for a zone event.
  bool IsFlyingZone = true;

  void EventFlyingZone(bool yes);
  float BannerTimeLeft() const { return TimeLeft; }

 private:
  static constexpr Text msgGoal = "No passengers today! Get paid to show Ads in <color=lime>the Sky</color>";
  // Names the 55 seconds in words, so it has to change together with TimeLeft.
  static constexpr Text msgGoodFlight = "飞越<color=lime>海滩</color>，在<color=orange>55秒内展示横幅</color>";
  static constexpr Text msgOK = "<color=lime>干得好！</color>游客已经看到了广告";
  static constexpr Text msgOK2 = "<color=lime>太棒了</color>，现在去<color=orange>湖上的陆地</color>";
  static constexpr Text msgTouristFar = "你离游客太远了。..";
  static constexpr Text msgTouristClose = "The Tourists <color=lime>can see</color> the banner! Continue";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void Always() override;
  void OnWin() override;
  void ActiveEnd();

  // Stops at exactly 0, which also serves as the sign that the banner was shown long enough and
  // the water landing may count.
  float TimeLeft = 55;  // seconds of showing
};

/// A rescue flight against the clock.
class TimeleftMain : public FlightMission {
 public:
  float TimeLeft = 60;  // seconds
  Ref<SoundSource> audioEnd;
  // These four texts belong to the object, so two missions of this class can tell different
  // stories.
  Text msgGoal = "在山上发生了一起<color=orange>飞机事故</color>";
  Text msgWarning = "去帮助幸存者。尽可能快地飞行！";
  Text msgOK = "<color=lime>太棒了</color>，你的<color=lime>救了所有乘客！";
  Text msg7 = "<color=orange>降低速度</color>，然后降落在</color>事故附近的<color=orange>上";

  /// The aircraft has run over a survivor.
  void MissionFAILEDmandead() { MissionFAILED("你伤害了那个人。。。"); }

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnLoss() override;
  // Empty because the countdown occupies the score line, and a star count would overwrite it.
  void RefreshStarLine() override {}
};

/// A busy airport: hold in the air until the runway is free.
class Traffic : public FlightMission {
 public:
  Passenger myPassanger;
  Ref<Node> RunwayUnvailable;
  // The first two set off when the mission starts, the third 16 seconds into the hold. Each flies
  // to the checkpoint with its own number.
  Ref<AircraftAI> myAi1, myAi2, myAi3;
  Ref<CheckPoint> AircraftAICheck1, AircraftAICheck2, AircraftAICheck3;
  // Only ever rises, one step at a time, and MessageInstruction waits for 1 and then 2. Arriving
  // at any value below 2 loses.
  int StepMission = -1;  // 0 on the way, 1 holding, 2 cleared to land
  // Runs down only at step 1 and in flight, so time spent on the ground does not bring the
  // clearance closer.
  float TimeLeft = 38;   // seconds of holding

 private:
  static constexpr Text msgGoal = "等待您的<color=orange>乘客</color>，然后前往<color=lime>战役小镇</color>";
  static constexpr Text msgWarning = "<color=orange>小心</color>，这个机场有很多<color=orange>交通</color>";
  static constexpr Text msgWait = "<color=red>等等</color>跑道是<color=red>不自由</color>，你不能降落！";
  // Spoken 8 seconds after the hold begins, when 30 of the 38 seconds remain; the number in the
  // text depends on both.
  static constexpr Text msgWait2 = "<color=red>等待</color>授权降落。..（约30秒）";
  static constexpr Text msgOkLand = "<color=lime>好的</color>，该你着陆了。前往<color=orange>陆地</color>";
  static constexpr Text msgOK = "<color=lime>太好了</color>，您的乘客到达了目的地！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void Hold();
  void CanLand();
  void Ai3Takeoff();
  void ManGetOutFct() { myPassanger.LeaveAircraft(); }
};

/// The president for the aircraft carrier. Every jolt costs some of his patience.
class TransportTraffic : public FlightMission {
 public:
  std::vector<Passenger> Passengers;
  // Each jolt takes 0.17, so the sixth one ends the mission. The value may then lie just below 0.
  float IsSatisfied = 1;  // 0 to 1
  // Turns false when patience has run out, just before the mission is failed.
  bool WinSatisfied = true;

 private:
  static constexpr Text msgGoal =
      "Transport the <color=orange>President</color> to the <color=lime>Aircraft Carrier</color>";
  static constexpr Text msgWarning =
      "President must be <color=orange>satisfied</color>. Be <color=orange>smooth</color> with controls";
  static constexpr Text msgOK = "<color=lime>太好了</color>，组长已经到达目的地了！";
  static constexpr Text msg7 = "<color=orange>降低</color>速度，并延长<color=orange>起落架开启时间</color>";
  static constexpr Text tutomsg1 = "准备好了吗？首先按住<color=orange>开始按钮</color>。";
  static constexpr Text tutomsg2 = "现在使用<color=orange>油门</color>和<color=orange>控制杆</color>起飞。";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  // Empty because this mission reports patience through the progress bar and shows no star count.
  void RefreshStarLine() override {}
  void Jolt();
  void WaitCheckPitchEnd() { waitCheckPitch = false; }
  void MenOut();

  // Set by Jolt and cleared 3 seconds later by WaitCheckPitchEnd; while it is set, Rules counts no
  // further jolt.
  bool waitCheckPitch = false;  // a jolt has just been counted
};

}  // namespace game
