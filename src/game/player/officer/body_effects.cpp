/*
 * Gives the officer's body its sounds, shadow, glider model and fall at death. While he lives, the
 * footstep, shadow and glider components follow him by frame or physics step. At death
 * RagdollController swaps the animated body for the loose parts under Hips, then tells
 * BloodController, which until then is disabled. From there the parts' contacts come back through
 * BloodPart as thuds and blood.
 */
#include "game/player/officer/body_effects.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/player/control_manager.h"
#include "game/player/officer/body_pose.h"
#include "game/player/officer/character.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {
namespace {

constexpr float ShortestStep = 0.25f;  // seconds
constexpr float FarthestGround = 500;  // metres
constexpr float ShadowLift = 0.04f;
constexpr float BloodLift = 0.3f;
constexpr float HardKnock = 4;  // m/s

}  // namespace

void FootStepController::OnFrame() {
  if (!animator) return;
  pauseTime -= Clock::Delta();
  const float currentFootstepCurve = animator->GetFloat("FootstepCurve");
  // A foot falls when the curve changes sign, as from 0.2 to -0.1. The exchange stores the new
  // value whether or not a sound follows, so a step silenced by the pause is not played late.
  const bool footFalls = Sign(currentFootstepCurve) != Sign(std::exchange(previousFootstepCurve, currentFootstepCurve));
  if (footFalls && pauseTime <= 0 && animator->Velocity().Length() > 0.1f) PlayFootStepAudio();
}

void FootStepController::PlayFootStepAudio() {
  Object().Get<SoundSource>()->PlayOneShot(Utils::Sounds().Pick(dirtSounds));
  pauseTime = ShortestStep;
}

void JumpAudio::PlayOneOf(const std::vector<Sound>& clips) {
  SoundSource& source = *Object().Get<SoundSource>();
  source.Clip = Utils::Sounds().Pick(clips);
  source.Play();
}

float OmbreCharacter::HeightAboveGround() const {
  // DistanceGround already includes ShadowLift, so it is added back: with ground at 10 the shadow
  // lies at 10.04, and an officer at 12 is 2 above ground.
  return lastRaycastHit ? Max(0, myCharacter->Position().y - DistanceGround + ShadowLift) : FarthestGround;
}

void OmbreCharacter::OnStep() {
  const Vec3 officer = myCharacter->Position();
  // The last hit is reused until his height changes by 0.03 or more; after a miss the ray is cast
  // again in each step. It starts one unit above him, so ground level with his feet is still hit.
  if (!lastRaycastHit || Abs(officer.y - lastRayHitCharYPos) >= 0.03f) {
    const auto hit = Physics::Raycast(officer + Vec3::Up, Vec3::Down, FarthestGround, {.Layers = layerGroundMask});
    lastRaycastHit = hit.has_value();
    lastRayHitCharYPos = officer.y;
    DistanceGround = hit ? hit->Point.y + ShadowLift : FarthestGround;
    if (hit) groundNormal = hit->Normal;
  }
  const Vec3 up = Utils::SmoothVector(Object().Up(), groundNormal, 6);
  Object().SetPose({officer.WithY(DistanceGround), Quat::FromTo(Vec3::Up, up) * Quat::Yaw(myCharacter->Angles().y)});
}

void ParagliderManager::OnCreate() {
  Config::MyControl->MyParaglider = this;
  GoBarre->SetActive(false);
  Disable();
}

void ParagliderManager::OpenGlider(bool on) {
  if (on == std::exchange(isOpen, on)) return;
  if (on) {
    Object().SetActive(true);
    // A close less than two seconds ago still has its Disable pending, which would hide the
    // reopened glider.
    CancelAllCalls();
    Animator& AnimGlider = *Object().Get<Animator>();
    AnimGlider.SetFloat("Speed", 1);
    AnimGlider.Play("GliderOn");
    audioOn->Play();
  } else {
    CallAfter(2, &ParagliderManager::Disable);
    audioOff->Play();
  }
}

void ParagliderManager::Reset() {
  isOpen = false;
  Disable();
}

void ParagliderManager::OnFrame() {
  if (!isOpen) {
    // Let go, it rises at 10 units a second, about 20 before Disable hides it.
    Object().MoveLocal(Vec3::Up * 10 * Clock::Delta());
  } else if (Config::MyCharacter) {
    Object().SetPose(Config::MyCharacter->GliderPos->DrawPose());
  }
}

void RagdollController::OnCreate() {
  allR = Hips->GetAllInChildren<Body>();
  allC = Hips->GetAllInChildren<Collider>();
  DisableRagdoll();
}

void RagdollController::DisableRagdoll() {
  for (const Ref<Collider>& collider : allC) collider->SetEnabled(false);
  for (const Ref<Body>& part : allR) part->SetEnabled(false);
}

void RagdollController::EnableRagdoll(float force) {
  // The parts destroyed below exist once, so a second call must stop here.
  if (!std::exchange(isAlive, false)) return;
  Physics::IgnoreLayers(PlayerBodyLayer, PlayerLayer);
  // Read before character->body is destroyed, since LaunchVelocity may need its speed.
  const Vec3 launch = LaunchVelocity(force) + Vec3::Left * 1.4f * static_cast<float>(Utils::nbRandomSens());
  character->originalParent->SetParent({});
  character->animatorMovement->DestroyNow();
  Object().Get<CharacterSteer>()->DestroyNow();
  character->animator->DestroyNow();
  character->Object().Get<Collider>()->DestroyNow();
  character->body->DestroyNow();

  for (const Ref<Body>& part : allR) part->SetEnabled(true);
  for (const Ref<Collider>& collider : allC) collider->SetEnabled(true);
  // One shared velocity starts the parts off as a whole body.
  for (const Ref<Body>& part : allR) part->SetVelocity(launch);
  if (Config::PlayerControl == Config::PlayerControlEnum::Character) {
    Config::MyBlood->GoDeathWithoutCry();
  } else {
    Config::MyBlood->GoDeath();
  }
}

Vec3 RagdollController::LaunchVelocity(float force) const {
  using Mode = Config::PlayerControlEnum;
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
  if (!vehicle || Config::PlayerControl == Mode::Boat) return character->body->Velocity() * 0.2f;
  // A car at 20 m/s throws him at 15 m/s along its path and 7 m/s upwards.
  if (Config::PlayerControl == Mode::Car) return vehicle->GetBody().Velocity() * 0.75f + Vec3::Up * 7;
  return vehicle->GetBody().Velocity() * 0.25f + Vec3::Up * 12 * force;
}

void BloodController::OnCreate() {
  Config::MyBlood = this;
  SetEnabled(false);
}

void BloodController::GoDeath() {
  // Tested before GoDeathWithoutCry sets isDead; the other way round there would be no burst.
  if (!isDead) Spawn(effectBlood, Config::MyCharacter->Object().Position() + Vec3::Up * BloodLift);
  GoDeathWithoutCry();
}

void BloodController::GoDeathWithoutCry() {
  if (std::exchange(isDead, true)) return;
  SetEnabled(true);
  PlayHurt();
}

void BloodController::PlayHurt() { Object().Get<SoundSource>()->PlayOneShot(Utils::Sounds().Pick(audioHurt)); }

void BloodController::PlayHit() { Object().Get<SoundSource>()->PlayOneShot(Utils::Sounds().Pick(audioHit)); }

void BloodController::GetColisionFromPart(Vec3 point, float velocity) {
  // The wait is shared by the ragdoll's parts, so several landing together make one thud. OnFrame
  // counts it down, which works because GoDeathWithoutCry has enabled the component.
  if (!isDead || velocity < HardKnock || waitNextSound > 0) return;
  waitNextSound = 0.3f;
  PlayHit();
  Spawn(effectBlood, point + Vec3::Up * BloodLift);
}

void BloodPart::OnContactBegin(const Contact& contact) {
  if (Config::MyBlood) Config::MyBlood->GetColisionFromPart(contact.Point, contact.RelativeVelocity.Length());
}

}  // namespace game
