/*
 * Puts a menu's own camera in place of the game's and moves it on an orbit round targetCam.
 * TakeOver swaps cameras and controls and sets the orbiting flag, without which both frame methods
 * return at once. Aiming and dragging only change the target, the angles and the start pose.
 * OnLateFrame turns these into a camera pose each frame, so a new target or angle takes effect
 * without another call.
 */
#include "game/menus/unlocks/orbit_screen.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/world/manage_quality.h"

namespace game {
namespace {

// The glide's phase runs from 0 to Pi. At 0.95 Pi the eased share is already about 0.994, so the
// rest is skipped; at the default speed of 5 that takes some 0.6 seconds.
constexpr float GlideEnd = 0.95f * Pi;
constexpr float ViewRadius = 0.3f;  // metres that the view keeps clear of what stands round the officer

}  // namespace

void OrbitScreen::TakeOver(bool yes) {
  orbiting = yes;
  dragging = false;
  HideLock();
  myCamera->Object().SetActive(yes);
  Config::MyCamera->EnableCamera(!yes);
  // Erasing before adding keeps a single entry in the list even when TakeOver(true) runs twice in
  // a row.
  std::erase(Config::MyQuality->allCamera, myCamera);
  if (yes) {
    Config::MyQuality->allCamera.push_back(myCamera);
    Config::MyCharacter->InputReset();
    RefreshUICoinsDefault();
  }
  Config::MyControl->ChangeControl(yes ? Config::PlayerControlEnum::None : Config::PlayerControlEnum::Character, true,
                                   {});
}

void OrbitScreen::AimAtOfficer() {
  const Node& officer = Config::MyCharacter->Object();
  Config::MyCharacter->thisOmbre->SetActive(true);
  swings = true;
  backwardUp = Vec3(0, SinDeg(5), -1).Normalized();
  // The orbit starts behind its subject, so 180 of these degrees bring the view to the officer's
  // front and the other 20 set it a little to one side.
  rotateView = {9, officer.Angles().y + 200, 0};
  targetCam = officer.Position() + Vec3::Up * 1.1f;
  FaceTheRoom();
  StartGlide(Config::MyCamera->Object().WorldPose());
}

void OrbitScreen::FaceTheRoom() {
  // Where lockers or a wall stand in front of the officer, the view comes round to the side with room for it: through
  // them it showed their inside, and too close it showed his.
  float bestYaw = rotateView.y, bestReach = -1;
  // Smaller turns come first and the loop stops at the first one with full room, so an open view
  // keeps its yaw.
  for (const float turn : {0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f, 120.f, -120.f, 150.f, -150.f, 180.f}) {
    const float yaw = rotateView.y + turn;
    const Vec3 direction = Quat::Euler(rotateView.x, yaw, 0) * backwardUp;
    const auto hit =
        Physics::SphereCast(targetCam, ViewRadius, direction, distanceCam, {.Layers = Config::MyCamera->layerMask});
    const float reach = hit && !hit->Other->HasTag(Tag::IgnoreCam) ? hit->Distance : distanceCam;
    // The strict comparison lets the earlier, smaller turn win a tie: with reaches of 2, 3.5 and
    // 3.5 metres at 0, 30 and -30 degrees, 30 is kept.
    if (reach > bestReach) std::tie(bestYaw, bestReach) = std::pair{yaw, reach};
    if (reach >= distanceCam) break;
  }
  rotateView.y = bestYaw;
}

void OrbitScreen::StartGlide(const Pose& from) {
  viewStart = from;
  countViewMove = 0;
  myCamera->Object().SetPose(from);
}

void OrbitScreen::RotateView(float x, float y) {
  rotateView.x = Clamp(rotateView.x + x, minAngle.x, minAngle.y);
  rotateView.y += y;
}

void OrbitScreen::OnFrame() {
  if (!orbiting) return;
  Drag();
  RunCountdown();
}

void OrbitScreen::Drag() {
  if (Input::Touches().empty()) {
    dragging = false;
    return;
  }
  const Touch& touch = Input::Touches().front();
  if (touch.Began) {
    const Ref<Node> under = Pointers::NodeAt(touch.Position);
    // Decided once, when the touch begins: a touch that starts on a control never turns the view,
    // even if it slides off it later.
    dragging = Config::Step != GameStepEnum::Shop && !(under && under->Get<PointerTarget>());
  } else if (dragging) {
    RotateView(touch.Delta.y * TOUCH_SCALE_FACTOR * -0.5f, touch.Delta.x * TOUCH_SCALE_FACTOR);
  }
}

void OrbitScreen::OnLateFrame() {
  if (!orbiting) return;
  countViewMove += Clock::Delta() * SpeedCamMove;
  if (countViewMove >= GlideEnd) countViewMove = Pi;

  // Half a turn is added at the start and fades to nothing: at phase Pi / 2 the swing is 90
  // degrees and the share is 0.5.
  const float swing = swings ? 180 * (1 - countViewMove / Pi) : 0;
  const Vec3 wanted = targetCam + Quat::Euler(rotateView + Vec3::Up * swing) * backwardUp * distanceCam;
  const float share = (1 - std::cos(countViewMove)) / 2;
  // About the target, because far from the origin a turn about the origin is lost in rounding.
  const Vec3 position = targetCam + Slerp(viewStart.Position - targetCam, wanted - targetCam, share);
  myCamera->Object().SetPose({position, Lerp(viewStart.Rotation, Quat::Look(targetCam - position), share)});
}

}  // namespace game
