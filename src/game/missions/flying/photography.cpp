/*
 * Lets the player photograph targets from a hovering helicopter. A HeliPhotoSpot reports the
 * player's arrival to TutorialHeliPhoto, which opens PhotoSystem with two callbacks, one for a
 * good photo and one for closing. While open, PhotoSystem freezes the helicopter, swaps the
 * cameras and looks in each frame for the target closest to the line of sight. A good photo goes
 * back through the callback to the mission, which updates its count and the current spot.
 * MissionStep goes from 0 for the gates to 1 for the spots and 2 for the landing.
 */
#include "game/missions/flying/photography.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/missions/script_tools.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"
#include "game/world/flashes.h"
#include "game/world/manage_quality.h"

namespace game {

using namespace script;

namespace {

constexpr float SightRange = 300;               // metres
constexpr float MarkAngle = 13, LockAngle = 3;  // degrees off the line of sight
constexpr float ShutterDelay = 0.7f;            // seconds
constexpr Color ColorOrange{1, 0.647f, 0}, ColorTaken{50 / 255.f, 160 / 255.f, 50 / 255.f, 0.6f};

}  // namespace

void HeliPhotoSpot::ShowAnim(bool yes) {
  for (const auto& marker : Anim) Show(marker, yes);
}

void HeliPhotoSpot::SetPhotoTake() {
  // PhotoTaken holds the photos still wanted here. The spot is switched off before the mission
  // hears of it, because FindNearPhotoSpot looks for active spots and would otherwise choose this
  // one again.
  if (--PhotoTaken > 0) return;
  Object().SetActive(false);
  Object().GetInParents<TutorialHeliPhoto>()->PhotoGetEndSpot();
}

void HeliPhotoSpot::OnTriggerEnter(const Collider& other) {
  // The helicopter may enter with several colliders. NbPart counts them, so only the first reports
  // an arrival: with three parts inside, two can leave and one return without a new report.
  if (other.Layer() != PlayerLayer || NbPart++ > 0) return;
  Object().GetInParents<TutorialHeliPhoto>()->PhotoGetInSpot(*this, std::exchange(once, false));
}

void HeliPhotoSpot::OnTriggerExit(const Collider& other) {
  if (other.Layer() == PlayerLayer) NbPart = std::max(0, NbPart - 1);
}

void PhotoSystem::OnStart() {
  // The camera joins the list before the settings are applied, so that they reach it as well.
  Config::MyQuality->allCamera.push_back(myCamera);
  Config::MyQuality->SetCamerasSettings(false);
  Hide(myCanvas);
  Hide(myCamera->Object());
}

void PhotoSystem::OnDestroy() {
  // The quality manager may already be gone at shutdown, hence the test.
  if (Config::MyQuality) std::erase(Config::MyQuality->allCamera, myCamera);
}

void PhotoSystem::OnFrame() {
  if (Controls().MyHeli) Object().SetPose(Heli().CameraPos->WorldPose());
  if (!PhotoOn) return;
  SearchNearestTarget();
  Zoom(Clamp(ctrlZoom->position.y, -1, 1));
  Turn({Clamp(ctrlMove->position.x, -1, 1), Clamp(ctrlMove->position.y, -1, 1)});
}

void PhotoSystem::Zoom(float input) {
  const float wanted = myCamera->FieldOfView - input * ZoomSpeed * Clock::Delta();
  myCamera->FieldOfView = Clamp(wanted, ZoomRange.x, ZoomRange.y);
  // If clamping changed the value, the zoom is at its end stop, and the motor sound stops although
  // the stick is still held.
  if (input == 0 || wanted != myCamera->FieldOfView) return Silence(audioZoom);
  Sustain(*audioZoom);
  audioZoom->Pitch = Lerp(audioZoomRange.x, audioZoomRange.y, Abs(input));
}

void PhotoSystem::Turn(Vec2 input) {
  Node& pivot = *myCameraPivot;
  pivot.RotateAround(pivot.Position(), Vec3::Up, input.x * TurnSpeed * Clock::Delta());
  const float tilt = -input.y * UpSpeed * Clock::Delta();
  // A step that would cross the limit is dropped whole, not shortened: with a limit of 30, a step
  // of 2 at 29 does nothing. So angleUp always matches the tilt really applied.
  if (angleUp + tilt >= UpRange.x && angleUp + tilt <= UpRange.y) {
    angleUp += tilt;
    pivot.Rotate({tilt, 0, 0});
  }
  const int touched = static_cast<int>(ctrlMove->status) != 0;
  // Acts only when the stick is touched or let go: a looping clip starts on touch, and a single
  // one plays on release.
  if (std::exchange(audioTurnStep, touched) != touched) {
    audioTurn->Clip = touched ? audioTurn1 : audioTurn2;
    audioTurn->Loop = touched;
    audioTurn->Play();
  }
  if (touched) audioTurn->Pitch = Lerp(audioTurnRange.x, audioTurnRange.y, Max(Abs(input.x), Abs(input.y)));
}

void PhotoSystem::SearchNearestTarget() {
  const Node& eye = myCamera->Object();
  const Filter shots{Config::MyGunsManager->MyShootManager->layerBulletMask, false, Heli().HelicopterRigid.Get()};
  TargetPhotoOne* best = nullptr;
  float bestAngle = Infinity;
  for (TargetPhotoOne& target : AllTargets) {
    if (!target.t) continue;
    const Vec3 toTarget = target.AimPoint() - eye.Position();
    const float angle = Angle(eye.Forward(), toTarget);
    // The cheap angle test comes first, so rays are cast only for targets that could win. If one
    // at 4 degrees is hidden and one at 10 is in view, the second is chosen: marked, but not
    // locked.
    if (angle >= bestAngle) continue;
    const auto hit = Physics::Raycast(eye.Position(), toTarget, SightRange, shots);
    if (!hit || hit->Other->Layer() != LooseLayer) continue;
    best = &target;
    bestAngle = angle;
  }
  // Hiding the marker on a change of target makes Mark play its click again. With no target
  // bestAngle stays infinite, so TargetOK can be true only while CurrentTarget is set.
  if (std::exchange(CurrentTarget, best) != best || bestAngle >= MarkAngle) {
    Hide(RedTarget);
    TargetOK = false;
  }
  if (bestAngle < MarkAngle) Mark(bestAngle);
}

void PhotoSystem::Mark(float angle) {
  if (!RedTarget->IsActiveSelf()) audioClic->Play();
  RedTarget->SetActive(true).SetPosition(myCamera->WorldToScreenPoint(CurrentTarget->AimPoint()).WithZ(0));
  // A target already photographed can be marked but not locked, so it cannot be counted twice. The
  // old value limits the sound and hint to the moment of locking.
  const bool wasLocked = std::exchange(TargetOK, !CurrentTarget->photoTaken && angle < LockAngle);
  RedTarget->Get<Picture>()->Tint = TargetOK ? Color::Red : (CurrentTarget->photoTaken ? ColorTaken : ColorOrange);
  if (!TargetOK || wasLocked) return;
  Maps().audioOn->Play();
  if (TutoShown <= 3) Show(TutoPhoto);
}

void PhotoSystem::SwitchView(bool photo) {
  PhotoOn = photo;
  TargetOK = false;
  CurrentTarget = nullptr;
  Show(myCamera->Object(), photo);
  Cam().EnableCamera(!photo);
  Show(myCanvas, photo);
  Show(Controls().CanvasHeliControl, !photo);
  for (const auto& hint : {Controls().TutoActionHeliFire, TutoPhoto, TutoClose, RedTarget}) Hide(hint);
  Maps().audioAirmove->Play();
  // Freezes the helicopter in the air while the player looks through the camera, and frees it on
  // the way back.
  if (Controls().MyHeli) Heli().HelicopterRigid->SetKinematic(photo);
}

void PhotoSystem::OpenPhotoMode(PhotoCallback onPhoto, PhotoCallback onEnd, Ref<HeliPhotoSpot> spot) {
  myPhotoCallback = std::move(onPhoto);
  myEndCallback = std::move(onEnd);
  SwitchView(true);
  Node& pivot = *myCameraPivot;
  if (spot) {
    // Forward alone has no heading when the view points straight down, but Up does, so their sum
    // still gives one.
    const float turn =
        DeltaAngle(HeadingOf(pivot.Forward() + pivot.Up()), HeadingOf(spot->TargetInit->Position() - pivot.Position()));
    pivot.RotateAround(pivot.Position(), Vec3::Up, turn);
  }
  myCamera->FieldOfView = 30;
  ctrlPhoto->SetState(true, true);
}

void PhotoSystem::ClosePhotoMode() {
  // The mission's OnStop calls this even if the view was never opened, when there is no end
  // callback to run.
  if (!PhotoOn) return;
  // Cancels a photo still waiting for its shutter, which would otherwise call the callback emptied
  // on the next line.
  StopAllRoutines();
  myPhotoCallback = {};
  // The slot is emptied before the call, so the end callback runs once per opening.
  std::exchange(myEndCallback, {})();
  SwitchView(false);
  Silence(audioTurn);
  audioTurnStep = 0;
  Silence(audioZoom);
}

void PhotoSystem::OnClickPhoto(bool) { StartRoutine(PhotoTaken()); }

Routine PhotoSystem::PhotoTaken() {
  Hide(TutoPhoto);
  myFlash->ActiveFlash();
  co_await Wait(ShutterDelay);
  ctrlPhoto->SetState(true, true);
  // The lock is judged after the 0.7 seconds, not at the click, so the player has to keep the
  // target centred. Taking the lock away here means a second quick press cannot use it too.
  if (!std::exchange(TargetOK, false)) {
    Maps().audioKO->Play();
    co_return;
  }
  CurrentTarget->photoTaken = true;
  ++TutoShown;
  Maps().audioOK->Play();
  myPhotoCallback();
}

void TutorialHeliPhoto::StartMission() {
  NbTotalSpots = static_cast<int>(AllPhotoSpot.size());
  StartCourse();
  ShowCount();
  Heli().MissionReduceTurn = 0.9f;
  for (const auto& marker : {DestinationLandCopter, ArrowLandCopter, ArrowNextSpot}) Hide(marker);
  SetHeliAction(HeliActionEnum::Photo, false);
  Controls().onActionHeliBT.Subscribe(*this, &TutorialHeliPhoto::OnActionBT);
}

Routine TutorialHeliPhoto::MessageInstruction() {
  co_await Open(msgIntro, 0, 3);
  co_await IntroShot();
  co_await TeachTakeOff(msg1, msg10, msg2);
  // A player who finished the gates during the lesson has already been told about the spots.
  if (MissionStep == 0) Say(msg3, 13);
}

void TutorialHeliPhoto::Rules() {
  if (isMissionOK && IsInEndTrigger && IsHeliDown()) MissionOK();
}

void TutorialHeliPhoto::ShowCount() const {
  Hud().SetScore(Format("敌人照片：<color=orange>{}/{}</color>", NbPhoto, NbTotalPhoto));
}

void TutorialHeliPhoto::OnCourseDone() {
  // All photos may be taken before the last gate. Step 2 must then not fall back to 1.
  if (MissionStep == 0) CheckpointOK();
}

void TutorialHeliPhoto::CheckpointOK() {
  MissionStep = 1;
  Say(msgSpot, 11);
  Map().SetDesitination(FindNearPhotoSpot());
  Controls().goActionHeliFireBT->SetState(true, true);
}

Ref<Node> TutorialHeliPhoto::FindNearPhotoSpot() const {
  return NearestOf(AllPhotoSpot, [](const HeliPhotoSpot& spot) { return spot.Object().IsActiveSelf(); });
}

void TutorialHeliPhoto::PhotoGetInSpot(HeliPhotoSpot& spot, bool showMsg) {
  if (showMsg) Say(msgPhoto, 11);
  Show(Controls().TutoActionHeliFire);
  CurrentPhotoSpot = spot;
}

void TutorialHeliPhoto::OnActionBT(bool) { ModePhotoBT(); }

void TutorialHeliPhoto::ModePhotoBT() {
  Controls().goActionHeliFireBT->SetState(true, true);
  if (CurrentPhotoSpot) CurrentPhotoSpot->ShowAnim(false);
  // Works without a current spot as well; the camera then keeps its heading. The callbacks hold
  // this mission's address, so the view must be closed before the mission goes away.
  myPhotoSystem->OpenPhotoMode([this] { TakePhotoBT(); }, [this] { ModePhotoEndBT(); }, CurrentPhotoSpot);
  Say(msgPhotoSearch, 11);
}

void TutorialHeliPhoto::ModePhotoEndBT() {
  // If the last photo finished the spot, CurrentPhotoSpot is already empty and its markers stay
  // hidden.
  if (CurrentPhotoSpot) CurrentPhotoSpot->ShowAnim(true);
}

void TutorialHeliPhoto::TakePhotoBT() {
  ++NbPhoto;
  ShowCount();
  // The spot is told first: it may announce the next spot, and PhotosOK then replaces that message
  // and destination if this was the last photo.
  if (CurrentPhotoSpot) CurrentPhotoSpot->SetPhotoTake();
  // Tests for equality, so further photos do not start the landing step again.
  if (NbPhoto == NbTotalPhoto) PhotosOK();
}

void TutorialHeliPhoto::PhotoGetEndSpot() {
  // Compares before counting down: of three spots, the first two finished lead on (3 and 2), and
  // the last (1) has no successor to look for.
  if (NbTotalSpots-- > 1) {
    Say(msgPhotoSpotEnd, 13);
    Map().SetDesitination(FindNearPhotoSpot());
    Show(ArrowNextSpot);
  }
  Show(myPhotoSystem->TutoClose);
  CurrentPhotoSpot = {};
}

void TutorialHeliPhoto::PhotosOK() {
  MissionStep = 2;
  isMissionOK = true;
  Show(myPhotoSystem->TutoClose);
  for (const auto& spot : AllPhotoSpot) Hide(spot->Object());
  Say(msgLand, 11);
  Lead(DestinationLandCopter, ArrowNextSpot);
  Blink(myHelipadWarn, true);
  Show(ArrowLandCopter);
  Maps().audioOK->Play();
  MySoldiers->SetAttack(true);
}

void TutorialHeliPhoto::OnWin() {
  RespawnAtMission(14);
  Celebrate({msgOK, 4});
}

void TutorialHeliPhoto::OnStop() {
  // Closing also drops the stored callbacks and returns the normal camera, even if the mission is
  // stopped in the middle of a photo.
  if (myPhotoSystem) myPhotoSystem->ClosePhotoMode();
  GiveHeliActionBack(*this);
}

}  // namespace game
