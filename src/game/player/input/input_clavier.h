#pragma once

#include "game/prelude.h"

namespace game {

class PlayerMove;

/// Reads the device's tilt as two axes, relative to the attitude that it was last centred on.
class InputGyro : public Component {
 public:
  float pitch = 0;       // sideways, -1 to 1
  float roll = 0;        // lengthways
  float maxPitch = 35;   // degrees for a full output
  float maxRoll = 20;    // of the doubled reading
  float lerpSpeed = 20;  // per second

  void UpdateMe();
  /// The smoothed acceleration in the calibrated frame.
  Vec3 GetAngle(bool doInstant);
  void SetCalibrationAngle();
  /// Centres it and tells the player.
  void ResetRoll();

 private:
  Vec3 rawSmoothedAngle;
  Quat calibration;
};

/// Marks the object that reads the touch screen's tilt.
class InputTactil : public Component {
 public:
  Ref<InputGyro> inGyro;
};

/// Adds up the keyboard ("clavier"), the widgets and the tilt, and routes them by what the player controls.
class InputClavier : public Component {
 public:
  float TOUCH_SCALE_FACTOR = 0.2f;  // degrees of the view per pixel dragged
  Ref<PlayerMove> playerMove;

  void StartMe();
  void UpdateMe();
  void GetControlDisable();

  void OnClickShoot(bool on);
  void OnClickReload();
  void OnClickSwitchWeapon();
  void OnClickGrenade();
  void OnClickJump();
  void OnClickParaglider(bool on);
  void OnClickActionHeli(bool on);
  void OnClickActionAircraft(bool on);
  /// An aircraft's brake, a car's boost.
  void OnClickBrake(bool on);
  void OnClickGears(bool on);

 private:
  /// The keys plus the stick, or the tilt in their place.
  Vec2 FlightStick(Vec2 stick);
  void RouteCar();
  void RouteBoat();
  void RouteHelicopter();
  void RouteAirplane();
  void RouteCharacter();
  void RouteAimStick();
  void RouteWeaponKeys();
  void RouteCenterPad();

  Ref<InputGyro> inGyro;
  Vec2 previousDrag;
  float maxAimStickChar = 0;  // the farthest that the aim stick has gone in this touch
};

}  // namespace game
