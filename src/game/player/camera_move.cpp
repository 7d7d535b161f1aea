/*
 * Places the player's camera in one of four ways: following a target, copying a fixed mount on a
 * vehicle, circling a point in a cutscene, or drifting away after a loss. ChangeFocusCam and its
 * helpers set goals; Follow eases towards them, then shortens the view at walls, posts and tree
 * crowns. OnStep adds aim, recoil and shake on top of the pose that Follow sets. The four ways
 * share targetPosition, the point looked at, so a glide to a new target starts from wherever the
 * last view was looking.
 */
#include "game/player/camera_move.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/layers.h"
#include "game/core/manage_mission.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/car/car_physics.h"

namespace game {
namespace {

using Mode = Config::PlayerControlEnum;

constexpr float PlainFov = 60;
constexpr float SlowMotionScale = 0.22f;
constexpr float ViewRadius = 0.2f;                       // metres kept from walls
constexpr float LiftRate = 8, SettleRate = 1;            // shares per second of the rise over a bonnet, and back
constexpr float RollingSpeed = 0.5f;                     // metres per second forward
constexpr float ReturnTime = 0.3f, FastestReturn = 140;  // seconds; degrees per second
constexpr float FixedViewGlide = 1.5f;                   // seconds
constexpr float OrbitSpeed = 20;                         // degrees per real second
constexpr float LongestDrift = 10;                       // seconds
constexpr float MapLimit = 10000;

constexpr float PostWidth = 0.6f;  // metres across, at most, of a post that the view looks past

// The sine is set against a length of 1 and then normalized, so the real elevation is less than
// the angle given: 30 yields (0, 0.5, -1) before scaling, about 26.6 degrees.
Vec3 BackwardUp(float angle) { return Vec3{0, SinDeg(angle), -1}.Normalized(); }

/// A street lamp, a sign or a traffic light behind the car would pull the view down onto its roof: a thin post only
/// crosses the picture as a bar, so the view looks past it for the walls behind, as it does past what is tagged to be.
bool IsLookedPast(const Collider& collider) {
  if (collider.HasTag(Tag::IgnoreCam)) return true;
  const Vec3 size = collider.WorldBounds().Size();
  const float across = Max(size.x, size.z);
  // A lamp 0.3 m across and 4 m high passes, since 4 is more than 0.9. A bollard 0.5 m across and
  // 1 m high does not, since it would have to be over 1.5 m, and it blocks the view like a wall.
  return across <= PostWidth && size.y > 3 * across;
}

bool IsPost(const Collider& collider) { return !collider.HasTag(Tag::IgnoreCam) && IsLookedPast(collider); }
/// Neither a post nor what is drawn round nothing solid, an awning or a sign, which the view also looks past.
bool IsNoPost(const Collider& collider) { return collider.Layer() != CameraLayer && !IsPost(collider); }

}  // namespace

void SetSlowMotion(bool on) {
  Clock::SetScale(on ? SlowMotionScale : 1);
  // The step shrinks with the clock, so as many steps run per real second as at full speed.
  // Otherwise slow motion would have only 22% of them and look jerky.
  Clock::SetStep(Clock::Scale() * Clock::DefaultStep);
}

void CameraMove::OnCreate() {
  Config::MyCamera = this;
  thisCam = Object().Get<Camera>();
  Object().SetInterpolated(true);
  maxAngleCamFollowPitch = CAR_maxAngleCamFollowPitch;
  const float aspect = static_cast<float>(Config::ScreenWidth) / static_cast<float>(std::max(Config::ScreenHeight, 1));
  // Wider screens move the aiming offset from x towards y. A 16:9 screen lies 0.4 of the way from
  // 4:3 to 22:9, so it gets 40% of the change.
  CHAR_RightAimScreenRatioRealtime =
      Lerp(CHAR_VectorRIGHTAIM.x, CHAR_VectorRIGHTAIM.y, InverseLerp(4.f / 3, 22.f / 9, aspect));
  SkipCinematicBT->SetActive(false);
}

void CameraMove::OnStep() {
  if (Config::Step == GameStepEnum::Lost) {
    // A share of 1 jumps straight to the aim goals, as no later step would finish the easing.
    if (isAiming) EaseAim(1);
    isAiming = false;
    return;
  }
  if (isDecroching && Config::Step != GameStepEnum::Paused) {
    AdvanceDecroche();
    // Asked again because AdvanceDecroche may just have ended the cutscene; the normal view then
    // takes over within the same step.
    if (isDecroching) return;
  } else if (isAiming) {
    EaseAim(15 * Clock::Delta());
    // Stays true after the aim is released, until the sideways offset is back at its resting
    // value, so that the easing out is not cut short.
    isAiming = Abs(vectorRIGHT - CHAR_VectorRIGHT) > 1e-6f;
  }
  if (currentCameraPosition != 0 || !target) return;

  Follow();
  // Follow sets the whole pose anew, so the turns and moves added from here on do not pile up from
  // step to step.
  if (isAiming) Object().Rotate({aimZoomCorrection, 0, 0});
  ApplyRecoil();
  if (isShaking) ApplyShake();
}

void CameraMove::OnLateFrame() {
  if (Config::Step == GameStepEnum::Lost) {
    if (isDecroching) StopDecroche();
    DriftAway();
  } else if (const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
             vehicle && !isDecroching && currentCameraPosition != 0) {
    Object().SetPose(vehicle->CameraPostions[currentCameraPosition]->DrawPose());
    // Keeps the shared point at the mount, so that returning to the following view glides from
    // here.
    targetPosition = Object().Position();
  }
}

void CameraMove::DriftAway() {
  countWinning += Clock::Delta();
  const float pace = Config::MyAirplaneMaps->IsInHeadquarters() ? 0.1f : 1;
  // Rises 0.3 m and backs off 0.6 m per second, at a tenth of that in the headquarters. After
  // LongestDrift the camera stands still but goes on looking at the target.
  if (countWinning < LongestDrift) Object().Move((Vec3::Up * 0.3f - Object().Forward() * 0.6f) * Clock::Delta() * pace);
  if (target) targetPosition = target->DrawPose().Position + Vec3::Up * vectorUP;
  Object().LookAt(targetPosition);
}

void CameraMove::EaseAim(float share) {
  thisCam->FieldOfView = Lerp(thisCam->FieldOfView, aimGoalFOV, share);
  vectorRIGHT = Lerp(vectorRIGHT, aimGoalRIGHT, share);
  aimZoomCorrection = Lerp(aimZoomCorrection, aimGoalZoomCorrection, share);
}

void CameraMove::Follow() {
  const float dt = Clock::Step();
  ReturnPlayerView();
  FollowLookPoint();
  distance = Lerp(distance, goalDistance, 6 * dt);
  vectorUP = Lerp(vectorUP, goalVectorUP, 6 * dt);
  if (Utils::DistanceFast(backwardUp, goalBackwardUp) > 0.001f) backwardUp = Lerp(backwardUp, goalBackwardUp, 2 * dt);
  FollowYaw();
  FollowPitch();
  LookOverBonnet();

  const Quat currentRotation = Quat::Euler(rotateView.x, currentRotationAngle + rotateView.y, rotateView.z);
  const Vec3 direction = currentRotation * (Quat::Euler(angleTargetOnGround + obstacleLift, 0, 0) * backwardUp);
  float reach = distance + currentDist;
  // Walls keep the camera out during a glide to a new target too: getting into a car parked against one, it went in.
  if (Config::PlayerControl != Mode::Airplane) {
    const Filter walls{.Layers = layerMask, .Skip = IsLookedPast};
    // Storing the hit in distance as well as in reach makes the camera ease out again once the
    // wall is gone, instead of jumping back.
    if (const auto hit = Physics::SphereCast(targetPosition, ViewRadius, direction, goalDistance, walls))
      reach = distance = hit->Distance;
    // The sphere keeps the camera itself out of a wall; the corners of what it shows must stay out too.
    if (const float clear = ClearReach(direction, reach); clear < reach) reach = distance = clear;
    // Nor may a post that it looks past, or anything drawn that is not solid, come within its near plane: before such
    // a one, the view is pulled in.
    const float up = thisCam->NearClip * std::tan(thisCam->FieldOfView / 2 * DegToRad);
    // This is how far the near plane's corners lie from the camera. A near clip of 0.4 at 60
    // degrees and 16:9 gives half sizes of 0.23 and 0.41, and so a radius of about 0.62 m.
    const float near = Vec3{thisCam->NearClip, up, up * thisCam->Aspect()}.Length();
    // Skip names what to ignore, so IsNoPost leaves just the posts and the colliders on
    // CameraLayer to be found.
    const Filter posts{.Layers = layerMask | MaskOf(CameraLayer), .Skip = IsNoPost};
    // Tests the camera's end of the view alone: a post halfway along it is tolerated, and only one
    // that touches this sphere leads to the cast that pulls the view in.
    if (!Physics::OverlapSphere(targetPosition + direction * reach, near, posts).empty()) {
      if (const auto hit = Physics::SphereCast(targetPosition, near, direction, reach, posts))
        reach = distance = hit->Distance;
    }
    // The leaves of the trees are drawn and not solid too.
    if (!land) land = Terrain::Active();
    if (land) {
      if (const float clear = land->ClearOfCrowns(targetPosition, direction, reach, near); clear < reach)
        reach = distance = clear;
    }
  }
  Object().SetPose({targetPosition + direction * reach, Quat::Look(-direction)});
}

float CameraMove::ClearReach(Vec3 direction, float reach) const {
  // Half the size of the near plane, widened by 0.1 m as a margin.
  const float up = thisCam->NearClip * std::tan(thisCam->FieldOfView / 2 * DegToRad) + ViewRadius / 2,
              across = up * thisCam->Aspect();
  const Quat facing = Quat::Look(-direction);
  for (const Vec2 corner : {Vec2{-across, -up}, {across, -up}, {-across, up}, {across, up}}) {
    const Vec3 offset = facing * Vec3{corner.x, corner.y, 0};
    const Vec3 way = direction * reach + offset;
    const auto hit = Physics::Raycast(targetPosition, way, way.Length(), {.Layers = layerMask, .Skip = IsLookedPast});
    // Scales the reach by the free part of the ray: if a corner's ray is stopped halfway, a reach
    // of 6 becomes 3. The next corners are then tested from the shortened reach.
    if (hit) reach = Min(reach, reach * hit->Distance / way.Length());
  }
  return reach;
}

void CameraMove::LookOverBonnet() {
  const Ref<CarPhysics> car = Config::MyControl->MyCar;
  float lift = 0;
  // A car that stands idle is not about to hit what is before it: the view rises for one that rolls forward or that
  // the player drives forward, and settles back over the roof once it is parked.
  if (Config::PlayerControl == Mode::Car && car && target.Get() == &car->Object() &&
      (car->Speed > RollingSpeed || car->driveController->gasInput > 0)) {
    const Node& body = car->Object();
    const float ahead = CAR_ObstacleReach + Max(car->Speed, 0) * CAR_ObstacleReachTime;
    const LayerMask obstacles = layerMask | MaskOf(LooseLayer, SmallLayer);
    // Has no Skip, unlike the casts in Follow, so thin posts ahead of the car raise the view too.
    if (const auto hit = Physics::SphereCast(body.Position() + body.Up() * 0.8f, 0.6f, body.Forward(), ahead,
                                             {.Layers = obstacles})) {
      // Within the reach the whole rise; beyond it, what speed brings nearer raises the view only as it comes, so that
      // the road ahead stays in sight while traffic and lamps far down the street pass.
      const float beyond = ahead - CAR_ObstacleReach;
      // An obstacle within CAR_ObstacleReach counts fully. If speed adds 20 m to that reach, one
      // that is 5 m beyond it counts 0.75, and one at the far end 0. The lift is then multiplied
      // by 1 at the full camera distance and by 1.5 at half of it.
      const float nearness = beyond > 0 ? 1 - Clamp((hit->Distance - CAR_ObstacleReach) / beyond, 0, 1) : 1;
      // A camera that a wall behind has pulled in has to look down more steeply to see past the roof.
      lift = CAR_LiftNearObstacle * nearness * (2 - Clamp(distance / Max(goalDistance, 0.1f), 0, 1));
    }
  }
  // Rises eight times as fast as it settles, so an obstacle is seen in time and the view does not
  // bob between two of them. Min keeps a long step from overshooting.
  obstacleLift = Lerp(obstacleLift, lift, Min(1, (lift > obstacleLift ? LiftRate : SettleRate) * Clock::Step()));
}

void CameraMove::ReturnPlayerView() {
  if (!isRetourAngleNormal || !isRotation) return;
  if (Distance(rotateView, rotateViewZero) < 0.1f) {
    rotateView = rotateViewZero;
    isRotation = false;
    return;
  }
  // The spring aims at most 42 degrees ahead (140 times 0.3), which bounds its pace on long
  // returns. From 90 degrees off it heads for 48 first.
  const Vec3 withinReach = MoveTowards(rotateView, rotateViewZero, FastestReturn * ReturnTime);
  rotateView = Spring(rotateView, withinReach, velocity, ReturnTime, Clock::Step());
}

void CameraMove::FollowLookPoint() {
  const Vec3 goal = target->WorldPose().ToWorld({vectorRIGHT, vectorUP, 0});
  if (isPlayerTransition > 0) {
    isPlayerTransition -= Clock::Step();
    // The share grows as the time runs out: with 0.3 s left of a 1.5 s glide it is 0.8.
    // cameraChangeSpeed must therefore hold the full length of the glide whenever
    // isPlayerTransition is set.
    targetPosition = Slerp(targetPosition, goal, 1 - isPlayerTransition / cameraChangeSpeed);
  } else {
    targetPosition = goal;
  }
}

void CameraMove::FollowYaw() {
  float share = rotationDamping;
  if (Config::MyCharacter && Config::MyCharacter->canControl && isPlayerTransition <= 0) {
    // Takes two seconds to reach 1, so the turn behind a character tightens gradually after a
    // change of focus rather than at once.
    countRotationDamping = Min(1, countRotationDamping + Clock::Step() * 0.5f);
    share = Lerp(rotationDamping, 2, countRotationDamping);
  }
  currentRotationAngle = Repeat(LerpAngle(currentRotationAngle, target->Angles().y, share), 360);
}

void CameraMove::FollowPitch() {
  const Mode mode = Config::PlayerControl;
  if (mode == Mode::Character || mode == Mode::None) {
    angleTargetOnGround = 0;
    return;
  }
  // Level flight gives 0 and a nose 10 degrees down gives 10. The limits hold the upper bound in x
  // and the lower one in y.
  const float pitch =
      Clamp(Angle(Vec3::Up, target->Forward()) - 90, maxAngleCamFollowPitch.y, maxAngleCamFollowPitch.x);
  angleTargetOnGround = Lerp(angleTargetOnGround, pitch, (mode == Mode::Car ? 1 : 2) * Clock::Step());
  if (const Ref<AircraftPhysics> aircraft = Config::MyControl->MyAircraft; aircraft && mode == Mode::Airplane) {
    // Pulling or pushing hard moves the camera back: a Pitch of 1 with a goalDistance of 10 heads
    // slowly for 3 m extra.
    currentDist = Lerp(currentDist, Abs(aircraft->Pitch) * goalDistance * 0.3f, 0.3f * Clock::Step());
  }
}

void CameraMove::ApplyRecoil() {
  if (Abs(ampRecoil.y) < 1e-5f) return;
  const float share = Clock::Delta() * ampRecoil.z;
  // x and y are the remaining kick and z is the rate at which it fades, so z is carried over
  // unchanged.
  ampRecoil = {Lerp(ampRecoil.x, 0, share), Lerp(ampRecoil.y, 0, share), ampRecoil.z};
  Object().Rotate({-ampRecoil.y, ampRecoil.x, 0});
}

void CameraMove::ApplyShake() {
  const float advance = Clock::Delta() * speedShake;
  // Three waves of different speeds, two of them running backwards, keep the shake from repeating
  // visibly. Repeat wraps the phases, negative ones included, into one turn.
  const float s1 = CosSinFast::Sine(countShake1 = Repeat(countShake1 + advance, Config::TwoPi));
  const float s2 = CosSinFast::Sine(countShake2 = Repeat(countShake2 - advance * 1.2f, Config::TwoPi));
  const float s3 = CosSinFast::Sine(countShake3 = Repeat(countShake3 - advance * 1.45f, Config::TwoPi));
  Object().Move(Vec3{-(s1 + s2 + s3), s1 - s2, 0.7f * (s1 - s2 + s3)} * ampShake);
}

// With init the camera is put in place at once through Follow; otherwise it glides there over
// cameraChangeSpeed seconds. Apart from Character and None, the modes need MyVehicle to be set
// beforehand.
void CameraMove::ChangeFocusCam(Mode controler, bool init) {
  currentCameraPosition = 0;
  currentDist = obstacleLift = 0;
  isShaking = false;
  rotateView = rotateViewZero = {};
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
  if (controler == Mode::Character) {
    target = Config::MyCharacter->Object();
    rotationDamping = CHAR_rotationDamping;
    vectorRIGHT = CHAR_VectorRIGHT;
    cameraChangeSpeed = CHAR_cameraChangeSpeed;
    // Does nothing unless Config::PlayerControl is already Character, so that must be set before
    // this call.
    ChangeCameraCharacterPos(Config::MyCharacter->IsInterior ? IndoorView : NormalView);
  } else if (controler == Mode::Car) {
    FocusVehicle(vehicle->Object(), CAR_minAngleY, CAR_maxAngleCamFollowPitch, CAR_rotationDamping,
                 CAR_cameraChangeSpeed);
  } else if (controler != Mode::None) {
    FocusVehicle(vehicle->CameraPostions.front(), AIRPLANE_minAngleY, vehicle->CAMERA_maxAngleCamFollowPitch,
                 AIRPLANE_rotationDamping, AIRPLANE_cameraChangeSpeed);
  } else {
    thisCam->NearClip = 0.4f;
  }

  if (!init) {
    isPlayerTransition = cameraChangeSpeed;
    PlayWhoosh();
  } else if (target) {
    isPlayerTransition = 0;
    distance = controler == Mode::Character ? CHAR_DistanceDefault : InitDistance;
    PlayWhoosh();
    Follow();
  }
  countRotationDamping = 0;
}

void CameraMove::FocusVehicle(Ref<Node> followed, Vec2 viewLimits, Vec2 pitchLimits, float damping, float changeSpeed) {
  // An aim that is still easing out would push the view aside again.
  if (std::exchange(isAiming, false)) EaseAim(1);
  const VehiclePhysics& vehicle = *Config::MyControl->MyVehicle;
  target = followed;
  SetAngleAndUp(vehicle.CAMERA_DistanceDefault, vehicle.CAMERA_AngleDefault, vehicle.CAMERA_VectorUP);
  // Angle and height jump to their goals, while distance is left to ease in Follow.
  backwardUp = goalBackwardUp;
  vectorUP = goalVectorUP;
  vectorRIGHT = 0;
  minAngle = viewLimits;
  maxAngleCamFollowPitch = pitchLimits;
  rotationDamping = damping;
  cameraChangeSpeed = changeSpeed;
  thisCam->NearClip = vehicle.CAMERA_NEARCLIP;
}

void CameraMove::ChangeCameraCharacterPos(int pos) {
  if (Config::PlayerControl != Mode::Character) return;
  if (pos == NormalView) {
    SetCharacterView(CHAR_DistanceDefault, CHAR_VectorUP, CHAR_AngleDefault, CHAR_minAngleY, 0.4f);
  } else if (pos == FallingView) {
    SetCharacterView(3, 0.9f, CHAR_AngleDefault + 20, {-80, 40}, 1.1f);
    // Must follow SetCharacterView, which turns shaking off.
    Shake(8, 0.01f);
  } else if (pos == GlidingView) {
    SetCharacterView(6, 0.8f * Config::MyCharacter->ParagliderPivot->LocalPosition().y, CHAR_AngleDefault, {-50, 50},
                     1.1f);
    Shake(1.6f, 0.05f);
  } else {
    SetCharacterView(1.2f, CHAR_VectorUP, CHAR_AngleDefault, CHAR_minAngleY, 0.2f);
  }
}

void CameraMove::SetCharacterView(float dist, float up, float angle, Vec2 limits, float nearClip) {
  SetAngleAndUp(dist, angle, up);
  backwardUp = goalBackwardUp;
  vectorUP = up;
  minAngle = limits;
  isShaking = false;
  thisCam->NearClip = nearClip;
}

void CameraMove::Shake(float speed, float amplitude) {
  isShaking = true;
  speedShake = speed;
  ampShake = amplitude;
}

void CameraMove::ChangeCameraPosition(int state) {
  PlayWhoosh();
  cameraChangeSpeed = FixedViewGlide;
  // Only the return to the following view, state 0, glides; a fixed mount is taken up at once by
  // OnLateFrame.
  isPlayerTransition = state == 0 ? FixedViewGlide : 0;
  currentCameraPosition = state;
  thisCam->NearClip = state == 1 ? 0.2f : (state == 2 ? 0.5f : Config::MyControl->MyVehicle->CAMERA_NEARCLIP);
}

void CameraMove::PlayWhoosh() {
  // DontPlayAirMoveSound silences a single change of view: the exchange clears it as it is read.
  if (!std::exchange(DontPlayAirMoveSound, false)) Config::MyAirplaneMaps->audioAirmove->Play();
}

void CameraMove::ChangeCharacter() {
  target = Config::MyCharacter->Object();
  if (Config::MyAirplaneMaps->IsInHeadquarters()) Config::MyCharacter->IsInterior = true;
}

void CameraMove::EnableCamera(bool yes) {
  thisCam->SetEnabled(yes);
  SetEnabled(yes);
}

void CameraMove::setRotate(float x, float y, float z) {
  rotateView += {x, y, z};
  if (Config::MyGunsManager->AimStatus != GunsManager::AimEnum::Aiming) {
    rotateView.x = Clamp(rotateView.x, minAngle.x, minAngle.y);
  } else {
    rotateView.y = Clamp(rotateView.y, CHAR_minAngleAIM.Yaw.x, CHAR_minAngleAIM.Yaw.y);
    if (rotateViewZero == Vec3::Zero) {
      rotateView.x = Clamp(rotateView.x, CHAR_minAngleAIM.Pitch.x, CHAR_minAngleAIM.Pitch.y);
    } else {
      // Moves the resting view along with the aim, so ReturnPlayerView finds nothing to undo.
      rotateViewZero = rotateView;
    }
  }
  isRotation = true;
}

void CameraMove::setResetView(bool b, bool forceReset) {
  isRetourAngleNormal = b;
  if (b) isRotation = true;
  // The jump to the resting view happens only when the gradual return is being switched off.
  if (!b && forceReset) rotateView = rotateViewZero;
}

void CameraMove::SetAim(bool on, float aimFov, float aimZoomOffset) {
  // Releasing the aim changes the goals but leaves this set, and OnStep clears it once the view
  // has eased back.
  isAiming |= on;
  aimGoalFOV = on ? aimFov : PlainFov;
  aimGoalZoomCorrection = on ? aimZoomOffset : 0;
  aimGoalRIGHT = on ? CHAR_RightAimScreenRatioRealtime : CHAR_VectorRIGHT;
  if (Config::MyCharacter && Config::MyCharacter->IsInterior) aimGoalRIGHT *= 0.7f;
}

void CameraMove::SetRecoil(float x, float y, float z) {
  // The upward kick adds up over quick shots, a quarter of y each time, while the sideways one is
  // drawn anew.
  ampRecoil = {Random.Range(-x, x) * 0.08f, ampRecoil.y + y * 0.25f, z};
}

void CameraMove::SetAngleAndUp(float dist, float angle, float up) {
  goalDistance = dist;
  goalVectorUP = up;
  ChangeCameraAngle(angle);
}

void CameraMove::ChangeCameraAngle(float angle) { goalBackwardUp = BackwardUp(angle); }

void CameraMove::DecrocheAndGo(Vec3 pos, Ref<Node> targetLook, bool showSkipBT) {
  if (showSkipBT) SkipCinematicBT->SetActive(true);
  decrocheSpeedSens = targetLook ? 1 : static_cast<float>(Utils::nbRandomSens());
  // Without a node to look at, the camera starts 5 m to a random side and circles the followed
  // target.
  if (!targetLook) pos.x += 5 * static_cast<float>(Utils::nbRandomSens());
  StartDecroche(pos + Vec3::Up * 2, targetLook ? targetLook : target, targetLook ? 5 : 4.4f, PlainFov, true);
}

void CameraMove::DecrocheAndGoWhitoutSlow(Vec3 pos, Ref<Node> targetLook, float time) {
  decrocheSpeedSens = 1;
  StartDecroche(pos, targetLook, time, 40, false);
}

void CameraMove::StartDecroche(Vec3 pos, Ref<Node> look, float time, float fieldOfView, bool dramatic) {
  Config::refreshObjectsForceFullRefresh = true;
  isDecroching = true;
  isSlowMotion = isZoomIn = dramatic;
  thisCam->FieldOfView = fieldOfView;
  // Set anew for every cutscene, so DecrocheAndGoMinFieldOfView has an effect only when called
  // after the start.
  minFieldViewSlow = 40;
  timeDecroche = time;
  DecrocheTargetLook = look;
  Object().SetPosition(pos);
  // Turns the camera to its subject at once, so that no picture is drawn with the old direction.
  Orbit();
}

void CameraMove::DecrocheAndGoMinFieldOfView(float minField) {
  minFieldViewSlow = minField;
  isZoomIn = true;
}

void CameraMove::Orbit() {
  if (DecrocheTargetLook) targetPosition = DecrocheTargetLook->Position() + Vec3::Up * vectorUP;
  // Uses real time, so slow motion does not slow the circling: five seconds cover 100 degrees.
  Object()
      .RotateAround(targetPosition, Vec3::Up, Clock::RealDelta() * OrbitSpeed * decrocheSpeedSens)
      .LookAt(targetPosition);
}

void CameraMove::AdvanceDecroche() {
  const float dt = Clock::RealDelta();
  Orbit();
  float& fieldOfView = thisCam->FieldOfView;
  // Zooming in narrows the view towards minFieldViewSlow, otherwise it widens towards 80. From 60
  // towards 40 it is near 42 after five seconds.
  if (isZoomIn ? fieldOfView > minFieldViewSlow : fieldOfView < 80) {
    fieldOfView = Lerp(fieldOfView, isZoomIn ? minFieldViewSlow : 80, 0.5f * dt);
  }
  if (isSlowMotion) SetSlowMotion(true);
  timeDecroche -= dt;
  if (timeDecroche <= 0 || (Config::DEBUG && Input::WasPointerPressed())) StopDecroche();
}

void CameraMove::StopDecroche() {
  Config::refreshObjectsForceFullRefresh = true;
  thisCam->FieldOfView = PlainFov;
  // Restores the clock's speed, which AdvanceDecroche lowers again on every step of a dramatic
  // cutscene. Every end of a cutscene must therefore pass through here, a loss included.
  SetSlowMotion(false);
  SkipCinematicBT->SetActive(false);
  isDecroching = false;
}

void CameraMove::CheckLimiteMap() {
  const Vec3 place = Object().Position();
  // The limit is a square around the origin, and height does not count. Testing for Playing keeps
  // a mission from being lost twice.
  if (Config::Step != GameStepEnum::Playing || Max(Abs(place.x), Abs(place.z)) <= MapLimit) return;
  // This and the explanation are set before LostMission is called, so that they are in place when
  // the loss is handled.
  Config::LostDirectShow = true;
  Config::MyAirplaneMaps->LostExplication = "对不起，你做得太过分了。..";
  Config::MyCharacter->InputKill(0);
  Config::myMissionManager->LostMission();
}

}  // namespace game
