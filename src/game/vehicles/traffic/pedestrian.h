#pragma once

#include <optional>

#include "game/core/engine_types.h"

namespace game {

/// Feeds a pedestrian's animator, whose root motion does the walking.
class Locomotion {
 public:
  explicit Locomotion(Ref<Animator> animator) : m_Animator(animator) {}

  float m_SpeedDampTime = 0.1f;  // seconds
  float m_AnguarSpeedDampTime = 0.25f;
  float m_DirectionResponseTime = 0.2f;

  /// `direction` is the turn wanted, in degrees.
  void Do(float speed, float direction);
  void SetSpeedRun(float playbackSpeed);

 private:
  Ref<Animator> m_Animator;
};

/// A pedestrian walks where his agent sends him, and runs from vehicles and from gunfire.
class PedestrianController : public Component {
 public:
  float speed = 0;             // 0 to 1
  float direction = 0;         // the agent's steering
  bool isCarColision = false;  // panicking
  float TurnInput = 1;
  float CarColCount = 0;  // seconds of panic left

  void SetCarCollision();
  void StayCarCollision();
  void SetShootCollision();
  void StopCarCollision();

  void OnAIUpdate(float steering, float brake, float throttle, bool isUpSideDown);
  void UpdateSpeed(float& carSpeed) const;

 private:
  void OnCreate() override;
  void OnEnable() override { StopCarCollision(); }
  void OnFrame() override;
  void Panic(float turn, float seconds);

  std::optional<Locomotion> locomotion;
  Ref<Animator> animator;
  Ref<Body> body;
};

/// The space round a pedestrian in which the player's vehicle frightens him.
class PedestrianContactTrigger : public Component {
 public:
  Ref<PedestrianController> myController;

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerStay(const Collider& other) override;
};

}  // namespace game
