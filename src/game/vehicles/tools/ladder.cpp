/*
 * Works a winch by lengthening and shortening a chain of hinged segments at its top end. Each
 * physics step eases the speed towards the target, holds the top segment below the attach point by
 * the length paid out, and adds or removes a segment when that length leaves the range from 0 to
 * HeightLadder. The buttons set only the target speed.
 */
#include "game/vehicles/tools/ladder.h"

#include "engine/audio/sound.h"
#include "engine/physics/joint.h"
#include "game/player/control_manager.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace game {

void Ladder::OnStart() {
  if (!Target) Target = Node::FindInScene("PlayerLadder");
  Object().Get<SoundSource>()->Volume = 0.7f;
  AddSegment();
}

void Ladder::ExtandRope() {
  if (Count() < MaxLadders - 1) SetTargetSpeed(MaxSpeed);
}

void Ladder::RetractRope() {
  if (Count() > 1) SetTargetSpeed(-MaxSpeed);
}

void Ladder::SetTargetSpeed(float speed) {
  // Asking for the same speed again returns here, so the sound restarts only on a change.
  if (std::exchange(targetSpeed, speed) == speed) return;
  SoundSource& winch = *Object().Get<SoundSource>();
  winch.Loop = speed != 0;
  winch.Clip = winch.Loop ? treuilDebut : treuilFin;
  winch.Play();
}

void Ladder::OnStep() {
  if (!Target) return;
  ladderRoot->SetPose({Target->Position() + Vec3::Down * ladderOneLength, Target->Rotation()});
  ladderSpeed = Lerp(ladderSpeed, targetSpeed, Clock::Delta() * AccSpeed);
  if (Abs(ladderSpeed) < 1e-6f) return;
  // With MaxLadders at 10, the ninth segment cuts the target speed and the winch coasts; a tenth
  // stops it dead.
  if (ladderSpeed > 0 && targetSpeed > 0 && Count() >= MaxLadders - 1) StopRope();
  const bool allOut = ladderSpeed > 0 && Count() >= MaxLadders;
  if (!allOut) ladderOneLength += ladderSpeed;
  if (allOut || (ladderOneLength < 0 && Count() == 1)) {
    StopRope();
    ladderSpeed = 0;
    ladderOneLength = Max(0, ladderOneLength);
  } else if (ladderOneLength > HeightLadder) {
    AddSegment();
  } else if (ladderOneLength < 0) {
    RemoveSegment();
  }
}

void Ladder::AddSegment() {
  const Ref<Node> below =
      std::exchange(ladderRoot, Spawn(LadderRigged, Target->Position(), Target->Rotation(), Object()));
  allLadder.push_back(ladderRoot);
  ladderOneLength = 0;
  if (!below) return;
  // The old top segment goes dynamic and hangs by its hinge from the new one.
  below->Get<Body>()->SetKinematic(false);
  below->Get<HingeJoint>()->Connect(ladderRoot->Get<Body>());
}

void Ladder::RemoveSegment() {
  ladderRoot->DestroyNow();
  allLadder.pop_back();
  ladderRoot = allLadder.back();
  ladderRoot->Get<Body>()->SetKinematic(true);
  // The segment below is a full length down, so hauling in continues from there.
  ladderOneLength = HeightLadder;
}

void LadderButtons::OnFrame() {
  const Ref<Node> current = Config::MyControl->MyHeli ? Config::MyControl->MyHeli->Object().Parent() : nullptr;
  if (std::exchange(helicopter, current) != current) ladder = current ? current->GetInChildren<Ladder>() : nullptr;
  Buttons->SetActive(static_cast<bool>(ladder));
}

void LadderButtons::OnHoldDown(bool held) {
  if (ladder) held ? ladder->ExtandRope() : ladder->StopRope();
}

void LadderButtons::OnHoldUp(bool held) {
  if (ladder) held ? ladder->RetractRope() : ladder->StopRope();
}

}  // namespace game
