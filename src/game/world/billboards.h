#pragma once

#include "game/prelude.h"

// Signs that face the camera.
namespace game {

class MissionOne;

/// A mission's sign, two levels below its record. It grows with distance.
class BillBoard : public Component {
 public:
  Vec2 ClampSize{1, 1};  // least and greatest scale
  float CoefSize = 0.13f;
  Ref<MissionOne> myMission;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Turned as the main camera is.
class BillboardLook : public Component {
  void OnFrame() override;
};

/// Turned as the game camera is, and grows with distance.
class BillBoardTarget : public Component {
 public:
  Vec2 ClampSize{1, 1};
  float DistanceRatio = 0.01f;

 private:
  void OnLateFrame() override;
};

/// Turns about the vertical only, against its bearing in the main camera's view.
class BillBoardY : public Component {
 public:
  float OffsetY = 0;  // degrees

 private:
  void OnFrame() override;
};

}  // namespace game
