/*
 * Runs the officer as a state machine over Status: walking, jumping, falling, gliding and dead.
 * Input methods store axes or ask for a change; UpdateMe then moves him by his status, updates the
 * animator, places the model and looks at the new speed for the start of a fall. Status changes go
 * through SetStatus, which sets up drag, view, wind and glider, and contacts bring him back to
 * Ground or kill him. Dead is final, because the ragdoll then destroys the body and animator the
 * rest relies on. With followPhysics the body leads the model; without it AnimatorMovement lets
 * root motion move the model.
 */
#include "game/player/officer/character.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "game/combat/health_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/player/avatar.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/player_move.h"
#include "game/player/officer/body_effects.h"
#include "game/player/officer/body_pose.h"
#include "game/player/officer/character_interaction.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace game {
namespace {

using enum Character::StatusEnum;

constexpr const char* ParachuteTipsKey = "TutoJumpParachute";
constexpr int MostParachuteTips = 4;
constexpr float StickTurnRate = 500;   // degrees per second
constexpr float GuidedPace = 0.4f;     // magnitude of the walk to a vehicle
constexpr float FastestStepUp = 1.2f;  // m/s; any faster, and a kerb would throw him into the air
constexpr float GliderPitch = 15;      // degrees
constexpr float LongestSafeFall = 2;   // seconds

bool IsOfferedAVehicle() { return Config::MyManageDialog->currentStatusInterrractCar == GetInOutStatusEnum::GetIn; }

}  // namespace

void Character::OnCreate() {
  Config::MyCharacter = this;
  Config::MyCharacterGO = originalParent = Object().Parent();
  body = Object().Get<Body>();
  interaction = Object().Get<CharacterInteraction>();
  model = animator->Object();
  ragdoll = model->Get<RagdollController>();
  ikController = model->Get<IKController>();
  gunCharacter = model->Get<GunCharacter>();
  animatorMovement = model->Get<AnimatorMovement>();
  myOmbre = originalParent->GetInChildren<OmbreCharacter>();
  // The helpers reach the officer through these pointers, so they are set here before any update
  // runs.
  animatorMovement->character = model->Get<AnimatorEvents>()->character = interaction->character = ragdoll->character =
      this;
  model->Get<CharacterSteer>()->animator = animator;
  model->SetInterpolated(true);
  AvatarManager::Instance->SetCharacter(*model->Get<AvatarCharacter>());

  horizontalForward = Object().Forward();
  SetDragGliderDefault();
  JumpParachuteTuto = Preferences::GetInt(ParachuteTipsKey);
}

void Character::OnStart() {
  Config::MyGunsManager->CharacterSpawn();
  // Left until OnStart because EnterGround closes the glider, which ParagliderManager registers in
  // its own OnCreate.
  SetStatus(Ground);
}

void Character::UpdateMe(float deltaTime) {
  if (Status == Dead) return;
  if (Status == Ground || Status == Jumping) Walk(deltaTime);
  if (Status == Fall) FreeFall(deltaTime);
  if (Status == Paraglider) Glide(deltaTime);
  PushAnimatorVariables();
  // Comes after Walk, whose horizontalForward it turns the body to.
  animatorMovement->SetPositionRotation();

  const Vec3 velocity = body->Velocity();
  Speed = Lerp(Speed, velocity.Length(), 4 * deltaTime);
  SpeedAltitude = velocity.y;
  SpeedForward = Dot(velocity, Object().Forward());
  // The second of grace after touching down keeps the landing itself from counting as a new fall.
  if (Status == Ground && SpeedAltitude < LimitSpeedToFallLight && Clock::Time() - TimeGrounded > 1)
    SetStatus(FallLight);
  // Walking off an edge leads through FallLight to Fall, a jump straight to Fall. If the speed is
  // past both limits, both changes happen in this one call.
  if ((Status == Jumping || Status == FallLight) && SpeedAltitude < LimitSpeedToFall) SetStatus(Fall);
  if (Input::WasPressed(Key::Space) && followPhysics) InputJump();
}

void Character::Walk(float deltaTime) {
  // With neither control nor followPhysics the magnitudes keep their last values, but the return
  // below means they drive no velocity.
  if (canControl) {
    GetInputUser(deltaTime);
  } else if (followPhysics) {
    GetInputNoControl(deltaTime);
  }
  if (!followPhysics) return;
  const Vec3 pace = Object().DirectionToWorld({strafeMagnitude, 0, directionMagnitude}) * CharacterSpeed;
  const float rise = body->Velocity().y;
  // Pace replaces the horizontal velocity and leaves the vertical to physics, apart from the cap
  // on the ground: a rise of 3 becomes 1.2, a drop of -4 stays, and a jump keeps its full rise.
  body->SetVelocity(pace.WithY(Status == Ground ? Min(rise, FastestStepUp) : rise));
  // On the move he slides along walls; standing, he does not slide down slopes.
  Object().Get<Collider>()->Friction = Status == Ground && pace.Length() < 0.1f ? 1 : 0;
}

void Character::GetInputUser(float deltaTime) {
  isMove = true;
  if (Config::MyGunsManager->AimStatus == GunsManager::AimEnum::Aiming) {
    directionMagnitude = Clamp(inputAxeY, -MAXSPEED_WALK, MAXSPEED_WALK);
    strafeMagnitude = Clamp(inputAxeX, -MAXSPEED_WALK, MAXSPEED_WALK);
    // Takes over the turn CHAR_AimStick gave the body. With an older heading here,
    // SetPositionRotation would turn him straight back.
    horizontalForward = Object().Forward();
    wantBackwardsWalk = false;
    return;
  }

  const Vec3 stick{0.8f * inputAxeX, 0, inputAxeY};
  if (stick.Length() > 0.01f) {
    float angle = HeadingOf(stick);
    wantBackwardsWalk = Abs(angle) > 90;
    // Folds a backward angle to the front, so he backs away without turning round: 135 becomes 45,
    // and -135 becomes -45.
    if (wantBackwardsWalk) angle = Sign(angle) * 180 - angle;
    currentAngle = MoveTowards(currentAngle, angle, StickTurnRate * deltaTime);
    // The turn is added to the way he faces now, so a stick held to one side keeps him turning. In
    // a jump it has 0.4 of its strength. A centred stick skips this and leaves the heading as it
    // was.
    horizontalForward =
        Quat::Yaw((Status == Jumping ? 0.4f : 1) * speedAngleTurn * currentAngle) * Object().Forward().Flat();
  }
  const float cap = Min(wantBackwardsWalk ? MAXSPEED_WALK : MAXSPEED_RUN,
                        Config::MyControlSetting->SPEED_ATTENUATION_TURN.Evaluate(Abs(currentAngle)));
  // A stick pushed fully into a corner has a length of about 1.28, from 0.8 and 1, so the cap is
  // also what stops diagonals from being faster.
  directionMagnitude = Min(stick.Length(), cap) * (wantBackwardsWalk ? -1 : 1);
  strafeMagnitude = 0;
}

void Character::GetInputNoControl(float deltaTime) {
  directionMagnitude = GuidedPace;
  strafeMagnitude = 0;
  wantBackwardsWalk = false;
  isMove = true;
  goalHorizontalForward = (moveTarget - Object().Position()).Flat();
  const float rate = interaction->haveToSmoothRotate;
  // A rate of 0 means no smoothing: the share is then 1 and he faces the target at once.
  horizontalForward = Lerp(horizontalForward, goalHorizontalForward, rate != 0 ? rate * deltaTime : 1);
}

void Character::SteerInAir(float maxPitch, Vec2 pitchLimits, float share, float deltaTime) {
  // Pitch and roll ease towards an angle set by the stick and so level out when it is released.
  // Yaw adds up instead, and keeps the heading reached.
  FallRotation = {Lerp(FallRotation.x, Clamp(maxPitch * inputAxeY, pitchLimits.x, pitchLimits.y), share),
                  FallRotation.y + GLIDER_SPEED_TURN * inputAxeX * deltaTime * 0.8f,
                  Lerp(FallRotation.z, -GLIDER_ANGLE_ROLL * inputAxeX, share)};
}

void Character::FlyForward(Vec2 forwardSpeeds, Vec2 backSpeeds, float share) {
  // Forward speed answers twice as fast as the stick: at 0.25 it is already halfway between the
  // two forward speeds. Below -0.1 the backward pair takes over, and at -0.5 the speed is midway
  // between those.
  const float wanted = inputAxeY >= -0.1f ? Lerp(forwardSpeeds.x, forwardSpeeds.y, 2 * inputAxeY)
                                          : Lerp(backSpeeds.y, backSpeeds.x, -inputAxeY);
  FallSpeedfwd = Lerp(FallSpeedfwd, wanted, share);
  // Height is left to gravity and drag; FlyForward sets the horizontal part alone.
  body->SetVelocity((Object().Forward() * FallSpeedfwd).WithY(body->Velocity().y));
}

void Character::FreeFall(float deltaTime) {
  SteerInAir(GLIDER_ANGLE_PITCH.y, GLIDER_ANGLE_PITCH, 1.5f * deltaTime, deltaTime);
  Object().SetAngles(FallRotation);
  FlyForward(GLIDER_FALLMAXSPEED_FWD, GLIDER_FALLMAXSPEED_BACK, 0.5f * deltaTime);
  body->Drag = Lerp(GLIDER_FALLMAXSPEED_FALLDRAG_CURRENT.x, GLIDER_FALLMAXSPEED_FALLDRAG_CURRENT.y, inputAxeY);
  AudioWind->Pitch = 0.9f + 0.5f * Clamp01(FallRotation.x / GLIDER_ANGLE_PITCH.y);
}

void Character::Glide(float deltaTime) {
  SteerInAir(GliderPitch, {-GliderPitch, GliderPitch}, 0.5f * deltaTime, deltaTime);
  // RotateAround adds to the present pose, so it must get the change since the last step; the full
  // angles would pile up. Turning about the pivot swings him under the glider instead of spinning
  // him on the spot.
  const Vec3 turn = FallRotation - std::exchange(LastFallRotation, FallRotation);
  const Vec3 pivot = ParagliderPivot->Position();
  Node& self = Object();
  self.RotateAround(pivot, self.Right(), turn.x);
  self.RotateAround(pivot, self.Forward(), turn.z);
  self.RotateAround(pivot, Vec3::Up, turn.y);
  FlyForward(GLIDER_MAXSPEED_FWD, GLIDER_MAXSPEED_BACK, 0.3f * deltaTime);
  AudioWind->Pitch = 0.7f + 0.5f * Clamp01(FallRotation.x / GliderPitch);
}

void Character::PushAnimatorVariables() {
  if (!animator) return;
  // Sizes and directions go separately: a strafe of -0.4 is sent as 0.4 with a StrafeDirection of
  // -1.
  animator->SetFloat("Vertical", Abs(directionMagnitude), speedSpeedLerp, Clock::Step());
  animator->SetFloat("Horizontal", Abs(strafeMagnitude), speedSpeedLerp, Clock::Step());
  animator->SetBool("IsMove", isMove);
  animator->SetFloat("WalkDirection", wantBackwardsWalk || directionMagnitude < 0 ? -1 : 1);
  animator->SetFloat("StrafeDirection", Sign(strafeMagnitude));
}

void Character::SetStatus(StatusEnum status) {
  if (status == Status || Status == Dead) return;
  // Set before the switch, because EnterAir reads it to decide whether the glider opens.
  Status = status;
  // Keeps his heading and drops pitch and roll. Both copies must match, or the first Glide step
  // would turn him by the leftover difference.
  FallRotation = LastFallRotation = {0, Object().Angles().y, 0};
  const ControlManager& control = *Config::MyControl;
  control.goParagliderBTChar->SetActive(status == Fall || status == Paraglider);
  control.goJumpBTChar->Object().SetActive(status == Ground || status == Jumping);

  switch (status) {
    case Ground: EnterGround(); break;
    case Fall:
      TimeFalling = Clock::Time();
      StopCharacter();
      EnterAir("GetFalling", DragFall, CameraMove::FallingView);
      Config::MyGunsManager->PutawayWeapon(true);
      break;
    case Paraglider:
      EnterAir("GetParagliding", DragGliderCurrent, CameraMove::GlidingView);
      FallSpeedfwd = 0.5f * GLIDER_MAXSPEED_FWD.y;
      Object().SetAngles(FallRotation);
      break;
    case Jumping:
      TimeJumping = Clock::Time();
      Trigger("GetJump");
      // This wipes his horizontal speed, which Walk puts back in the next step. JUMP_HEIGHT serves
      // as a speed here.
      body->SetVelocity(Vec3::Up * JUMP_HEIGHT);
      break;
    case FallLight: Trigger("GetFallLight"); break;
    case Dead: AudioWind->Stop(); break;
    case None: break;
  }
}

void Character::EnterGround() {
  TimeGrounded = Clock::Time();
  // A trigger the animator has not used yet would otherwise send him back into the air pose after
  // landing.
  for (const char* trigger : {"GetFallLight", "GetFalling", "GetParagliding", "GetJump"})
    animator->ResetTrigger(trigger);
  animator->SetBool("Airborne", false);
  goalHorizontalForward = Object().Forward();
  horizontalForward = goalHorizontalForward.Flat();
  body->Drag = DragDefault;
  AudioWind->Stop();
  FallSpeedfwd = 0.5f * GLIDER_FALLMAXSPEED_FWD.y;
  // Brings back the indoor or normal view that EnterAir replaced.
  SetInterior(IsInterior);
  Config::MyControl->MyParaglider->OpenGlider(false);
  if (!IsOfferedAVehicle()) CallAfter(0.2f, &Character::JumpButtonWait);
  Config::MyGunsManager->PutawayWeapon(false);
}

void Character::EnterAir(const char* trigger, float drag, int view) {
  animator->ResetTrigger("GetGround");
  animator->SetBool("Airborne", true);
  Trigger(trigger);
  body->Drag = drag;
  // Switching between falling and gliding must not restart the wind.
  if (!AudioWind->IsPlaying()) AudioWind->Play();
  Config::MyCamera->ChangeCameraCharacterPos(view);
  Config::MyControl->MyParaglider->OpenGlider(Status == Paraglider);
}

void Character::OnContactBegin(const Contact& contact) {
  if (Status == Dead) return;
  if (contact.Other->Layer() == WaterLayer) FailedWater();
  if (contact.Other->HasTag(Tag::Train)) Die("你坐火车了。..");

  // Time counts from entering Fall, not from leaving the ground. Opening the glider leaves Fall,
  // so a landing under it is not judged by speed or time.
  if (Status == Fall && (SpeedAltitude < LimitSpeedToFallDeath || Clock::Time() - TimeFalling > LongestSafeFall)) {
    Die("你摔倒了。..");
  } else if (Status == Fall || Status == Jumping || Status == FallLight) {
    Land();
  } else if (Status == Paraglider && Utils::isHorizontale(contact.Normal)) {
    SetStatus(Ground);
  }
}

void Character::OnContactStay(const Contact& contact) {
  if (!Utils::isHorizontale(contact.Normal)) return;
  // Ground he never quite left makes no new contact, so a light fall has to end here. A jump waits
  // one second, or the ground he is taking off from would end it at once.
  if (Status == FallLight || (Status == Jumping && Clock::Time() - TimeJumping > 1)) Land();
  // A glide that first met a steep slope makes no new contact when it has slid to level ground.
  if (Status == Paraglider) SetStatus(Ground);
}

void Character::OnTriggerEnter(const Collider& other) {
  if (Status != Dead && other.Layer() == WaterLayer) FailedWater();
}

void Character::Land() {
  Trigger("GetGround");
  SetStatus(Ground);
  myJumpAudio->PlayJumpEnd();
}

void Character::Die(const char* reason) {
  // Stored before InputKill, which may report the mission lost straight away.
  Config::MyAirplaneMaps->LostExplication = reason;
  InputKill(0);
}

void Character::FailedWater() {
  // Water can report both a contact and a trigger; once the game is lost, the second does nothing.
  if (Config::Step == GameStepEnum::Lost) return;
  Spawn(heliSplash, Object().Position());
  Die("你淹死了");
  Config::myMissionManager->LostMission();
}

void Character::InputKill(float force) {
  thisOmbre->SetActive(false);
  // Must come before EnableRagdoll: with Status at Dead, UpdateMe and the contact handlers return
  // early and do not touch the destroyed body.
  SetStatus(Dead);
  ragdoll->EnableRagdoll(force);
  Config::MyHealth->ForceKill();
  if (!Config::MyAirplaneMaps->CurrentMission) Config::myMissionManager->LostMission();
}

void Character::InputPadX(float x) {
  inputAxeX = ControlSettings::Shape(Config::MyControlSetting->TURN_ATTENUATION, x);
}

void Character::StopCharacter() {
  InputReset();
  directionMagnitude = strafeMagnitude = 0;
  // With isMove off, SetPositionRotation leaves his rotation alone.
  isMove = false;
  Config::MyGunsManager->SetInputAim(GunsManager::AimEnum::None);
}

void Character::InputJump() {
  if (Status != Ground) return;
  // A landing trigger still waiting would cut the jump animation short.
  animator->ResetTrigger("GetGround");
  SetStatus(Jumping);
  Config::MyControl->goJumpBTChar->SetTexture(true);
  myJumpAudio->PlayJumpStart();
}

void Character::JumpButtonWait() {
  CancelAllCalls();
  // Checked again because he may have jumped, or been offered a vehicle, during the 0.2 seconds
  // since landing.
  if (Status == Ground && !IsOfferedAVehicle()) Config::MyControl->goJumpBTChar->SetTexture(false);
}

// Works as a toggle between falling and gliding and ignores its argument; in other statuses it
// just hides the tip.
void Character::InputParaglider(bool) {
  Config::MyControl->TutoParaglider->SetActive(false);
  if (Status == Fall) {
    SetStatus(Paraglider);
  } else if (Status == Paraglider) {
    SetStatus(Fall);
  }
}

void Character::InputJumpOutFromAir() {
  if (Status == Dead) return;
  SetStatus(Fall);
  // Lets him pass through the vehicle he is leaving; RestoreColission is due three seconds later.
  Physics::IgnoreLayers(layerCharacter, layerVoiture);
  CallAfter(3, &Character::RestoreColission);
  const Ref<HelicopterPhysics> helicopter = Config::MyControl->MyHeli;
  if (Config::PlayerControl != Config::PlayerControlEnum::Helicopter || !helicopter->JumpDontCrash) {
    // Throws him clear, except from a helicopter with JumpDontCrash set.
    body->SetVelocity(Vec3::Up * 10);
  }
  if (JumpParachuteTuto >= MostParachuteTips) return;
  // The count is saved, so the tip appears for four jumps in total, not four in each run.
  Preferences::SetInt(ParachuteTipsKey, ++JumpParachuteTuto);
  Preferences::Save();
  CallAfter(1, &Character::ShowTutoParachute);
}

void Character::RestoreColission() { Physics::IgnoreLayers(layerCharacter, layerVoiture, false); }

void Character::ShowTutoParachute() { Config::MyControl->TutoParaglider->SetActive(true); }

void Character::InputCanControl(bool yes) {
  canControl = yes;
  if (!JumpOutFromAir) Config::MyGunsManager->PutawayWeapon(!yes);
}

void Character::InputChangeControl(bool isActive) {
  if (!isActive) {
    StopCharacter();
    // No more steps come to ease the walk out.
    if (animator) animator->SetBool("IsMove", false);
  }
  if (animatorMovement) animatorMovement->SetEnabled(isActive);
  Object().SetActive(isActive);
  thisOmbre->SetActive(isActive && Status != Dead);
}

void Character::SetInterior(bool yes) {
  IsInterior = yes;
  Config::MyCamera->ChangeCameraCharacterPos(yes ? CameraMove::IndoorView : CameraMove::NormalView);
}

void Character::InputInteraction(bool go) {
  if (!go) {
    // Cancelling works without control too, while starting needs it.
    InterruptInteraction();
  } else if (canControl) {
    StartGoToInteraction();
  }
}

void Character::StartGoToInteraction() { interaction->StartGoToInteraction(); }
void Character::InterruptInteraction() { interaction->InterruptInteraction(); }
void Character::ForceCharacterPos(Ref<InteractiveObject> object) { interaction->ForceCharPos(object); }

void Character::SetPosition(Ref<Node> CharacterPos) {
  // Read before the nodes move. The offset then sits in originalParent alone, with body and model
  // at zero beneath it.
  const Pose place = CharacterPos->WorldPose();
  model->SetLocalPose({});
  Object().SetLocalPose({});
  originalParent->SetLocalPose(place);
  // Without this the next step would turn him back to his old heading.
  goalHorizontalForward = horizontalForward = Object().Forward();
}

void Character::ForcePositionRotation(Vec3 pos, Vec3 forward) {
  Object().SetPose({pos, Quat::Look(forward.Flat())});
  goalHorizontalForward = horizontalForward = forward;
}

void Character::InputIsAim(int aim) {
  if (!animator) return;
  animator->SetInt("Aim", aim);
  // Aim 2 alone turns head and chest; other values let them ease back.
  if (aim == 2) {
    ikController->SetAimStart();
  } else {
    ikController->SetAimEnd();
  }
}

void Character::InputSetWeapon(int type) {
  if (animator) animator->SetInt("WeaponType", type);
}

void Character::Trigger(std::string_view name) {
  if (animator) animator->SetTrigger(name);
}

void AnimatorMovement::OnCreate() {
  animator = Object().Get<Animator>();
  animator->OnRootMotion.Subscribe(*this, &AnimatorMovement::FollowRootMotion);
}

void AnimatorMovement::SetPositionRotation() {
  Node& body = character->Object();
  const Vec3 facing = character->horizontalForward.Flat();
  // A heading of almost no length gives no direction to look in, so he keeps his rotation.
  if (character->isMove && facing.LengthSquared() >= 1e-10f) body.SetRotation(Quat::Look(facing));
  if (character->followPhysics) Object().SetPose(body.WorldPose());
}

void AnimatorMovement::FollowRootMotion() {
  // Root motion applies just when physics does not lead, or the two would both move the model.
  if (IsEnabled() && !character->followPhysics) animator->ApplyRootMotion();
}

}  // namespace game
