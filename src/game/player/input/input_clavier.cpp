/*
 * Polls the keys, the touch widgets and the tilt, and passes the result to PlayerMove. StartMe
 * must come first, as it fetches playerMove and inGyro. UpdateMe then takes the route for the
 * current control mode and ends with the view pad in every mode. For the character's sticks and
 * the view pad, status is a handshake: the pad reports a new touch, and the router acts on it once
 * and moves it on to Dragging. The OnClick handlers bypass the polling and forward button events
 * directly.
 */
#include "game/player/input/input_clavier.h"

#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/pads.h"
#include "game/player/input/player_move.h"
#include "game/services/drovix_core.h"

namespace game {
namespace {

using Mode = Config::PlayerControlEnum;
using Aim = GunsManager::AimEnum;

constexpr float LongestTap = 0.07f;  // of the aim stick's travel

// Keys and widget add up and are then limited: key 1 with stick 0.5 gives 1, and key -1 with stick
// 0.5 gives -0.5.
float WithKeys(std::string_view axis, float widget) { return Clamp(Input::Axis(axis) + widget, -1, 1); }
bool SteersByTilt() { return Config::PadMode != PadModeEnum::Buttons && Config::PadMode != PadModeEnum::Wheel; }

/// The forward key ends an aim as a touch of the joystick does, or he could neither run nor turn by the keys.
bool SetsOffByKey() {
  return (Input::WasPressed(Key::W) || Input::WasPressed(Key::Up)) && !Config::MyGunsManager->isShooting;
}

}  // namespace

Vec3 InputGyro::GetAngle(bool doInstant) {
  // doInstant takes the reading whole; otherwise a frame of 0.02 s closes 0.4 of the gap at
  // lerpSpeed 20. The smoothed value stays uncalibrated, so a new calibration applies to it at
  // once.
  rawSmoothedAngle = Lerp(rawSmoothedAngle, Input::Acceleration(), doInstant ? 1 : lerpSpeed * Clock::RealDelta());
  return calibration * rawSmoothedAngle;
}

void InputGyro::UpdateMe() {
  const Vec3 tilt = GetAngle(false);
  // At maxPitch 35, an x of 0.2 gives 18 / 35, about 0.51, and full output comes near 0.39.
  pitch = Clamp(tilt.x * 90 / maxPitch, -1, 1);
  roll = Clamp(tilt.y * 180 / maxRoll, -1, 1);
}

void InputGyro::SetCalibrationAngle() {
  // Catches up with the device first, or the lag of the smoothing would be calibrated in.
  GetAngle(true);
  // FromTo leads from Vec3::Back to the present reading, so its inverse brings that reading back
  // to Vec3::Back.
  calibration = Quat::FromTo(Vec3::Back, rawSmoothedAngle).Inverse();
}

void InputGyro::ResetRoll() {
  SetCalibrationAngle();
  DrovixCore::DisplayToastMessage("Tilt re-centered to current rotation!", 5, false);
}

void InputClavier::StartMe() {
  playerMove = Object().Get<PlayerMove>();
  playerMove->StartMe();
  inGyro = Object().Get<InputGyro>();
}

void InputClavier::UpdateMe() {
  const ControlManager& control = *Config::MyControl;
  // A copy, so at most one of the routes below runs, even if a route changes the control mode.
  const Mode mode = Config::PlayerControl;
  if (mode == Mode::Car && control.MyCar) RouteCar();
  if (mode == Mode::Boat && control.MyBoat) RouteBoat();
  if (mode == Mode::Helicopter && control.MyHeli) RouteHelicopter();
  if (mode == Mode::Airplane && control.MyAircraft) RouteAirplane();
  if (mode == Mode::Character && Config::MyCharacter) RouteCharacter();
  RouteCenterPad();
}

void InputClavier::RouteCar() {
  const ControlManager& control = *Config::MyControl;
  playerMove->CAR_Forward(WithKeys("Vertical", control.ctrlGazCar->position));
  if (SteersByTilt()) {
    inGyro->UpdateMe();
    playerMove->CAR_Turn(inGyro->pitch);
  } else {
    const bool buttons = Config::PadMode == PadModeEnum::Buttons;
    playerMove->CAR_Turn(
        WithKeys("Horizontal", buttons ? control.ctrlTurnBTCar->position : control.ctrlTurnWheelCar->position));
  }
}

void InputClavier::RouteBoat() {
  playerMove->BOAT_Forward(WithKeys("Vertical", Config::MyControl->ctrlGazBoat->position));
  playerMove->BOAT_Turn(WithKeys("Horizontal", Config::MyControl->ctrlTurnBoat->position));
}

Vec2 InputClavier::FlightStick(Vec2 stick) {
  if (!SteersByTilt()) return {WithKeys("Horizontal", stick.x), WithKeys("Vertical", stick.y)};
  inGyro->UpdateMe();
  return {inGyro->pitch, inGyro->roll};
}

void InputClavier::RouteHelicopter() {
  const Vec2 stick = FlightStick(Config::MyControl->ctrlTurnHeli->position);
  const Vec2 lever = Config::MyControl->ctrlThrottleHeli->position;
  playerMove->HELICOPTER_Forward(stick.y);
  playerMove->HELICOPTER_Turn(stick.x);
  playerMove->HELICOPTER_Thrust(WithKeys("Thrust", lever.y));
  playerMove->HELICOPTER_Strafe(WithKeys("Strafe", lever.x));
  if (Config::DEBUG && Input::WasPressed(Key::Shift)) playerMove->HELICOPTER_Action(true);
}

void InputClavier::RouteAirplane() {
  const Vec2 stick = FlightStick(Config::MyControl->ctrlPitchRoll->position);
  playerMove->AIRPLANE_Pitch(stick.y);
  playerMove->AIRPLANE_Roll(stick.x);
  playerMove->AIRPLANE_Thrust(WithKeys("Thrust", Config::MyControl->ctrlThrottle->positionY));
}

void InputClavier::RouteCharacter() {
  CtrlPadXY& joystick = *Config::MyControl->ctrlJoystickChar;
  if (joystick.status == PadStatus::Touched || SetsOffByKey()) {
    const bool aimStickIdle = Config::MyControl->ctrlAimStickChar->status == PadStatus::Idle;
    // Setting off moves Aiming on to Aimed, unless the aim stick is in use.
    if (Config::MyGunsManager->AimStatus == Aim::Aiming && aimStickIdle) playerMove->CHAR_IsAiming(Aim::Aimed);
  }
  // Must follow the test above, which takes Touched as the start of a touch; from here on the same
  // touch no longer ends an aim.
  if (joystick.status == PadStatus::Touched) joystick.status = PadStatus::Dragging;
  RouteAimStick();
  playerMove->CHAR_Forward(WithKeys("Vertical", joystick.position.y));
  playerMove->CHAR_Turn(WithKeys("Horizontal", joystick.position.x));
  RouteWeaponKeys();
}

void InputClavier::RouteAimStick() {
  CtrlPadXYRect& stick = *Config::MyControl->ctrlAimStickChar;
  // Takes this frame's delta before it is passed on below. In the frame of the touch itself no
  // delta is taken, as the status is not yet Dragging.
  stick.Measure();
  if (stick.status == PadStatus::Touched) {
    stick.status = PadStatus::Dragging;
    playerMove->CHAR_IsAiming(Aim::Aiming);
    maxAimStickChar = 0;
  } else if (stick.status == PadStatus::Released) {
    // A touch that never strayed far is a tap: 20 pixels on an area 800 wide is 0.05, under
    // LongestTap. The farthest point counts, so a drag that returns to its start is no tap.
    if (maxAimStickChar < LongestTap || Input::WasReleased(Key::MouseRight)) playerMove->CHAR_IsAiming(Aim::Aimed);
    stick.Reset();
  } else if (stick.status == PadStatus::Dragging) {
    // He aims for as long as the mouse button is held, also with the weapon that he has just changed to.
    const GunsManager& guns = *Config::MyGunsManager;
    if (Input::IsMouseCaptured() && guns.AimStatus == Aim::Aimed && !guns.isChangeWeapon)
      playerMove->CHAR_IsAiming(Aim::Aiming);
    playerMove->CHAR_AimStick(-stick.deltaPosition.y, stick.deltaPosition.x);
    maxAimStickChar = Max(maxAimStickChar, stick.position.Length());
  }
}

void InputClavier::RouteWeaponKeys() {
  // Comes before the visibility test, so that firing stops even if the guns are hidden while the
  // key is down.
  if (Input::WasReleased(Key::Shift)) playerMove->CHAR_Shoot(false);
  // Like the buttons that they stand for, the keys do nothing behind a dialog or with the weapons put away.
  if (!Config::MyControl->goAllGunsChar->IsActive()) return;
  if (Input::WasPressed(Key::Shift)) playerMove->CHAR_Shoot(true);
  if (Input::WasPressed(Key::R)) playerMove->CHAR_Reload();
  if (Input::WasPressed(Key::T)) playerMove->CHAR_SwitchWeapon();
  if (Input::WasPressed(Key::Y)) playerMove->CHAR_Grenade();
}

void InputClavier::RouteCenterPad() {
  CtrlCenterPad& pad = *Config::MyControl->ctrlCenterPad;
  if (pad.status == PadStatus::Released) {
    playerMove->ResetView(true, false);
    pad.Reset();
  } else if (pad.status == PadStatus::Dragging) {
    // At the default scale, 30 pixels turn the view by 6 degrees.
    const Vec2 turn = (pad.position - previousDrag) * TOUCH_SCALE_FACTOR;
    // A y of 0 stands for no point yet; a turn from there would take in the finger's whole screen
    // position.
    if (previousDrag.y != 0) playerMove->RotateView(-turn.y, turn.x);
    previousDrag = pad.position;
  } else if (pad.status == PadStatus::Touched) {
    // The touch gives the starting point and turns nothing; the next drag is measured from it.
    previousDrag = pad.position;
    pad.status = PadStatus::Dragging;
    playerMove->CHAR_IsAiming(Aim::None);
    playerMove->ResetView(false, false);
  }
}

void InputClavier::GetControlDisable() {
  if (Config::MyCamera) Config::MyCamera->setResetView(true, true);
}

void InputClavier::OnClickShoot(bool on) {
  // A CtrlButtonPush raises its event on being disabled too, so a handler bound to one may run
  // before StartMe has set playerMove.
  if (playerMove) playerMove->CHAR_Shoot(on);
}

void InputClavier::OnClickReload() { playerMove->CHAR_Reload(); }
void InputClavier::OnClickSwitchWeapon() { playerMove->CHAR_SwitchWeapon(); }
void InputClavier::OnClickGrenade() { playerMove->CHAR_Grenade(); }
void InputClavier::OnClickJump() { playerMove->CHAR_Jump(); }
void InputClavier::OnClickParaglider(bool on) { playerMove->CHAR_Paraglider(on); }
void InputClavier::OnClickActionHeli(bool on) { playerMove->HELICOPTER_Action(on); }
void InputClavier::OnClickActionAircraft(bool on) { playerMove->AIRPLANE_Action(on); }

void InputClavier::OnClickBrake(bool on) {
  if (!playerMove || !Config::MyControl) return;
  if (Config::PlayerControl == Mode::Airplane) playerMove->AIRPLANE_Breaks(on);
  if (Config::PlayerControl == Mode::Car) playerMove->CAR_Breaks(on);
}

void InputClavier::OnClickGears(bool on) {
  if (Config::PlayerControl == Mode::Airplane) playerMove->AIRPLANE_Gears(on);
}

}  // namespace game
