/*
 * Moves the player between walking and driving. Reaching a vehicle reparents the officer's
 * originalParent onto it, starting passes control to it with thisVehicle, and interrupting goes
 * through HandBack, which gives control back to the character. A car adds door clips and corner
 * checkpoints; the seats share one flow and differ only in Mode().
 */
#include "game/player/officer/interactive_object.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/player/officer/character_interaction.h"
#include "game/vehicles/car/car_physics.h"

namespace game {

void InteractiveObject::HandBack(Character& officer) {
  officer.Trigger(animatorTriggerInterrupt);
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, false);
  officer.interaction->SetState(CharacterInteraction::State::InterruptInteraction);
}

bool InteractionCar::IsCheckpoint(const Collider& collider) const {
  return checkColliderFL == &collider || checkColliderFR == &collider || checkColliderBL == &collider ||
         checkColliderBR == &collider;
}

void InteractionCar::SwingDoor(std::string_view clip) {
  // A car with no door set, or with its left door destroyed, skips the clip, and the caller
  // carries on.
  if (frontLeftDoor && !thisVehicle.As<CarPhysics>()->isDoorLeftDestroyed()) frontLeftDoor->Play(clip);
}

void InteractionCar::ReachInteraction(Character& officer) {
  SwingDoor("DoorIn");
  officer.originalParent->SetParent(interactionStartCollider->Object());
}

void InteractionCar::StartInteraction(Character&) {
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Car, false, thisVehicle);
}

void InteractionCar::InterruptInteraction(Character& officer) {
  // Once the game is lost, no clip plays and control stays as it is.
  if (Config::Step == GameStepEnum::Lost) return;
  SwingDoor("DoorOut");
  HandBack(officer);
}

void InteractionSeat::ReachInteraction(Character& officer) { officer.originalParent->SetParent(FinalSitPos); }

void InteractionSeat::StartInteraction(Character&) {
  Config::MyControl->ChangeControl(Mode(), Config::isRestarting, thisVehicle);
}

}  // namespace game
