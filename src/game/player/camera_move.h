#pragma once

#include "game/core/config.h"
#include "game/core/engine_types.h"

namespace engine {
class Terrain;
}

namespace game {

/// The game's camera: a damped chase view of whatever the player controls, the vehicles' fixed views, the aiming view
/// and the slow-motion cut-aways ("décrocher": to come loose). Angles are degrees and lengths metres.
class CameraMove : public Component {
 public:
  // The on-foot views, for `ChangeCameraCharacterPos`.
  static constexpr int NormalView = 0, FallingView = 1, GlidingView = 2, IndoorView = 10;

  float InitDistance = 0;  // where a vehicle's view starts when it is applied at once
  Vec2 CAR_minAngleY;      // pitch limits of the player's view
  float CAR_rotationDamping = 0.05f;
  float CAR_cameraChangeSpeed = 3;           // seconds
  Vec2 CAR_maxAngleCamFollowPitch{50, -90};  // upper and lower limit of the pitch that the view follows
  // While something stands close before a car that rolls or is driven forward, the view rises by this over its bonnet,
  // so that what it is about to hit is in sight. Close is within the reach ahead of its middle, and farther by the
  // reach time at speed.
  float CAR_LiftNearObstacle = 36;     // degrees
  float CAR_ObstacleReach = 9;         // metres
  float CAR_ObstacleReachTime = 0.2f;  // seconds, farther at speed: the rise grows as the car closes in
  Vec2 AIRPLANE_minAngleY;             // these three serve helicopters and boats too
  float AIRPLANE_rotationDamping = 0.05f;
  float AIRPLANE_cameraChangeSpeed = 3;
  float CHAR_DistanceDefault = 4;
  float CHAR_AngleDefault = 10;
  struct {
    Vec2 Yaw, Pitch;
  } CHAR_minAngleAIM;
  Vec2 CHAR_minAngleY;
  float CHAR_rotationDamping = 0.025f;
  float CHAR_VectorUP = 1.6f;
  float CHAR_VectorRIGHT = 0.5f;
  Vec2 CHAR_VectorRIGHTAIM;  // on a 4:3 and on a 22:9 screen
  float CHAR_cameraChangeSpeed = 3;
  Ref<Node> SkipCinematicBT;
  unsigned layerMask = 0xc200;  // what the view stays out of

  Ref<Camera> thisCam;
  Ref<Node> target;             // what is followed: where the player is
  Vec3 targetPosition;          // the point looked at
  Vec3 rotateView{0, -110, 0};  // the player's own turn of the view
  Vec3 rotateViewZero;          // where that comes to rest
  Vec2 minAngle;
  float goalDistance = 0, distance = 0;
  float vectorUP = 0, goalVectorUP = 0, vectorRIGHT = 0;
  float isPlayerTransition = 0;   // seconds left of the glide to a new target
  int currentCameraPosition = 0;  // above 0: that fixed view of the vehicle
  bool isShaking = false;
  float speedShake = 15;  // radians per second
  float ampShake = 0.008f;
  bool isAiming = false;
  bool isDecroching = false;
  float decrocheSpeedSens = 1;        // a cut-away orbits at 20 times this, in degrees per real second
  bool DontPlayAirMoveSound = false;  // skips the next whoosh

  void ChangeFocusCam(Config::PlayerControlEnum controler, bool init);
  void ChangeCameraCharacterPos(int pos);
  void ChangeCameraPosition(int state);
  /// Follows an officer who has been replaced.
  void ChangeCharacter();
  void EnableCamera(bool yes);

  void setRotate(float x, float y, float z);
  /// True eases the player's view back to rest. False stops that, and with `forceReset` puts it there at once.
  void setResetView(bool b, bool forceReset);
  void SetAim(bool on, float aimFov, float aimZoomOffset);
  /// A kick of yaw `x` and pitch `y`, which fades at rate `z`.
  void SetRecoil(float x, float y, float z);
  void SetAngleAndUp(float dist, float angle, float up);
  void ChangeCameraAngle(float angle);
  void ChangeCameraDistance(float d) { goalDistance = d; }
  void ChangeCameraVectorUP(float d) { goalVectorUP = d; }
  void ChangeCameraMinAngle(float x, float y) { minAngle = {x, y}; }

  /// Orbits `targetLook`, or the player, from `pos` in slow motion.
  void DecrocheAndGo(Vec3 pos, Ref<Node> targetLook, bool showSkipBT);
  void DecrocheAndGoWhitoutSlow(Vec3 pos, Ref<Node> targetLook, float time);
  void DecrocheAndGoMinFieldOfView(float minField);
  void StopDecroche();
  void OnClickSkipCinematic() { StopDecroche(); }

  /// Loses the run when the camera has strayed 10 km from the origin.
  void CheckLimiteMap();

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnLateFrame() override;

  void FocusVehicle(Ref<Node> followed, Vec2 viewLimits, Vec2 pitchLimits, float damping, float changeSpeed);
  void SetCharacterView(float dist, float up, float angle, Vec2 limits, float nearClip);
  void Shake(float speed, float amplitude);
  void PlayWhoosh();
  void EaseAim(float share);
  void Follow();
  void ReturnPlayerView();
  void FollowLookPoint();
  void FollowYaw();
  void FollowPitch();
  void LookOverBonnet();
  /// How far from the look point the camera can be along `direction` with its near plane out of every wall.
  float ClearReach(Vec3 direction, float reach) const;
  void ApplyRecoil();
  void ApplyShake();
  void StartDecroche(Vec3 pos, Ref<Node> look, float time, float fieldOfView, bool dramatic);
  void Orbit();
  void AdvanceDecroche();
  void DriftAway();

  float CHAR_RightAimScreenRatioRealtime = 0;
  float cameraChangeSpeed = 3, rotationDamping = 0, countRotationDamping = 0;
  Vec2 maxAngleCamFollowPitch;
  Vec3 backwardUp, goalBackwardUp;  // from the look point to the camera, before any rotation
  Vec3 velocity;                    // of the player's view on its way back
  bool isRotation = true, isRetourAngleNormal = true;
  float currentRotationAngle = 0, angleTargetOnGround = 0, currentDist = 0;
  float obstacleLift = 0;  // degrees
  float aimGoalFOV = 60, aimGoalRIGHT = 0, aimGoalZoomCorrection = 0, aimZoomCorrection = 0;
  Vec3 ampRecoil;
  float countShake1 = 0, countShake2 = 0, countShake3 = 0;
  bool isSlowMotion = false, isZoomIn = true;
  float minFieldViewSlow = 40, timeDecroche = 0;
  Ref<Node> DecrocheTargetLook;
  float countWinning = 0;  // seconds spent drifting away from lost runs
  Ref<Terrain> land;       // whose trees the view keeps out of
};

/// Slows the world as cut-aways do, or lets it run at its normal pace again.
void SetSlowMotion(bool on);

}  // namespace game
