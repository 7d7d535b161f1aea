#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace game {

/// A door leaf and its local yaws, in degrees.
struct DoorsOne {
  Ref<Node> transform;
  float CloseAngle = 0, OpenInAngle = 0, OpenOutAngle = 0;
};

/// Doors that swing away from the officer. Its node carries the trigger and a sound source.
class DoorsAutomatic : public Component {
 public:
  enum { Unset = -1, Closed = 0, Inwards = 1, Outwards = 2 };

  std::vector<DoorsOne> AllDoors;
  int Step = Unset;
  int InTrigger = 0;
  bool IsChangingScene = false;  // just enabled: nobody opens it
  Sound doorOpen, doorClose;
  bool IsSecurity = false;  // an airlock, which makes the officer wait
  std::vector<Ref<Node>> IsSecurityRed;
  Ref<Node> SecurityColisionWait;
  bool IsDoorChanging = false;
  Event<> TutoEnter, TutoExit;  // opened against its +Z, and along it

  void CloseDoor(bool fromUser);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
  void OpenDoor(Vec3 contact);
  void CloseDoorDelay() { CloseDoor(true); }
  void Play(const Sound& clip);
  void StartLeaves();
  Routine Settle();
  Routine SecurityDelay();
  Routine MoveLeaves();
};

/// A barrier whose arm lifts while something is in its trigger. The arm lies along its own +Z.
class PassageBarrier : public Component {
 public:
  Ref<Node> Barriere;
  Ref<Node> LightFlare;
  int nbEndTrigger = 0;

 private:
  void OnDisable() override;
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
  void SetOpen(bool open);
  Routine TurnArm(float target);
};

/// A level crossing ("passage à niveau"), whose arms sometimes come down.
class PassageNiveau : public Component {
 public:
  std::vector<Ref<Node>> Barrieres;
  std::vector<Ref<Node>> FakePlayer;  // turned with the arms
  std::vector<Ref<Node>> LightFlares;
  Ref<SoundSource> audioBarriere;

  /// Closes it for 16 seconds.
  void EventComing();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void EventOutcoming() { SetTrainApproaching(false); }
  void SetTrainApproaching(bool approaching);
  void SetArms(float angle);
  Routine TurnArms(float target);
};

}  // namespace game
