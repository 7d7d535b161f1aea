/*
 * Passes the player's axes and switches on to the car, boat, aircraft, helicopter or officer
 * reached through Config. Config::Step gates the axes: in Ready, a nonzero throttle, flight,
 * walking or aiming input moves the game to Playing and is itself dropped, so the next one is the
 * first to act. Car and boat steering act in play but do not start it. Aircraft and helicopter
 * axes go through response curves that keep the input's sign. Turning or resetting the view leaves
 * the step alone.
 */
#include "game/player/input/player_move.h"

#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/pads.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/aircraft/engine.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace game {
namespace {

constexpr float CarButtonSteering = 0.7f;

ControlManager& Control() { return *Config::MyControl; }
bool IsPlaying() { return Config::Step == GameStepEnum::Playing; }

/// Starts play on the first input, and says whether it did.
bool StartsPlay(bool input) {
  if (Config::Step != GameStepEnum::Ready || !input) return false;
  Config::Step = GameStepEnum::Playing;
  return true;
}

/// Whether an axis is applied now. The input that starts play is not.
bool Counts(float force) { return !StartsPlay(force != 0) && IsPlaying(); }

float Shaped(Curve ControlSettings::*curve, float force) {
  return ControlSettings::Shape(*Config::MyControlSetting.*curve, force);
}

// In Buttons mode no curve applies: a press of -1 becomes -0.7 for the car and stays -1 for the
// boat, which passes a share of 1.
float Steering(float force, float buttonShare) {
  if (Config::PadMode == PadModeEnum::Buttons) return force * buttonShare;
  return Shaped(
      Config::PadMode == PadModeEnum::Wheel ? &ControlSettings::TURN_CURVE_WHEEL : &ControlSettings::TURN_CURVE_TILT,
      force);
}

}  // namespace

// Holds the car on its brake until the first CAR_Forward input lets it go.
void PlayerMove::StartMe() {
  if (Control().MyCar) Control().MyCar->InputBreak(1);
}

void PlayerMove::CAR_Forward(float force) {
  if (StartsPlay(force != 0)) {
    Control().MyCar->InputBreak(0);
  } else if (IsPlaying()) {
    // The size of the force is dropped here: 0.3 and 1 both drive at 1, and -0.3 at -1. While the
    // boost is held, a zero axis goes through Sign as well instead of being sent as 0.
    Control().MyCar->InputMotor(Abs(force) < 1e-6f && !isUsingNos ? 0 : Sign(force));
  }
}

void PlayerMove::CAR_Turn(float force) {
  if (IsPlaying()) Control().MyCar->InputSteer(Steering(force, CarButtonSteering));
}

void PlayerMove::CAR_Breaks(bool nos) {
  // A repeat of the current state does nothing. A press in Ready starts play and, unlike an axis,
  // takes effect at once; in other steps outside play it is ignored. A release passes whatever the
  // step, so a boost held when play ends can still be let go.
  if (nos == isUsingNos || (nos && !IsPlaying() && !StartsPlay(true))) return;
  isUsingNos = nos;
  if (!Control().MyCar) return;
  Control().MyCar->InputNos(nos);
  if (nos) Control().MyCar->InputMotor(1);
}

void PlayerMove::BOAT_Forward(float force) {
  if (Counts(force)) Control().MyBoat->InputMotor(force);
}

void PlayerMove::BOAT_Turn(float force) {
  if (IsPlaying()) Control().MyBoat->steer = Steering(force, 1);
}

void PlayerMove::AIRPLANE_Pitch(float force) {
  if (Counts(force)) Control().MyAircraft->Pitch = Shaped(&ControlSettings::AIRPLANE_PITCH_INPUT, force);
}

void PlayerMove::AIRPLANE_Roll(float force) {
  if (Counts(force)) Control().MyAircraft->Roll = Shaped(&ControlSettings::AIRPLANE_ROLL_INPUT, Clamp(force, -1, 1));
}

void PlayerMove::AIRPLANE_Thrust(float force) {
  if (!Counts(force)) return;
  AircraftPhysics& aircraft = *Control().MyAircraft;
  // Negative thrust skips the curve: -0.5 stays -0.5.
  aircraft.Thrust = force < 0 ? force : Shaped(&ControlSettings::AIRPLANE_THRUST_INPUT, force);
  // The automatic hand brake holds while the engine is off, and for forces of up to 0.01 either
  // way.
  if (Abs(force) > 0.01f && aircraft.MyEngine->EngineOn) aircraft.AutoHandBrake = false;
}

void PlayerMove::AIRPLANE_Gears(bool status) {
  if (Control().MyAircraft) Control().MyAircraft->GearOnOff(status);
}

void PlayerMove::AIRPLANE_Breaks(bool status) {
  if (Control().MyAircraft) Control().MyAircraft->BreaksOnOff(status);
  if (status) Control().ctrlThrottle->Reset();
}

void PlayerMove::AIRPLANE_Action(bool status) {
  if (Control().MyAircraft) Control().MyAircraft->InputAction(status);
}

void PlayerMove::HELICOPTER_Turn(float force) {
  if (Counts(force)) Control().MyHeli->InputTurn(Shaped(&ControlSettings::HELICOPTER_TURN, force));
}

void PlayerMove::HELICOPTER_Forward(float force) {
  if (Counts(force)) Control().MyHeli->InputForward(Shaped(&ControlSettings::HELICOPTER_FORWARD, force));
}

void PlayerMove::HELICOPTER_Strafe(float force) {
  if (Counts(force)) Control().MyHeli->InputStrafe(Shaped(&ControlSettings::HELICOPTER_STRAFE, force));
}

void PlayerMove::HELICOPTER_Thrust(float force) {
  if (Counts(force)) Control().MyHeli->InputThrust(Shaped(&ControlSettings::HELICOPTER_THRUST, force));
}

void PlayerMove::HELICOPTER_Action(bool status) {
  if (Control().MyHeli) Control().MyHeli->InputAction(status);
}

void PlayerMove::CHAR_Forward(float force) {
  if (Counts(force)) Config::MyCharacter->InputPadY(force);
}

void PlayerMove::CHAR_Turn(float force) {
  if (Counts(force)) Config::MyCharacter->InputPadX(force);
}

void PlayerMove::CHAR_Paraglider(bool on) { Config::MyCharacter->InputParaglider(on); }

void PlayerMove::CHAR_Jump() { Config::MyCharacter->InputJump(); }

void PlayerMove::CHAR_Shoot(bool on) {
  // The fire button also reports its release while the scene is being taken down.
  if (Config::MyGunsManager) Config::MyGunsManager->SetShoot(on);
}

void PlayerMove::CHAR_AimStick(float aim_x, float aim_y) {
  // Summing the sizes keeps opposite axes from cancelling out: 0.5 and -0.5 give 1, not a centred
  // stick.
  if (!Counts(Abs(aim_x) + Abs(aim_y))) return;
  const float sensibility = Config::MyGunsManager->GetSensibility();
  Config::MyCamera->setRotate(aim_x * sensibility, 0, 0);
  Node& officer = Config::MyCharacter->Object();
  officer.SetRotation(Quat::Look(Quat::Yaw(aim_y * sensibility) * officer.Forward()));
}

void PlayerMove::ResetView(bool b, bool forceReset) {
  if (Config::IsPlayingOrReady()) Config::MyCamera->setResetView(b, forceReset);
}

void PlayerMove::RotateView(float x, float y) {
  if (Config::IsPlayingOrReady()) Config::MyCamera->setRotate(x, y, 0);
}

}  // namespace game
