#pragma once

#include "game/missions/flying/sling_mission.h"

namespace game {

class Aimant;

/// The drop zone: a load that lies in it, off the magnet, is delivered.
class DockerEnd : public Component {
 public:
  Event<bool> SetOneMoreTrashEvent;

 private:
  void OnTriggerStay(const Collider& other) override;
};

/// Carry a load to a platform with the magnet, then land.
class DockerMission : public SlingMission {
 public:
  Ref<Aimant> MyAimant;
  int Step = 0;  // a grab counts at 0, and makes it 1

  virtual void EventGetAttach();
  virtual void EventGetOneMoreTrash(bool ok) { isMissionOK |= ok; }

 protected:
  static constexpr Text msg6 = "<color=lime>太棒了！</color>降落在直升机停机坪上";

  void OnActionBT(bool on) override;
};

/// Containers, with no clock.
class DockerMain : public DockerMission {
 public:
  int NbTrashContainer = 0;
  bool TwoInSameTime = false;

  void EventGetOneMoreTrash(bool ok) override;
  void EventGetTwoInSameTime();

 private:
  static constexpr Text msg1 = "For this job, use your <color=orange>magnet</color> to transport containers";
  static constexpr Text msg2 = "Grab the <color=orange>container</color>";
  static constexpr Text msg3 = "太好了，现在转到<color=lime>平台</color>";
  static constexpr Text msg4 = "Drop the container on the <color=lime>platform</color>";
  static constexpr Text msgOK = "Good Job!";

  void StartMission() override;
  Routine MessageInstruction() override;
  void OnWin() override;
  void RefreshStarLine() override;
  void OnActionBT(bool on) override;
};

/// One load, against a clock that runs from the first input to the landing.
class TimedDockerMission : public DockerMission {
 public:
  float TimeLeft = 60;  // seconds

  void EventGetOneMoreTrash(bool ok) override;

 protected:
  static constexpr Text msgOK = "Good Job, Officer!";

  void StartMission() override;
  void Rules() override;
  Routine Fetch(Text goThere, Text grab);
  Routine Deliver(Text carry, Text drop);
};

/// A burning wreck on the motorway.
class DockerAccident : public TimedDockerMission {
 public:
  Ref<ParticleEmitter> particleFire;

  void EventGetAttach() override;

 private:
  static constexpr Text msg1 = "高速公路上发生了一起<color=orange>车祸</color>。快点！";
  static constexpr Text msg11 = "使用你的直升机<color=orange>抓取</color>汽车。";
  static constexpr Text msg111 = "去到事故的<color=lime>位置</color>。";
  static constexpr Text msg2 = "Grab the <color=orange>car</color>";
  static constexpr Text msg3 = "太好了，现在去<color=lime>垃圾场</color>";
  static constexpr Text msg4 = "Drop the car on the <color=lime>platform</color>";

  Routine MessageInstruction() override;
  void OnWin() override;
};

/// The gang's boat.
class DockerBoat : public TimedDockerMission {
 public:
  Ref<Node> AnimeSqaure, AnimeSqaureTrash;  // highlights round the boat and over the platform
  Ref<MeshView> WaterMesh;

  void EventGetOneMoreTrash(bool ok) override;
  void SetWaterMaterialQuality();

 private:
  static constexpr Text msg1 = "是时候<color=lime>偷船了</color>。快点！";
  static constexpr Text msg111 = "前往<color=lime>机库</color>，<color=orange>抓住</color>船";
  static constexpr Text msg2 = "Grab the <color=orange>boat</color>";
  static constexpr Text msg3 = "太好了，现在去猎屋<color=lime>垃圾场</color>";
  static constexpr Text msg4 = "Drop the boat on the <color=lime>platform</color>";

  void OnCreate() override;
  Routine MessageInstruction() override;
  void Always() override;
  void OnWin() override;

  QualityEnum lastQuality = QualityEnum::Medium;
};

}  // namespace game
