/*
 * Takes the officer through the use of a nearby object as a state machine: Move,
 * WalkToInteraction, ReachInteraction, ContinuouslyInteract, and back to Move through Settle.
 * Trigger contacts keep the list of objects in reach, from which one is chosen while he is in
 * Move. A walk is steered through the character's moveTarget, and later trigger contacts lead it
 * on or end it. On arrival his body stops following physics; he is then seated by timed routines
 * in a car, or placed directly elsewhere. currentInteractiveObject holds the choice,
 * currentInterruptable the object in use.
 */
#include "game/player/officer/character_interaction.h"

#include "engine/physics/physics.h"
#include "game/core/manage_dialog.h"
#include "game/player/officer/character.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {
namespace {

constexpr float GentleTurn = 2, BriskTurn = 4;  // per second
constexpr float SightHeight = 0.5f;             // metres
constexpr float SeatDelay = 0.8f;               // seconds, while he opens the door

// A vehicle counts only while it has a current mission and is not detached; the two interaction
// types count unconditionally.
bool StartsAMission(Ref<InteractiveObject> object) {
  const Ref<VehiclePhysics> vehicle = object->thisVehicle;
  return object.As<InteractionBasejump>() || object.As<InteractionCharacter>() ||
         (vehicle && vehicle->CurrentMission && !vehicle->isDetached);
}

/// He stands on the ground upright, however his vehicle has come to rest.
Pose Upright(const Node& node) { return {node.Position(), Quat::Yaw(node.Angles().y)}; }

}  // namespace

// Starts from the rule that Settle restores: the two layers collide except from the start of a
// walk until control returns.
void CharacterInteraction::OnCreate() { Physics::IgnoreLayers(layerCharacter, layerVoiture, false); }

void CharacterInteraction::OnFrame() {
  // ReachInteraction raised the flag. Turning starts at once, while the move into the seat waits
  // for SeatDelay, so with the default lerp time he turns during the first 0.5 s and moves from
  // 0.8 s to 1.3 s.
  if (const Ref<InteractionCar> car = currentInteractiveObject.As<InteractionCar>();
      car && startLerpCharacterLocationTrigger) {
    const Ref<Node> door = car->interactionStartCollider->Object();
    StartRoutine(LerpCharacterLocation(character->model, door, characterLerpTime, car->SteerAltitude, false, 0));
    StartRoutine(LerpCharacterLocationPosDelay(character->model, door, characterLerpTime, car->SteerAltitude));
  }
  // On the way out one routine both moves and turns him: it waits one second, then takes one
  // second to reach FinalOutPos.
  if (currentInterruptable && startLerpCharacterLocationTriggerOut) {
    StartRoutine(LerpCharacterLocation(character->model, currentInterruptable->FinalOutPos, 1, 0, true, 1));
  }
  // Both flags last for one frame at most, so each request starts its routines once.
  startLerpCharacterLocationTrigger = startLerpCharacterLocationTriggerOut = false;

  // What is destroyed or switched off raises no exit.
  const auto isGone = [](const Ref<InteractiveObject>& object) { return !object || !object->Object().IsActive(); };
  // The erasure runs in every state because it comes first in the condition; only the new choice
  // depends on Move.
  if (std::erase_if(availableInteractiveObjects, isGone) > 0 && state == State::Move) ChooseAgain();
  if (state == State::WalkToInteraction && !currentInteractiveObject) InterruptGoToInteraction();

  GetInOutStatusEnum status = GetInOutStatusEnum::None;
  if (state == State::Move && !availableInteractiveObjects.empty() && !character->IsDead())
    status = GetInOutStatusEnum::GetIn;
  // During the walk the same prompt offers the way out, since InterruptInteraction then cancels
  // the walk.
  if (state == State::WalkToInteraction) status = GetInOutStatusEnum::GetOut;
  Config::MyManageDialog->GetInOutCarUI(status);
}

void CharacterInteraction::OnTriggerEnter(const Collider& other) {
  if (!other.HasTag(Tag::Interractiv)) return;
  const Ref<InteractiveObject> object = other.Object().Get<InteractiveObject>();
  // The duplicate check matters because OnTriggerStay can pass the same collider here again on
  // later steps.
  if (object && std::ranges::count(availableInteractiveObjects, object) == 0) {
    availableInteractiveObjects.push_back(object);
    ChooseAgain();
  }
  if (other.Object().Get<InterractiveStart>()) smallTrigger = other.Object();
  if (state != State::WalkToInteraction || !currentInteractiveObject) return;

  // Arrival needs this object's own start collider. A car's checkpoint instead hands the walk on
  // to its nextCheck, so he goes round the car leg by leg.
  if (currentInteractiveObject->interactionStartCollider == &other) {
    state = State::ReachInteraction;
    ReachInteraction();
  } else if (const auto car = currentInteractiveObject.As<InteractionCar>(); car && car->IsCheckpoint(other)) {
    character->moveTarget = other.Object().Get<InterractiveCheck>()->nextCheck->Object().Position();
    haveToSmoothRotate = BriskTurn;
  }
}

// The match works because moveTarget is a copy of the goal's position; if the goal has moved since
// the copy was taken, it no longer matches.
void CharacterInteraction::OnTriggerStay(const Collider& other) {
  // A walk that begins inside the trigger that it heads for gets no entry from it.
  if (state == State::WalkToInteraction && other.Object().Position() == character->moveTarget) OnTriggerEnter(other);
}

void CharacterInteraction::OnTriggerExit(const Collider& other) {
  if (!other.HasTag(Tag::Interractiv)) return;
  if (const auto object = other.Object().Get<InteractiveObject>();
      object && std::erase(availableInteractiveObjects, object) > 0) {
    Config::MyManageDialog->GetInterractionOut(object);
    ChooseAgain();
  }
  // Leaving one start trigger after entering another must not forget the newer one.
  if (smallTrigger == &other.Object()) smallTrigger = nullptr;
}

void CharacterInteraction::ChooseAgain() {
  // Once he has set out he keeps to his choice, whatever else he passes.
  const Ref<InteractiveObject> closest = FindClosestInteractiveObject();
  // With nothing in reach the previous choice stays as it was.
  if (closest && state == State::Move) currentInteractiveObject = closest;
  Config::MyManageDialog->ResetStatusInterractCar();
}

Ref<InteractiveObject> CharacterInteraction::FindClosestInteractiveObject() {
  // The loop dereferences every entry, so empty references have to go first.
  std::erase_if(availableInteractiveObjects, [](const Ref<InteractiveObject>& object) { return !object; });
  Ref<InteractiveObject> closest;
  float nearest = Infinity;
  for (const Ref<InteractiveObject>& object : availableInteractiveObjects) {
    // The first entry is taken by distance. A later one that starts a mission wins at once, even
    // at 5 m against 1 m.
    if (closest && StartsAMission(object)) return object;
    if (const float distance = Distance(object->Object().Position(), Object().Position()); distance < nearest) {
      closest = object;
      nearest = distance;
    }
  }
  return closest;
}

// Clearing the choice as well makes StartGoToInteraction do nothing until a new object is chosen.
void CharacterInteraction::ResetInterractionHard() {
  ResetInterraction();
  currentInteractiveObject = nullptr;
  smallTrigger = nullptr;
}

bool CharacterInteraction::isSmallTriggerReached() const {
  if (!smallTrigger || !currentInteractiveObject) return false;
  const Ref<VehiclePhysics> vehicle = currentInteractiveObject->thisVehicle;
  // Between two parked cars, the start trigger of one must not count as having reached the other.
  // An object without a vehicle accepts whichever start trigger he stands in.
  return !vehicle || smallTrigger->IsUnder(vehicle->Object());
}

void CharacterInteraction::StartGoToInteraction() {
  if (!currentInteractiveObject || !currentInteractiveObject->interactionStartCollider) return;
  if (state != State::Move || character->IsDead()) return;
  character->InputCanControl(false);
  // Already at the start trigger, he skips the walk; ReachInteraction needs its state set
  // beforehand, because StartInteraction checks it.
  if (isSmallTriggerReached()) {
    state = State::ReachInteraction;
    ReachInteraction();
    return;
  }
  state = State::WalkToInteraction;
  if (const Ref<InteractionCar> car = currentInteractiveObject.As<InteractionCar>()) {
    FindClosestCheck_CAR(*car);
  } else {
    FindClosestCheck_SIMPLE();
  }
  // Lets him pass through vehicles on his way, so that a body in the vehicle layer cannot hold him
  // up; Settle turns the collisions back on.
  Physics::IgnoreLayers(layerCharacter, layerVoiture);
}

void CharacterInteraction::FindClosestCheck_SIMPLE() {
  character->moveTarget = currentInteractiveObject->interactionStartCollider->Object().Position();
  haveToSmoothRotate = GentleTurn;
}

void CharacterInteraction::FindClosestCheck_CAR(const InteractionCar& car) {
  // Both ends of the sight line are raised: with the start collider at height 1, the eye is at
  // 1.5, whatever the officer's own height.
  const Vec3 eye = Object().Position().WithY(car.interactionStartCollider->Object().Position().y + SightHeight);
  // The order is the preference: the start collider if it is in plain sight, else the first
  // visible checkpoint, from which OnTriggerEnter leads him on.
  for (const Ref<Collider>& goal : {car.interactionStartCollider, car.checkColliderFL, car.checkColliderBL,
                                    car.checkColliderFR, car.checkColliderBR}) {
    character->moveTarget = goal->Object().Position();
    haveToSmoothRotate = goal == car.interactionStartCollider ? 0 : BriskTurn;
    if (!Physics::Linecast(eye, character->moveTarget + Vec3::Up * SightHeight, {.Layers = layerMask})) return;
  }
  // With every line blocked he heads for the front left checkpoint anyway, turning at once.
  character->moveTarget = car.checkColliderFL->Object().Position();
  haveToSmoothRotate = 0;
}

void CharacterInteraction::ForceCharPos(Ref<InteractiveObject> object) {
  currentInteractiveObject = object;
  character->InputCanControl(false);
  state = State::ReachInteraction;
  if (object.As<InteractionCar>()) character->SetPosition(object->interactionStartCollider->Object());
  ReachInteraction();
}

void CharacterInteraction::ReachInteraction() {
  if (const Ref<InteractiveObject> object = currentInteractiveObject) {
    // Comes before the placement, so that the body is kinematic and its collider a trigger when it
    // is put inside or against the object.
    SetSolid(false);
    character->Trigger(object->animatorTriggerStart);
    if (object.As<InteractionCar>()) {
      startLerpCharacterLocationTrigger = true;
      // Only the body jumps to the door; the model stays behind for the routines to move. The
      // state remains ReachInteraction until StartInteraction is called.
      Object().SetPose(object->interactionStartCollider->Object().WorldPose());
    } else {
      Place(object->FinalSitPos->WorldPose());
      // Here the object gets StartInteraction before its ReachInteraction, as there is no getting
      // in to wait for.
      StartInteraction();
    }
    object->ReachInteraction(*character);
  }
  character->StopCharacter();
}

void CharacterInteraction::StartInteraction() {
  // A call that comes in another state, such as a late or repeated animation event, is ignored.
  if (state != State::ReachInteraction) return;
  currentInterruptable = currentInteractiveObject;
  state = State::ContinuouslyInteract;
  currentInterruptable->StartInteraction(*character);
}

void CharacterInteraction::PlayInteractionAudio() {
  if (currentInteractiveObject) currentInteractiveObject->PlayInteractionAudio(*character);
}

// While he is still getting in, in ReachInteraction, neither branch applies and the request only
// forgets the start trigger.
void CharacterInteraction::InterruptInteraction() {
  smallTrigger = nullptr;
  if (state == State::WalkToInteraction) {
    InterruptGoToInteraction();
  } else if (state == State::ContinuouslyInteract) {
    ResetInterraction();
    currentInterruptable->InterruptInteraction(*character);
    if (currentInterruptable.As<InteractionCar>()) {
      // For a car, control is not given back here but by a later RetrieveControlToCharacter, which
      // leaves time for the way out.
      startLerpCharacterLocationTriggerOut = true;
    } else {
      RetrieveControlToCharacter();
    }
  }
}

void CharacterInteraction::RetrieveControlToCharacter() {
  if (state != State::InterruptInteraction && state != State::Interact) return;
  // A seat or exit routine still running would go on pulling the model after control has returned.
  StopAllRoutines();
  Settle();
  if (currentInterruptable && !currentInterruptable.As<InteractionCar>())
    Place(Upright(*currentInterruptable->FinalOutPos));
  // Without this he would turn back to the heading he had before the interaction.
  character->goalHorizontalForward = character->horizontalForward = character->model->Forward();
  ChooseAgain();
}

void CharacterInteraction::InterruptGoToInteraction() {
  character->StopCharacter();
  Settle();
  character->goalHorizontalForward = character->horizontalForward = character->model->Forward().Flat();
  ChooseAgain();
}

/// Gives the officer back to the player and to the world, where his model stands.
void CharacterInteraction::Settle() {
  state = State::Move;
  Physics::IgnoreLayers(layerCharacter, layerVoiture, false);
  character->InputCanControl(true);
  // Taken before the root is detached and reset, since both can shift the model beneath it. Place
  // then restores this world pose, and only after that does the body become solid.
  const Pose standing = Upright(*character->model);
  character->originalParent->SetParent({});
  character->originalParent->SetLocalPose({});
  Place(standing);
  SetSolid(true);
}

void CharacterInteraction::SetSolid(bool solid) {
  character->followPhysics = solid;
  // For a dead officer only followPhysics changes; his body and collider are left alone.
  if (character->IsDead()) return;
  character->body->SetKinematic(!solid);
  Object().Get<Collider>()->SetTrigger(!solid);
}

void CharacterInteraction::Place(const Pose& pose) {
  // Model and body lie side by side under the root, so moving one does not carry the other.
  character->model->SetPose(pose);
  Object().SetPose(pose);
}

// With changePos he moves and takes only the target's yaw; without it he only turns, to its full
// rotation, and altitude has no effect.
Routine CharacterInteraction::LerpCharacterLocation(Ref<Node> moved, Ref<Node> target, float time, float altitude,
                                                    bool changePos, float delay) {
  if (delay > 0) co_await Wait(delay);
  for (float i = 0; i < 1 && target;) {
    // Each step blends from where he is now, so the remainder shrinks ever faster: with i at 0.2,
    // 0.4, 0.6, 0.8 and 1, about 0.8, 0.48, 0.19, 0.04 and 0 of the way is left. A target that
    // disappears ends the loop early.
    i += Clock::Delta() / time;
    if (changePos) moved->SetPosition(Lerp(moved->Position(), target->Position() + Vec3::Up * altitude, i));
    moved->SetRotation(Lerp(moved->Rotation(), changePos ? Upright(*target).Rotation : target->Rotation(), i));
    co_await NextFrame();
  }
}

Routine CharacterInteraction::LerpCharacterLocationPosDelay(Ref<Node> moved, Ref<Node> target, float time,
                                                            float altitude) {
  co_await Wait(SeatDelay);
  for (float i = 0; i < 1 && target;) {
    i += Clock::Delta() / time;
    moved->SetPosition(Lerp(moved->Position(), target->Position() + Vec3::Up * altitude, i));
    co_await NextFrame();
  }
}

void AnimatorEvents::StartInteraction() { character->interaction->StartInteraction(); }
void AnimatorEvents::RetrieveControlToCharacter() { character->interaction->RetrieveControlToCharacter(); }
void AnimatorEvents::PlayInteractionAudio() { character->interaction->PlayInteractionAudio(); }

}  // namespace game
