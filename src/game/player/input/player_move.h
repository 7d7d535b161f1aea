#pragma once

#include "game/combat/weapons/guns_manager.h"

namespace game {

/// The response curves of the controls. Each takes the size of an input, 0 to 1.
class ControlSettings : public Component {
 public:
  Curve TURN_CURVE_STICK, TURN_CURVE_WHEEL, TURN_CURVE_TILT;
  Curve SPEED_ATTENUATION_TURN;  // the officer's top pace, by the stick's angle in degrees
  Curve TURN_ATTENUATION;
  Curve AIRPLANE_PITCH_INPUT, AIRPLANE_ROLL_INPUT, AIRPLANE_THRUST_INPUT;
  Curve HELICOPTER_FORWARD, HELICOPTER_TURN, HELICOPTER_THRUST, HELICOPTER_STRAFE;
  Curve HELICOPTER_TURNATMAXSPEED, HELICOPTER_FORWARDSPEED;

  /// The curve's value for an input of either sign.
  static float Shape(const Curve& curve, float input) { return Sign(input) * curve.Evaluate(Abs(input)); }

 private:
  void OnCreate() override { Config::MyControlSetting = this; }
};

/// Shapes each input and hands it to what the player controls. Axes count only in play, which the first one starts.
class PlayerMove : public Component {
 public:
  bool isUsingNos = false;  // the car's boost is held

  void StartMe();

  void CAR_Forward(float force);
  void CAR_Turn(float force);
  /// The boost button.
  void CAR_Breaks(bool nos);
  void BOAT_Forward(float force);
  void BOAT_Turn(float force);

  void AIRPLANE_Pitch(float force);
  void AIRPLANE_Roll(float force);
  void AIRPLANE_Thrust(float force);
  void AIRPLANE_Gears(bool status);
  void AIRPLANE_Breaks(bool status);
  void AIRPLANE_Action(bool status);

  void HELICOPTER_Turn(float force);
  void HELICOPTER_Forward(float force);
  void HELICOPTER_Strafe(float force);
  void HELICOPTER_Thrust(float force);
  void HELICOPTER_Action(bool status);

  void CHAR_Forward(float force);
  void CHAR_Turn(float force);
  void CHAR_Paraglider(bool on);
  void CHAR_Jump();
  void CHAR_Shoot(bool on);
  void CHAR_Reload() { Config::MyGunsManager->SetReload(); }
  void CHAR_SwitchWeapon() { Config::MyGunsManager->SwitchWeapon(); }
  void CHAR_Grenade() { Config::MyGunsManager->InputThrowGrenade(); }
  void CHAR_IsAiming(GunsManager::AimEnum aim) { Config::MyGunsManager->SetInputAim(aim); }
  /// Pitches the view by `aim_x` and turns the officer by `aim_y`.
  void CHAR_AimStick(float aim_x, float aim_y);

  void ResetView(bool b, bool forceReset);
  void RotateView(float x, float y);
};

}  // namespace game
