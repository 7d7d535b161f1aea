// The helicopter's life cycle, its contacts with the world and its failures.
#include "game/vehicles/helicopter/helicopter_physics.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/vehicles/explode_all.h"
#include "game/vehicles/lights.h"
#include "game/vehicles/ombre.h"
#include "game/world/flashes.h"
#include "game/world/water.h"

namespace game {

using enum HelicopterPhysics::EngineStatusEnum;

namespace {

constexpr float DisableDelay = 2.5f;  // seconds

bool Scrapes(const Collider& own) { return own.HasTag(Tag::Pale) || own.HasTag(Tag::Body); }

}  // namespace

void HeliRotorController::OnStart() {
  OriginalRotate = Object().LocalAngles();
  if (RotateAxis == Axis::Y) rotateDegree = OriginalRotate.y;
}

void HeliRotorController::OnFrame() {
  if (myHeli && myHeli->IsCrashed) return;
  rotateDegree = Repeat(rotateDegree + rotarSpeed * Clock::Delta() * CoefPale4, 360);
  // Built anew from the rest pose with one axis replaced, so no error piles up from reading the
  // angles back.
  Vec3 angles = OriginalRotate;
  angles[static_cast<int>(RotateAxis)] = rotateDegree;
  Object().SetLocalAngles(angles);
}

void HeliEngine::OnClickStartEngine(bool on) {
  if (const auto helicopter = Config::MyControl->MyHeli) helicopter->StartEngine(on);
}

void HelicopterPhysics::OnCreate() {
  HelicopterRigid = GetBody();
  HelicopterTransform = Object();
  HelicopterRigid->SetCentreOfMass(CenterMass->LocalPosition());
  initAngularDrag = HelicopterRigid->AngularDrag;
  baseGravity = Physics::Gravity;
  LadderPos = Object().Find("PlayerLadder");
  WatterSplash->SetActive(false);
  goalHeight = Object().Position().y;
  SetMaxSpeedInit();
  EnableRotors(false);
  InputChangeControl(false);
}

// The three values must change together: OnStep compares against the square and clamps to the
// plain speed. A speed of 40 gives 1600 and an acceleration of 86.
void HelicopterPhysics::SetMaxSpeed(float speed) {
  FORWARD_MAXSPEED_CURRENT = speed;
  FORWARD_MAXSPEED_SQUARE = Square(speed);
  FORWARD_ACC = 2.15f * speed;
}

void HelicopterPhysics::InputChangeControl(bool isActive) {
  if (!isActive) {
    ReportGetOut();
    if (!JumpDontCrash) StopAll();
    // An abandoned helicopter has to stay simulated for its fall; BreakUp plans the shutdown once
    // it has crashed.
    if (IsJumpingOut) return;
    ActiveGetInCarCollider(true);
    CallAfter(DisableDelay, &HelicopterPhysics::DisableAllDelayed);
    return;
  }
  // Drops a shutdown still pending from the last exit, which would otherwise freeze the helicopter
  // under its new pilot.
  CancelAllCalls();
  SetEnabled(true);
  Object().Get<Ombre>()->SetEnabled(true);
  HelicopterRigid->SetKinematic(false);
  ActiveGetInCarCollider(false);
  MissionReduceTurn = 0;
  JumpDirection = {};
  JumpDontCrash = false;
  statusGround(true);
  ShowLeaveButton(GetInOutStatusEnum::GetOut);
  DetachOnFirstEntry();
  ShowEngineHint("tutostart_heli", *Config::MyControl->TutoStartHeli);
}

void HelicopterPhysics::DisableAllDelayed() {
  SetEnabled(false);
  Object().Get<Ombre>()->SetEnabled(false);
  HelicopterRigid->SetKinematic(true);
  EnableRotors(false);
}

void HelicopterPhysics::EnableRotors(bool on) {
  for (const auto& rotor : {MainRotorController, MainRotorController2, SubRotorController, MainRotorOmbre}) {
    if (rotor) rotor->SetEnabled(on);
  }
}

void HelicopterPhysics::InputAction(bool on) { Config::MyControl->SetActionHeli(on); }

void HelicopterPhysics::InputResetSoft() {
  InputResetSoftTurn();
  forceAltitude = 0;
}

void HelicopterPhysics::InputResetSoftTurn() {
  forceForward = forceStrafe = forceRight = tempestForward = tempestRight = 0;
}

void HelicopterPhysics::StopAll() {
  InputResetSoft();
  SoundPale->Stop();
  if (!IsCrashed) StartEngine(false);
  IsOnGround = true;
  // Comes after StartEngine, because that starts a fade-out which Set cuts short.
  for (auto& smoke : ParticleSmoke) smoke.Set(0);
  StopScraping();
  SetProp(false);
}

void HelicopterPhysics::SetProp(bool fast) {
  for (const auto& blades : {PropSlow, PropSlow2}) {
    if (blades) blades->SetActive(true);
  }
  for (const auto& disc : {PropFast, PropFast2}) {
    if (disc) disc->SetActive(fast);
  }
}

// After an engine failure each request counts as a stop, so the engine can't be started again. The
// status set here makes RunEngine move SpeedEngine step by step, and play the rotor sound once it
// passes idle.
void HelicopterPhysics::StartEngine(bool on) {
  if (!on || IsEngineFailure) {
    // A repeated stop does nothing, so the sound isn't replayed and the free fall isn't counted
    // from 0 again.
    if (!GetEngineOn()) return;
    CountMaxFreefall = 0;
    SetProp(false);
    SoundStopEngine->Play();
    SoundStartEngine->Stop();
    SoundPale->Stop();
    EngineStatus = Engine_STOP;
    for (auto& smoke : ParticleSmoke) smoke.FadeOut(*this, maxTimeToStart, maxParticleSmoke);
    StopScraping();
    return;
  }
  Config::MyControl->TutoStartHeli->SetActive(false);
  if (GetEngineOn()) return;
  EnableRotors(true);
  EngineStatus = Engine_START;
  SoundStartEngine->Play();
  SoundStopEngine->Stop();
  for (auto& smoke : ParticleSmoke) smoke.FadeIn(*this, maxTimeToStart, maxParticleSmoke);
}

// Switches between resting and flying, and does its work only on a change, so TryLanding may call
// it on each contact.
void HelicopterPhysics::statusGround(bool onGround) {
  if (std::exchange(IsOnGround, onGround) == onGround) return;
  SetProp(!onGround);
  ShowLeaveButton(onGround ? GetInOutStatusEnum::GetOut : GetInOutStatusEnum::None);
  // In flight Tilt sets roll and pitch itself, so physics must leave them alone; on the ground it
  // may settle the helicopter on a slope.
  HelicopterRigid->FrozenAxes = onGround ? FrozenNone : FrozenRotationX | FrozenRotationZ;
  HelicopterRigid->AngularDrag = onGround ? 2 : initAngularDrag;
  if (!onGround) {
    // Mutes the landing sound for a second after take-off, so a short hop makes no thud.
    countSoundGround = 1;
    countTurb1 = countTurb2 = countTurb3 = addTurbX = addTurbY = 0;
    const Vec3 angles = Object().LocalAngles();
    // Tilt starts from the lean the ground gave, instead of snapping to the one left from the last
    // flight.
    hTilt = {-Utils::Angle180(angles.z), Utils::Angle180(angles.x)};
    return;
  }
  // Relies on the enum's order: the statuses from START on drop to idle, and lower ones are left
  // alone.
  if (EngineStatus >= Engine_START) EngineStatus = Engine_IDLEGROUND;
  if (countSoundGround > 0) return;
  SoundGroundHit->Volume = Clamp(Abs(SpeedAltitude) / CRASH_LAND_MAXSPEED, 0.45f, 1);
  SoundGroundHit->Play();
}

void HelicopterPhysics::OnFrame() { countSoundGround = Max(0, countSoundGround - Clock::Delta()); }

void HelicopterPhysics::TryLanding(const Contact& contact) {
  if (contact.Other->HasTag(Tag::Terrain)) {
    const auto terrain = contact.Other.As<HeightFieldCollider>();
    // More than 3 above the terrain at the contact point, it isn't standing on it, whatever the
    // normal says.
    if (terrain && Object().Position().y - terrain->HeightAt(contact.Point) > 3) return;
  }
  // With the engine on, asking for height blocks the landing, or a take-off would be undone by the
  // contact that is still there.
  if (Speed < CRASH_MAXSPEED && (forceAltitude < 0.2f || !GetEngineOn()) && Utils::isHorizontale(contact.Normal))
    statusGround(true);
}

void HelicopterPhysics::Scrape(Vec3 point, bool sparks) {
  paleContactPos = point.WithY(Pale1ColForSparks->Position().y);
  if (sparks && !std::exchange(IsPaleContact, true)) SparksEffects->ActiveSparks();
}

void HelicopterPhysics::StopScraping() {
  if (std::exchange(IsPaleContact, false)) SparksEffects->DesactiveSparks();
}

// The checks run from the gravest down: water, then a crash, and only a touch that passes both can
// land or scrape, depending on which part of the helicopter met it. An abandoned or failed one
// crashes however slow the touch.
void HelicopterPhysics::OnContactBegin(const Contact& contact) {
  const Collider& other = *contact.Other;
  if (IsCrashed || other.Layer() == PlayerBodyLayer) return;
  if (other.Layer() == WaterLayer) return FailedWater();
  const bool tooFast = Speed > CRASH_MAXSPEED || Abs(SpeedAltitude) > 1.4f * CRASH_LAND_MAXSPEED;
  // A load on the magnet never wrecks it; anything else met at speed does, a rocket too.
  if (IsJumpingOut || IsEngineFailure || (CanCrash && tooFast && !other.HasTag(Tag::Aimant))) return FailedCrash(1);
  if (contact.Own->HasTag(Tag::Landing)) return TryLanding(contact);
  if (Scrapes(*contact.Own) && EngineStatus != Engine_OFF && !other.HasTag(Tag::Rocket)) Scrape(contact.Point, true);
}

// Tries the landing again while the touch lasts, so a helicopter that came in too fast to settle
// lands once it has slowed. Speed doesn't wrecks it here.
void HelicopterPhysics::OnContactStay(const Contact& contact) {
  if (IsCrashed || contact.Other->Layer() == PlayerBodyLayer) return;
  if (contact.Own->HasTag(Tag::Landing)) return TryLanding(contact);
  if (Scrapes(*contact.Own)) Scrape(contact.Point, GetEngineOn());
}

// Another contact may still be going on; with the engine running, OnContactStay then lights the
// sparks again.
void HelicopterPhysics::OnContactEnd(const Contact&) { StopScraping(); }

void HelicopterPhysics::OnTriggerEnter(const Collider& other) {
  if (IsCrashed) return;
  if (other.Layer() == WaterLayer) return FailedWater();
  if (!other.HasTag(Tag::Fire)) return;
  FailedCrash(0);
  other.Object().SetActive(false);
}

// The axes must be freed first, as flight freezes roll and pitch and the torque would not turn
// them.
void HelicopterPhysics::Tumble(Vec3 impulse, float angularDrag) {
  HelicopterRigid->FrozenAxes = FrozenNone;
  HelicopterRigid->AngularDrag = angularDrag;
  HelicopterRigid->AddLocalTorque(WithRandomSigns(impulse), ForceMode::Impulse);
}

void HelicopterPhysics::FailedCrash(float forceCrashVitesse) {
  if (std::exchange(IsCrashed, true)) return;
  Tumble(Vec3{300, 0, 300} * HelicopterRigid->Mass, 1);
  HelicopterRigid->AddForce(Vec3::Up * 5, ForceMode::VelocityChange);
  BreakUp(forceCrashVitesse, "你的直升机毁了");
}

void HelicopterPhysics::FailedWater() {
  if (std::exchange(IsCrashed, true)) return;
  OpenWater();
  Tumble(Vec3{100, 0, 100} * HelicopterRigid->Mass, 2);
  HelicopterRigid->Drag = 4;
  WatterSplash->SetActive(true);
  // A force of 0 picks the small explosion in ExplodeAll, which needs more than 0.5 for the big
  // one.
  BreakUp(0, "你的直升机在水中坠毁了");
}

void HelicopterPhysics::BreakUp(float force, const char* reason) {
  StopAll();
  thisLights->DisableAll();
  ExplodeAircraft->Explode(force);
  // The player has already left, so the run isn't lost; the wreck is merely switched off after it
  // has had time to settle.
  if (IsJumpingOut) return CallAfter(DisableDelay, &HelicopterPhysics::DisableAllDelayed);
  LoseWithOfficer(force, reason);
}

void HelicopterPhysics::Restart() { ExplodeAircraft->Restart(); }

void HelicopterPhysics::EngineFailure() {
  IsEngineFailure = true;
  Tumble({500, 0, 500}, 0.25f);
  HelicopterRigid->Drag = 4;
  // At least 20, so that it drifts away forwards even from a hover; FallAbandoned lets this die
  // down by about 8% a second.
  JumpOutSpeed = Max(SpeedForward, 20);
  ForwardJumpOut = Object().Forward().Flat();
}

void HelicopterPhysics::JumpOut() {
  IsJumpingOut = true;
  const Vec3 position = Object().Position(), above = position + Vec3::Up * 2;
  ExitPoint().SetPose({above, Quat::Look(JumpDirection ? JumpDirection->Position() - above : Object().Forward())});
  if (JumpDontCrash) {
    // The jump that leaves it flying goes out beneath, 6 m down and 2.5 m to the right, with the
    // rotation set above kept.
    ExitPoint().SetPosition(position + Vec3::Down * 6 + Object().Right() * 2.5f);
    SoundPale->Spatial = true;
    SoundPale->MinDistance = 10;
    SoundPale->MaxDistance = 100;
    return;
  }
  Tumble({4000, 4000, 4000}, 0.25f);
  HelicopterRigid->Drag = 1.7f;
  JumpOutSpeed = Max(SpeedForward, 20);
  // After an engine failure the helicopter is tumbling, so the heading saved at that moment is
  // kept.
  if (!IsEngineFailure) ForwardJumpOut = Object().Forward().Flat();
}

}  // namespace game
