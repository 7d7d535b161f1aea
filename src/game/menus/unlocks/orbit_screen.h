#pragma once

#include "game/menus/unlocks/unlock_screen.h"

namespace game {

/// A chooser in the world, whose own camera glides to its subject and is dragged round it.
class OrbitScreen : public UnlockScreen {
 public:
  Ref<Camera> myCamera;
  float distanceCam = 5;            // metres
  Vec2 minAngle{-10, 15};           // lowest and highest pitch
  float TOUCH_SCALE_FACTOR = 0.1f;  // degrees a pixel
  float SpeedCamMove = 5;           // radians of the glide's phase a second

  Vec3 rotateView;

  void RotateView(float x, float y);

 protected:
  /// Takes the view and the controls from the game, or hands them back.
  void TakeOver(bool yes);
  /// Swings half a turn round to face the officer.
  void AimAtOfficer();
  /// Turns the orbit to where nothing stands between the officer and the view.
  void FaceTheRoom();
  void StartGlide(const Pose& from);
  void OnFrame() override;
  void OnLateFrame() override;

  Vec3 targetCam;
  Vec3 backwardUp;  // from the target to the camera, before the orbit's rotation
  bool swings = false;

 private:
  void Drag();

  Pose viewStart;
  float countViewMove = Pi;
  bool orbiting = false, dragging = false;
};

}  // namespace game
