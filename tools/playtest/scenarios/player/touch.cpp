/*
 * Plays the game with simulated fingers, device tilt, mouse and keys, and checks what the officer
 * and the car do in answer. The three touch scenarios run one routine, first on foot and then in a
 * car, with a different steering mode each. Fingers are told apart by number and stay down until
 * something lifts them, so a step has to know which numbers are still in use.
 */
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"
#include "game/player/input/player_move.h"
#include "game/vehicles/car/car_physics.h"
#include "playtest/scenarios/player/start.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

// `share` is a fraction of the widget's frame, with {0.5, 0.5} its centre. A small y is the low
// end: 0.1 on the joystick makes the officer walk backwards.
Vec2 On(const Component& widget, Vec2 share = {0.5f, 0.5f}) { return widget.Object().Get<Frame>()->ScreenPoint(share); }
bool IsOnTheLeft(const Component& widget) { return On(widget).x < 640; }

// Expects the officer on foot, no finger down and no shot fired yet, since the count of shots has
// to be exactly 1. Leaves with all fingers lifted and the weapon lowered.
void WalkAimAndFire(Play& play, bool leftHanded) {
  ControlManager& control = Controls();
  play.Expect(IsOnTheLeft(*control.ctrlJoystickChar) != leftHanded && IsOnTheLeft(*control.ctrlShootChar) == leftHanded,
              "the hand's layout on foot");
  play.Shot(Format("controls/on_foot_{}", leftHanded));
  const float heading = Officer().Object().Angles().y;
  Hand::PointerDown(0, On(*control.ctrlJoystickChar, {0.5f, 0.1f}));
  play.Wait(0.2f);
  Hand::PointerDown(1, On(*control.ctrlAimStickChar));
  Hand::PointerDown(2, On(*control.ctrlShootChar));
  play.Wait(0.2f);
  // Finger 1 is already down on the stick's centre, so this drags it half the slider's width to
  // the right, which has to turn him by 15 degrees.
  Hand::PointerMove(
      1, On(*control.ctrlAimStickChar) + Vec2{control.ctrlAimStickChar->SliderArea->ScreenRect().width / 2, 0});
  play.Wait(0.5f);
  // The negative speed is the backward walk that finger 0 asks for.
  play.Expect(Officer().SpeedForward < -1.5f && Weapons().MyShootManager->NbShoot == 1,
              "three fingers to walk, aim and fire at once");
  ExpectNear(play, DeltaAngle(heading, Officer().Object().Angles().y), 15, 0.5f, "his turn");
  InputFeed::ReleaseAll();
  play.Wait(0.2f);
  play.TapAt(On(*control.ctrlAimStickChar));
  play.Frame();
  // `Aimed` is the state after the weapon is lowered; while it is raised the state is `Aiming`.
  play.Expect(Weapons().AimStatus == GunsManager::AimEnum::Aimed, "a tap to lower the weapon");
}

// Tilting needs no finger; the other modes leave finger 1 down. Finger 0 is left free for the
// accelerator.
void SteerRight(Play& play, PadModeEnum mode) {
  if (mode == PadModeEnum::Tilt) return InputFeed::SetAcceleration(Vec3{0.4f, 0, -1}.Normalized());
  if (mode == PadModeEnum::Buttons) return Hand::PointerDown(1, On(*Controls().ctrlTurnBTCar, {0.75f, 0.5f}));
  // The finger lands near the top of the wheel and, a frame later, moves down its right side,
  // which turns it clockwise. The frame between lets the press register as the start of the drag.
  Hand::PointerDown(1, On(*Controls().ctrlTurnWheelCar, {0.52f, 0.9f}));
  play.Frame();
  Hand::PointerMove(1, On(*Controls().ctrlTurnWheelCar, {0.85f, 0.3f}));
}

// The settings are stored before the world is entered, so that its controls come up with them.
// Walking and driving get opposite hands: with `otherHand` false, the fire button is on the right
// on foot, and the accelerator is on the right in the car although `lefthand_vehicle` is 1.
void PlayByTouch(Play& play, PadModeEnum mode, bool otherHand) {
  SetInt("pad", static_cast<int>(mode));
  SetInt("lefthand_character", otherHand);
  SetInt("lefthand_vehicle", !otherHand);
  EnterWorld(play);
  SpawnOne& spot = StandByTheFreeCar(play);
  WalkTo(play, OfficerPosition() - Officer().Object().Forward() * 8);
  play.Wait(0.5f);
  WalkAimAndFire(play, otherHand);

  Board(play, spot);
  play.Wait(2.5f);
  ControlManager& control = Controls();
  play.Expect(IsOnTheLeft(*control.ctrlGazCar) == otherHand, "the hand's layout in a car");
  Hand::PointerDown(0, On(*control.ctrlGazCar, {0.5f, 0.8f}));
  SteerRight(play, mode);
  play.Wait(1);
  play.Shot(Format("controls/car_{}", static_cast<int>(mode)));
  play.Expect(control.MyCar->Speed > 2 && control.MyCar->goalSteer > 0.4f, "the car to drive off to the right");

  // The pause hides the boost button under the finger.
  Hand::PointerDown(2, control.goNosButton->Get<Frame>()->ScreenPoint());
  play.Wait(0.1f);
  const PlayerMove& move = *control.Object().Get<PlayerMove>();
  play.Expect(move.isUsingNos, "the boost");
  play.Press(Key::Escape);
  play.Expect(Config::Step == GameStepEnum::Paused && !move.isUsingNos, "the pause to release the boost");
}

// Between them, the three scenarios cover each steering mode once and both values of `otherHand`.
const Scenario buttons("controls/buttons", 90, [](Play& play) { PlayByTouch(play, PadModeEnum::Buttons, false); });
const Scenario wheel("controls/wheel", 90, [](Play& play) { PlayByTouch(play, PadModeEnum::Wheel, true); });
const Scenario tilt("controls/tilt", 90, [](Play& play) { PlayByTouch(play, PadModeEnum::Tilt, false); });

const Scenario mouse("controls/mouse", 60, [](Play& play) {
  using Aim = GunsManager::AimEnum;
  StartAt(play, At(Place::Runway14L).Moved(0, 30));
  play.Wait(1);
  const float heading = Officer().Object().Angles().y;
  Hand::SetKey(Key::MouseRight, true);
  // Twenty frames of 50 make 1000 units of movement, and the 150 degrees expected below come to
  // 0.15 degrees a unit. Relative movement is not stopped by the edge of the screen.
  for (int frame = 0; frame < 20; ++frame) {
    InputFeed::PushMouse({50, 0});
    play.Frame();
  }
  play.Press(Key::MouseLeft);
  play.Wait(0.3f);
  ExpectNear(play, DeltaAngle(heading, Officer().Object().Angles().y), 150, 1, "his turn, beyond the screen's edge");
  play.Expect(Weapons().MyShootManager->NbShoot == 1, "the left button to fire");
  play.Press(Key::T);
  play.Wait(0.7f);
  play.Expect(Weapons().AimStatus == Aim::Aiming, "the aim to outlast a change of weapon");
  // The right button is already held, so what counts in this press is the release at its end.
  play.Press(Key::MouseRight);
  play.Expect(Weapons().AimStatus == Aim::Aimed && !Input::IsMouseCaptured(), "letting go to lower the weapon");

  const Vec2 stick = On(*Controls().ctrlAimStickChar);
  play.Drag(stick, stick + Vec2{60, 0});
  Hand::SetKey(Key::W, true);
  play.Wait(1);
  play.Expect(Officer().SpeedForward > 5, "the forward key to end a dragged aim");

  // Raises the weapon again so that the pause has a captured mouse to free.
  Hand::SetKey(Key::MouseRight, true);
  play.Wait(0.2f);
  play.Press(Key::Escape);
  for (const Key key : {Key::Y, Key::Shift}) play.Press(key);
  play.Expect(!Input::IsMouseCaptured(), "the pause to free the mouse");
  play.Expect(!Weapons().isGrenade && !Weapons().isShooting, "the weapon keys to do nothing behind the dialog");
});

}  // namespace
}  // namespace playtest
