#pragma once

#include "game/core/engine_types.h"
#include "game/core/layers.h"

namespace game {

class AnimatorMovement;
class CharacterInteraction;
class GunCharacter;
class IKController;
class InteractiveObject;
class JumpAudio;
class OmbreCharacter;
class RagdollController;

/// The officer on foot: he walks, jumps, falls, glides and dies. It sits on his physics body, beside which his root
/// holds the animated model and the shadow.
class Character : public Component {
 public:
  enum class StatusEnum { None, Ground, Fall, Paraglider, Dead, Jumping, FallLight };

  float MAXSPEED_RUN = 0.9f;  // caps of the walk's magnitude
  float MAXSPEED_WALK = 0.3f;
  float speedSpeedLerp = 0.2f;       // seconds of damping on the animation's pace
  float speedAngleTurn = 0.03f;      // degrees per physics step, per degree of the stick
  float CharacterSpeed = 1;          // m/s at magnitude 1
  float JUMP_HEIGHT = 8;             // m/s upwards
  float LimitSpeedToFallLight = -5;  // vertical m/s
  float LimitSpeedToFall = -13;
  float LimitSpeedToFallDeath = -13;
  float DragFall = 0.5f;
  float DragGliderDefault = 3.5f;
  float DragDefault = 0.3f;
  float GLIDER_SPEED_TURN = 20;                   // 0.8 times this in degrees per second
  float GLIDER_ANGLE_ROLL = 25;                   // degrees
  Vec2 GLIDER_ANGLE_PITCH{-10, 30};               // degrees, in free fall
  Vec2 GLIDER_FALLMAXSPEED_FWD{10, 40};           // m/s: stick centred, stick forward
  Vec2 GLIDER_FALLMAXSPEED_BACK{-8, 0};           // m/s: stick back, stick centred
  Vec2 GLIDER_FALLMAXSPEED_FALLDRAG{0.6f, 0.3f};  // stick centred, stick forward
  Vec2 GLIDER_MAXSPEED_FWD{5, 25};
  Vec2 GLIDER_MAXSPEED_BACK{-8, 0};
  int layerCharacter = PlayerBodyLayer;
  int layerVoiture = PlayerLayer;
  bool canControl = true;     // the player's stick drives the walk
  bool followPhysics = true;  // false while an interaction moves the model

  Ref<Animator> animator;
  Template heliSplash;
  Ref<Node> Head;
  Ref<JumpAudio> myJumpAudio;
  Ref<SoundSource> AudioWind;
  Ref<Node> GliderPos, ParagliderPivot;
  Ref<Node> thisOmbre;  // "ombre": the shadow

  StatusEnum Status = StatusEnum::None;
  bool IsInterior = false;
  float Speed = 0, SpeedForward = 0, SpeedAltitude = 0;  // m/s
  float directionMagnitude = 0, strafeMagnitude = 0;
  Vec3 goalHorizontalForward, horizontalForward;
  Vec3 moveTarget;  // walked to while the player has no control
  bool isMove = false;
  float DragGliderCurrent = 0;
  Vec2 GLIDER_FALLMAXSPEED_FALLDRAG_CURRENT{0.6f, 0.3f};
  float inputAxeX = 0, inputAxeY = 0;
  bool JumpOutFromAir = false;

  Ref<Body> body;
  Ref<CharacterInteraction> interaction;
  Ref<RagdollController> ragdoll;
  Ref<IKController> ikController;
  Ref<GunCharacter> gunCharacter;
  Ref<AnimatorMovement> animatorMovement;
  Ref<OmbreCharacter> myOmbre;
  Ref<Node> model;
  Ref<Node> originalParent;  // the root

  void SetStatus(StatusEnum status);
  bool IsDead() const { return Status == StatusEnum::Dead; }

  void InputPadX(float x);
  void InputPadY(float y) { inputAxeY = y; }
  float GetInputPadX() const { return inputAxeX; }
  void InputReset() { inputAxeX = inputAxeY = 0; }
  /// Ends the walk and the aim.
  void StopCharacter();
  void InputJump();
  /// Opens the glider in a fall, and closes it in a glide.
  void InputParaglider(bool on);
  void InputJumpOutFromAir();
  void InputCrounch() { Trigger("GetCrounch"); }
  void SetFlying() { Trigger("GetFlying"); }
  void SetDragGliderDefault() { DragGliderCurrent = DragGliderDefault; }
  void SetDragGlider(float drag) { DragGliderCurrent = drag; }
  void SetDragFallDefault() { SetDragFall(GLIDER_FALLMAXSPEED_FALLDRAG); }
  void SetDragFall(Vec2 drag) { GLIDER_FALLMAXSPEED_FALLDRAG_CURRENT = drag; }

  void InputCanControl(bool yes);
  /// Switches the body and the shadow on, or off for a ride or a screen.
  void InputChangeControl(bool isActive);
  void SetInterior(bool yes);
  /// True walks to the object in reach; false cancels the walk, or leaves the object.
  void InputInteraction(bool go);
  void StartGoToInteraction();
  void InterruptInteraction();
  void ForceCharacterPos(Ref<InteractiveObject> object);
  void SetPosition(Ref<Node> CharacterPos);
  void ForcePositionRotation(Vec3 pos, Vec3 forward);

  /// `force` throws the body out of a crashing aircraft or helicopter.
  void InputKill(float force);
  void FailedWater();

  /// 2 while aiming, 1 just after, else 0.
  void InputIsAim(int aim);
  void InputShooting() { Trigger("Shooting"); }
  void InputReload() { Trigger("Reload"); }
  void InputGrenade() { Trigger("Grenade"); }
  void InputChangeWeapon() { Trigger("ChangeWeapon"); }
  void InputSetWeapon(int type);
  /// Fires a trigger of the animator, which a dead officer no longer has.
  void Trigger(std::string_view name);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override { UpdateMe(Clock::Delta()); }
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnTriggerEnter(const Collider& other) override;

  void UpdateMe(float deltaTime);
  void Walk(float deltaTime);
  void GetInputUser(float deltaTime);
  void GetInputNoControl(float deltaTime);
  void SteerInAir(float maxPitch, Vec2 pitchLimits, float share, float deltaTime);
  void FlyForward(Vec2 forwardSpeeds, Vec2 backSpeeds, float share);
  void FreeFall(float deltaTime);
  void Glide(float deltaTime);
  void PushAnimatorVariables();
  void EnterGround();
  void EnterAir(const char* trigger, float drag, int view);
  void Land();
  void Die(const char* reason);
  void JumpButtonWait();
  void RestoreColission();
  void ShowTutoParachute();

  float currentAngle = 0;  // the stick's smoothed angle from straight ahead
  bool wantBackwardsWalk = false;
  float TimeGrounded = 0, TimeJumping = 0, TimeFalling = 0;
  Vec3 FallRotation, LastFallRotation;
  float FallSpeedfwd = 0;
  int JumpParachuteTuto = 0;
};

/// Keeps the officer's model on his body, and lets the animation move it while he gets in or out.
class AnimatorMovement : public Component {
 public:
  Ref<Character> character;

  /// Turns the body to its facing and puts the model on it.
  void SetPositionRotation();

 private:
  void OnCreate() override;
  void FollowRootMotion();

  Ref<Animator> animator;
};

}  // namespace game
