#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace engine {
class SoundClip;
}

namespace game {

/// A rope ladder of hinged segments that a winch ("treuil") pays out and hauls in.
class Ladder : public Component {
 public:
  Template LadderRigged;  // one segment: a kinematic body with a hinge joint
  int MaxLadders = 10;
  float HeightLadder = 0.45f;  // metres per segment
  float MaxSpeed = 0.01f;      // metres per physics step
  float AccSpeed = 1;
  std::shared_ptr<const SoundClip> treuilDebut, treuilFin;
  std::vector<Ref<Node>> allLadder;  // the lowest first
  Ref<Node> Target;                  // the attach point; the node "PlayerLadder", unless set

  void ExtandRope();
  void RetractRope();
  void StopRope() { SetTargetSpeed(0); }
  float TargetSpeed() const { return targetSpeed; }
  void SetTargetSpeed(float speed);

 private:
  void OnStart() override;
  void OnStep() override;
  void AddSegment();
  void RemoveSegment();
  int Count() const { return static_cast<int>(allLadder.size()); }

  Ref<Node> ladderRoot;  // the newest segment, which the winch holds
  float ladderOneLength = 0, ladderSpeed = 0, targetSpeed = 0;
};

/// The winch's two buttons, which show in a helicopter that has a ladder and work it while they are held.
class LadderButtons : public Component {
 public:
  Ref<Node> Buttons;

  void OnHoldDown(bool held);
  void OnHoldUp(bool held);

 private:
  void OnFrame() override;

  Ref<Node> helicopter;
  Ref<Ladder> ladder;
};

}  // namespace game
