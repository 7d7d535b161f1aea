#pragma once

#include <vector>

#include "game/core/config.h"
#include "game/core/engine_types.h"

namespace game {

class InteractionCar;
class InteractiveObject;

/// Knows what is within the officer's reach, walks him to it, seats him and brings him out again.
class CharacterInteraction : public Component {
 public:
  enum class State { Move, WalkToInteraction, ReachInteraction, Interact, ContinuouslyInteract, InterruptInteraction };

  Ref<Character> character;
  float characterLerpTime = 0.5f;          // seconds of the move into a car's seat
  unsigned layerMask = 1u << PlayerLayer;  // what blocks the way to a car's door
  int layerCharacter = PlayerBodyLayer, layerVoiture = PlayerLayer;

  std::vector<Ref<InteractiveObject>> availableInteractiveObjects;  // in order of entry
  Ref<InteractiveObject> currentInteractiveObject;
  Ref<InteractiveObject> currentInterruptable;  // the one in use
  float haveToSmoothRotate = 0;                 // turn rate of the walk; 0 turns at once

  /// He stands where the current object can be entered without a walk.
  bool isSmallTriggerReached() const;
  State GetState() const { return state; }
  void SetState(State value) { state = value; }

  void StartGoToInteraction();
  /// Cancels the walk, or leaves the object in use.
  void InterruptInteraction();
  /// Seats the officer without the walk.
  void ForceCharPos(Ref<InteractiveObject> object);
  /// Forgets what is in reach.
  void ResetInterraction() { availableInteractiveObjects.clear(); }
  void ResetInterractionHard();
  Ref<InteractiveObject> FindClosestInteractiveObject();

  // Also events of the animations.
  void StartInteraction();
  void RetrieveControlToCharacter();
  void PlayInteractionAudio();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerStay(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;

  void ChooseAgain();
  void FindClosestCheck_CAR(const InteractionCar& car);
  void FindClosestCheck_SIMPLE();
  void ReachInteraction();
  void InterruptGoToInteraction();
  void SetSolid(bool solid);
  void Settle();
  void Place(const Pose& pose);
  Routine LerpCharacterLocation(Ref<Node> moved, Ref<Node> target, float time, float altitude, bool changePos,
                                float delay);
  Routine LerpCharacterLocationPosDelay(Ref<Node> moved, Ref<Node> target, float time, float altitude);

  State state = State::Move;
  Ref<Node> smallTrigger;
  bool startLerpCharacterLocationTrigger = false, startLerpCharacterLocationTriggerOut = false;
};

/// On the officer's model, where the events of his animations arrive.
class AnimatorEvents : public Component {
 public:
  Ref<Character> character;

  void StartInteraction();
  void RetrieveControlToCharacter();
  void PlayInteractionAudio();
};

}  // namespace game
