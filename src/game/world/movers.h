#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Terrain;
}

// Parts that turn, swing or follow. Speeds are in degrees per second.
namespace game {

class RotateY : public Component {
 public:
  Vec3 rotation;

 private:
  void OnStart() override { rotation = {0, 500, 0}; }
  void OnFrame() override { Object().Rotate(rotation * Clock::Delta()); }
};

class RotationModel : public Component {
 public:
  Vec3 direction{0, 1, 0};
  float speed = 1;
  float initSpeed = 800;

  void setSpeed(float extra) { speed = initSpeed + extra; }
  void setSpeedAbs(float value) { speed = value; }

 private:
  void OnFrame() override;
};

class RotationWheel : public Component {
 public:
  Vec3 direction{1, 0, 0};
  float speed = 60;

 private:
  void OnFrame() override;
};

/// Sweeps left and right.
class SinRotate : public Component {
 public:
  float HzX = 1;     // radians per second
  float DistX = 45;  // degrees either way
  float Init = 0, timeX = 0;

 private:
  void OnStart() override { Init = Object().Angles().y; }
  void OnFrame() override;
};

/// A mill wheel.
class Muehlenrad : public Component {
  void OnFrame() override;

  float angle = 0;
};

/// An emitter and a sound that run a metre ahead of the player's car.
class FollowPlayer : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

/// Sits in the middle of the view, at the near clip.
class FollowCamTarget : public Component {
  void OnFrame() override;
};

/// Sits on the vehicle under control.
class JointFollow : public Component {
  void OnFrame() override;
};

/// Sits on the terrain, under its parent.
class StayOnGround : public Component {
 public:
  Ref<Terrain> terrain;
  Ref<Node> cameraTransform;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

class BeaconRing : public Component {};

/// The column of falling rings over a goal.
class Beacon : public Component {
 public:
  float minY = 0;            // a ring that falls below this...
  float maxY = 0;            // ...goes up by this
  float Speed = 200;         // m/s
  bool HideCamIntro = true;  // it stays out of the first two seconds of the intro
  std::vector<Ref<BeaconRing>> allRing;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void DeHide() { Object().SetActive(true); }
};

}  // namespace game
