#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "game/core/config.h"
#include "game/core/engine_types.h"

namespace game {

class MissionOne;
class VehiclePhysics;

/// Something that the officer can use. It sits on its reach trigger; that and all the triggers named here carry the
/// tag "Interractiv".
class InteractiveObject : public Component {
 public:
  Ref<Collider> interactionStartCollider;  // where the seating starts
  std::string animatorTriggerStart, animatorTriggerInterrupt;
  Ref<VehiclePhysics> thisVehicle;
  Ref<Node> FinalSitPos, FinalOutPos;

  virtual void PlayInteractionAudio(Character&) {}
  virtual void ReachInteraction(Character&) {}
  virtual void StartInteraction(Character&) {}
  virtual void InterruptInteraction(Character&) {}

 protected:
  /// Gives the player the officer back.
  void HandBack(Character& officer);
};

/// A car, which the officer walks round and enters by its left door.
class InteractionCar : public InteractiveObject {
 public:
  Ref<Collider> checkColliderFL, checkColliderFR, checkColliderBL, checkColliderBR;
  float SteerAltitude = 0;      // metres by which he rises from the start collider into the seat
  Ref<Animator> frontLeftDoor;  // with the states "DoorIn" and "DoorOut"

  bool IsCheckpoint(const Collider& collider) const;
  void ReachInteraction(Character& officer) override;
  void StartInteraction(Character& officer) override;
  void InterruptInteraction(Character& officer) override;

 private:
  void SwingDoor(std::string_view clip);
};

/// A vehicle in whose seat the officer is placed at once.
class InteractionSeat : public InteractiveObject {
 public:
  void ReachInteraction(Character& officer) override;
  void StartInteraction(Character& officer) override;
  void InterruptInteraction(Character& officer) override { HandBack(officer); }

 private:
  virtual Config::PlayerControlEnum Mode() const = 0;
};

class InteractionAirplane : public InteractionSeat {
  Config::PlayerControlEnum Mode() const override { return Config::PlayerControlEnum::Airplane; }
};
class InteractionHelicopter : public InteractionSeat {
  Config::PlayerControlEnum Mode() const override { return Config::PlayerControlEnum::Helicopter; }
};
class InteractionBoat : public InteractionSeat {
  Config::PlayerControlEnum Mode() const override { return Config::PlayerControlEnum::Boat; }
};

// The rest are markers: the dialog shell shows the matching button and acts by itself.

class InteractionBasejump : public InteractiveObject {
 public:
  Ref<MissionOne> thisMission;
};
/// A person who gives a mission.
class InteractionCharacter : public InteractiveObject {
 public:
  Ref<MissionOne> thisMission;
};
class InteractionCloth : public InteractiveObject {};
class InteractionDebrief : public InteractiveObject {};
class InteractionGun : public InteractiveObject {};
class InteractionTargetShooting : public InteractiveObject {};

/// On a corner checkpoint of a car.
class InterractiveCheck : public Component {
 public:
  Ref<Collider> nextCheck;
};

/// Marks a trigger from which an interaction begins without a walk.
class InterractiveStart : public Component {};

/// The sounds of a door's animation.
class CarDoor : public Component {
 public:
  Sound doorOpenSound, doorCloseSound;

  void PlayOpenDoorSound() { source->PlayOneShot(doorOpenSound); }
  void PlayCloseDoorSound() { source->PlayOneShot(doorCloseSound); }

 private:
  void OnCreate() override { source = Object().Get<SoundSource>(); }

  Ref<SoundSource> source;
};

}  // namespace game
