/*
 * Shows the state of the player's vehicle on its panel and passes clicks on the panel back to the
 * vehicle. The gauges read the vehicle held by Config::MyControl every frame and ease their
 * needles towards the new value, or skip the frame when there is none. The button handlers go the
 * other way, into the engine and the light managers. The radio is a toggle with a routine behind
 * it: a timer or a tap turns it on, and the routine plays its clips and then turns it off through
 * the same toggle.
 */
#include "game/vehicles/instruments/instruments.h"

#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/aircraft/engine.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/vehicles/lights.h"

namespace game {

namespace {

using Mode = Config::PlayerControlEnum;

// Null both without a control manager and without a vehicle, so the gauges need only one test.
Ref<VehiclePhysics> Vehicle() { return Config::MyControl ? Config::MyControl->MyVehicle : nullptr; }
// These three test nothing on the way: call them only while the player has the matching vehicle.
LightsManager& AircraftLights() { return *Config::MyControl->MyAircraft->thisLights; }
LightsManager& HelicopterLights() { return *Config::MyControl->MyHeli->thisLights; }
LightsManagerCar& CarLights() { return *Config::MyControl->MyCar->thisLights; }

void Point(Node& needle, float degrees) { needle.SetLocalAngles({0, 0, -degrees}); }

}  // namespace

void ToolAltitude::OnFrame() {
  const auto vehicle = Vehicle();
  if (!vehicle) return;
  // Below sea level, or with a ground distance under 1, the reading stays at 0.
  const float altitude =
      Clamp(isSeaLevel ? vehicle->Object().Position().y - seaLevel : vehicle->GroundHit.Distance - 1, 0, 9999);
  textAltitude->Text =
      Format("{}{}", altitude <= 9 ? "00" : (altitude <= 99 ? "0" : ""), RoundToInt(Min(altitude, 999)));
  // 3.6 degrees per unit make one turn per hundred: 250 is 900 degrees, two and a half turns. The
  // angle is not wrapped, so the needle runs through zero instead of swinging back.
  currentAngle = Lerp(currentAngle, altitude * 3.6f, Clock::Delta());
  Point(*rectAiguille, currentAngle);
}

void ToolDamage::OnClickRepareCar() { Config::MyControl->MyCar->ResetAndRepare(); }

void ToolDamage::OnFrame() {
  const auto vehicle = Vehicle();
  if (!vehicle) return;
  // The needles close part of the gap each frame, while the text below takes Damage as it is and
  // so runs ahead of them.
  avgDamage = Lerp(avgDamage, vehicle->Damage, 2 * Clock::Delta());
  avgFuel = Lerp(avgFuel, vehicle->Fuel, 2 * Clock::Delta());
  textSpeed->Text = Format("{}%", RoundToInt(vehicle->Damage * 100));
  Point(*rectAiguilleDamage, avgDamage * rangeDamage.y + rangeDamage.x);
  // Fuel runs backwards: a full tank points at the start of the range, an empty one at its far
  // end. With a start of 30, a sweep of 240 and a quarter of the fuel, the needle stands at 0.75 *
  // 240 + 30 = 210.
  Point(*rectAiguilleFuel, (1 - avgFuel) * rangeFuel.y + rangeFuel.x);
}

void ToolHorizontal::OnFrame() {
  const auto vehicle = Vehicle();
  if (!vehicle) return;
  const Vec3 angles = vehicle->Object().Angles();
  // The horizon turns against the aircraft, and rises when its nose drops.
  const Quat tilt = Quat::Euler(0, 0, -Utils::Angle180(angles.z));
  // The shift follows the picture's own up, already rolled, so in a bank the horizon still moves
  // square to its line.
  rectCompass->SetLocalPose({tilt * Vec3::Up * (Utils::Angle180(angles.x) * pitchToYRatio), tilt});
}

void ToolSpeed::OnFrame() {
  const auto vehicle = Vehicle();
  if (!vehicle) return;
  avgSpeed = Lerp(avgSpeed, vehicle->Speed * vehicle->coefRealVitesse, 2 * Clock::Delta());
  avgSpeed01 = Lerp(avgSpeed01, vehicle->Speed01, Clock::Delta());
  textSpeed->Text = Fixed(avgSpeed);
  // Half the top speed gives 0.5 * 280 = 140 degrees. The stop at 300 leaves room for about 7% of
  // overspeed.
  Point(*rectAiguille, realSpeed ? rangeAiguille0100.Evaluate(avgSpeed) : Clamp(avgSpeed01 * 280, 0, 300));
}

void ToolEngine::OnClickStartEngine(bool on) {
  if (!Config::MyControl || !Config::MyControl->MyAircraft) return;
  Engine& motor = *Config::MyControl->MyAircraft->MyEngine;
  motor.OnClickStartEngine(on);
  // EngineOn is read after the engine has had the click. A press that leaves it off shows
  // TutoStart, and a release with it running hides it; otherwise TutoStart stays as it was.
  if (on != motor.EngineOn) Config::MyControl->TutoStart->SetActive(on);
  if (myEngineTuto) myEngineTuto->Hold(on);
}

void ToolEngine::OnClickStopEngine(bool on) {
  // A release does nothing, so it may come without an aircraft.
  if (on) Config::MyControl->MyAircraft->MyEngine->OnClickStopEngine(on);
}

// Reads the flags that the light managers keep. The beam has no such flag and is left out.
void ToolLights::SetCurrentState() {
  if (Config::PlayerControl == Mode::Car) {
    ctrlButtonIndicatorLCar->SetState(CarLights().bIndicatorL, true);
    ctrlButtonIndicatorRCar->SetState(CarLights().bIndicatorR, true);
    ctrlButtonLightsCar->SetState(CarLights().bLights, true);
    ctrlButtonSirenCar->SetState(CarLights().bSiren, true);
  } else if (Config::PlayerControl == Mode::Airplane) {
    ctrlButtonLightPosition->SetState(AircraftLights().blightPosition, true);
    ctrlButtonLightCollision->SetState(AircraftLights().blightCollision, true);
    ctrlButtonLightLanding->SetState(AircraftLights().blightLanding, true);
  } else if (Config::PlayerControl == Mode::Helicopter) {
    // This one button stands for the collision light too, since OnClickLightPositionHeli sets
    // both.
    ctrlButtonLightPositionHeli->SetState(HelicopterLights().blightPosition, true);
    ctrlButtonLightLandingHeli->SetState(HelicopterLights().blightLanding, true);
  }
}

void ToolLights::OnClickLightPosition(bool on) { AircraftLights().SetLightPosition(on); }
void ToolLights::OnClickLightLanding(bool on) { AircraftLights().SetLightLanding(on); }
void ToolLights::OnClickLightCollision(bool on) { AircraftLights().SetLightCollision(on); }
void ToolLights::OnClickLightLandingHeli(bool on) { HelicopterLights().SetLightLanding(on); }
void ToolLights::OnClickLightsCar(bool on) { CarLights().SetLights(on); }
void ToolLights::OnClickSirenCar(bool on) { CarLights().SetSiren(on); }

void ToolLights::OnClickLightPositionHeli(bool on) {
  HelicopterLights().SetLightPosition(on);
  HelicopterLights().SetLightCollision(on);
}

void ToolLights::OnClickIndicatorLCar(bool on) {
  CarLights().SetIndicatorL(on);
  // The car's setter clears the other side whether `on` is true or false, so the other button has
  // to go out with it.
  ctrlButtonIndicatorRCar->SetState(false, true);
}

void ToolLights::OnClickIndicatorRCar(bool on) {
  CarLights().SetIndicatorR(on);
  ctrlButtonIndicatorLCar->SetState(false, true);
}

// The held button also reports a release whenever it is hidden, with or without a car.
void ToolLights::OnClickBeamCar(bool on) {
  if (Config::MyControl && Config::MyControl->MyCar) CarLights().SetBeam(on);
}

// Changes only the flag and the picture, without a sound, which suits resets.
void CockpitSwitch::Show(bool on) {
  onOff = on;
  if (const auto picture = Object().Get<Picture>()) picture->Image = on ? textureOn : textureOff;
}

void CockpitSwitch::Flip(SoundSource& source, const Sound& onClip, const Sound& offClip) {
  // Flips first, so that the clip chosen below belongs to the new state.
  Show(!onOff);
  source.Clip = onOff ? onClip : offClip;
  source.Play();
  ButtonSound().Play();
}

void ToolRadio::ScheduleChatter() {
  // With 35 and 10 the wait is 35 + (0 to 10) - 5, so 30 to 40 seconds.
  CallAfter(UselessSoundHZ + Utils::Sounds().Int(0, UselessSoundRD + 1) - UselessSoundRD * 0.5f,
            &ToolRadio::PlayUseless);
}

void ToolRadio::PlayUseless() {
  // Books the next burst first, so the chain goes on even when this one is skipped because the
  // radio is busy.
  ScheduleChatter();
  if (!onOff && !audioRadio->IsPlaying()) SetState(true, true);
}

// Toggles rather than sets. `fromCPU` picks the routine to start, and on switching off it spares
// the chatter timer.
void ToolRadio::SetState(bool fromCPU, bool playClipSound) {
  Show(!onOff);
  // Both routines end by calling this method, so it may stop the very one that called it; they
  // must do nothing after that call.
  running.Stop();
  if (onOff) {
    running = StartRoutine(fromCPU ? Chatter() : AskAndAnswer());
  } else {
    audioRadio->Stop();
    ButtonSound().Stop();
    // Switching off by hand in the middle of chatter also drops the next burst. Only PlayUseless
    // and OnEnable book another.
    if (currentSoundUseless && !fromCPU) CancelCall(&ToolRadio::PlayUseless);
  }
  if (playClipSound) ButtonSound().Play();
}

// Plays one of `clips`, never the same twice running, and gives the wait for its end.
Pause ToolRadio::Transmit(const std::vector<Sound>& clips, int& last) {
  const int count = static_cast<int>(clips.size()), drawn = Utils::Sounds().Int(0, count);
  // With three clips, drawing 2 again gives (2 + 1) % 3 = 0. The list must not be empty, and a
  // single clip does repeat.
  last = drawn == last ? (drawn + 1) % count : drawn;
  audioRadio->Clip = clips[last];
  audioRadio->Play();
  return Wait(audioRadio->Clip->Length());
}

Routine ToolRadio::Chatter() {
  currentSoundUseless = true;
  co_await Transmit(uselessRadio, lastUselessRadio);
  // SetState toggles, so without this test a radio already off would come on again.
  if (onOff) SetState(true, false);
}

Routine ToolRadio::AskAndAnswer() {
  currentSoundUseless = false;
  // Stays true in modes other than the two below, which therefore ask for take-off.
  bool grounded = true;
  if (Config::PlayerControl == Mode::Airplane)
    grounded = Config::MyControl->MyAircraft->Status == AircraftPhysics::StatusEnum::Ground;
  if (Config::PlayerControl == Mode::Helicopter) grounded = Config::MyControl->MyHeli->IsOnGround;
  (grounded ? isAskedTakeOff : isAskedLand) = true;
  co_await Transmit(grounded ? askTakeoff : askLand, grounded ? lastAskTakeoff : lastAskLand);
  ButtonSound().Play();
  co_await Wait(1);
  ButtonSound().Play();
  co_await Transmit(grounded ? answerTakeoff : answerLand, grounded ? lastAnswerTakeoff : lastAnswerLand);
  if (onOff) SetState(false, true);
}

// Cancels the timer and the routine before showing the switch as off, so neither can toggle it
// afterwards. SetState would not do here, as it could switch the radio on.
void ToolRadio::Reset() {
  CancelAllCalls();
  running.Stop();
  ResetIsAsked(true, true);
  Show(false);
}

void ToolRadio::ResetIsAsked(bool istakeoff, bool island) {
  if (istakeoff) isAskedTakeOff = false;
  if (island) isAskedLand = false;
}

}  // namespace game
