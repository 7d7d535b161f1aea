#pragma once

#include "game/prelude.h"

namespace game {

/// A trigger on top of a vehicle: it reports going under.
class WaterTop : public Component {
 public:
  Event<> OnWater;

 private:
  void OnTriggerEnter(const Collider& other) override;
};

/// The solid sheet in the water, kept at the depth that suits what the player controls.
class WaterRiverTrigger : public Component {
 public:
  void SetWaterPos(float OffsetY);
  /// Takes the sheet away, so that a wreck sinks.
  void SetTrigger();
};

class WaterSplash : public Component {
 public:
  /// Once shown, it hides itself again when its particles are done.
  void SetActive(bool yes);

 private:
  void Desactive();
};

/// Knows whether the player is in its trigger.
class WaterExcept : public Component {
 public:
  bool exceptWater = false;
  int nbCol = 0;

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
};

}  // namespace game
