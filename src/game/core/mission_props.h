#pragma once

#include <array>

#include "game/core/config.h"

// Small things that a mission's template places and wires to its script. None of them knows the mission.
namespace game {

/// Reports true once the player has stayed inside for `delay`, and false when he leaves.
class EndMission : public Component {
 public:
  Event<bool> SetEvent;
  float delay = 1;  // seconds

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
  void SendEventNow() { SetEvent.Raise(true); }

  int nbEndTrigger = 0;
};

/// Reports at once that the player's vehicle has entered or left.
class FlyingZone : public Component {
 public:
  Event<bool> SetEvent;

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;

  int nbEndTrigger = 0;
};

/// A bystander who falls when the player's vehicle touches him. His node carries his animator and his cry.
class ManHurt : public Component {
 public:
  Event<> SetEvent;
  bool isDead = false;

 private:
  void OnTriggerEnter(const Collider& other) override;
  Routine Sink();
};

/// A mission's bonus star.
class OneStar : public Component {
 public:
  Event<> SetEvent;

 private:
  void OnTriggerEnter(const Collider& other) override;
};

/// Asks the script for a lower speed while the player's vehicle is inside.
class SlowTrigger : public Component {
 public:
  float SlowSpeed = 20;
  Event<float> SlownInEvent;
  Event<> SlowOutEvent;
  int NbPart = 0;  // the player's colliders inside

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
};

/// A radar on the HUD, which marks its target once at each sweep.
class RadarSystem : public Component {
 public:
  Ref<Node> Target;
  float MaxDistanceDetection = 100;  // metres at the rim
  float RadarLineSpeed = 1;          // degrees a second
  bool PlayBeep = true;
  Ref<Node> RadarLine, TargetRect;
  Color PulseColor{1, 1, 1, 0};

  float DistanceT = 0;  // metres
  float AngleT = 0;     // degrees, anticlockwise; 90 is straight ahead

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void Pulse();

  Ref<Picture> TargetImg;
  float PulseCount = 0, RadarLineAngle = 0;
};

/// 3, 2, 1, GO. Its node carries its label, its sound and its animator.
class CountDown : public Component {
 public:
  Sound audioCount3, audioCount0;
  std::array<Color, 4> allColor;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Start3() { Show(0, "3", audioCount3); }
  void Start2() { Show(1, "2", audioCount3); }
  void Start1() { Show(2, "1", audioCount3); }
  void StartGO() { Show(3, "GO", audioCount0); }
  void Show(int colour, const char* text, const Sound& clip);
};

}  // namespace game
