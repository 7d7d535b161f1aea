#pragma once

#include <memory>
#include <vector>

#include "game/vehicles/tools/hanging_tool.h"

namespace engine {
class SoundClip;
class View;
}  // namespace engine

namespace game {

/// A load that the magnet can lift. Its colliders are tagged "Aimant".
class CanMagnet : public Component {
 public:
  bool isConnect = false;  // on the magnet
  bool isInTrash = false;  // delivered
  bool canFlip = false, isFlip = false;
  Color colorActive{0.5f, 1, 0.4f};
  float countBeforeConnect = 0;  // seconds until it may attach again
  float massFly = 8, massGround = 80;
  Ref<View> meshColor;  // its own view, unless set
  std::shared_ptr<const SoundClip> clipGround, clipWater;
  bool isTrigerred = false;  // within the magnet's reach

  void SetNormalColor();
  void SetDetachColor();

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerEnter(const Collider& other) override { SetInReach(other, true); }
  void OnTriggerExit(const Collider& other) override { SetInReach(other, false); }
  void SetInReach(const Collider& other, bool inReach);

  Ref<Body> body;
};

/// The helicopter's magnet ("aimant").
class Aimant : public HangingTool {
 public:
  bool isMagnet = false;  // it holds something
  std::vector<Ref<CanMagnet>> AttachedObj;
  Event<> GetAttachEvent, GetTwoInSameTimeEvent;

  void DettachObj();

 private:
  void OnStep() override { FollowHelicopter(); }
  void OnContactBegin(const Contact& contact) override;
};

}  // namespace game
