/*
 * Flies an aircraft through the player's own axes and on-screen buttons. Steer turns a goal and a
 * slope into stick positions for one frame, and the airborne manoeuvres call it from the callback
 * that Pilot runs before each frame; taxiing sets the axes itself. TakeOff and TaxiAlong start the
 * engine first, while FlyTo and LandAircraft expect an aircraft that is already flying. The state
 * is read afresh from the aircraft that Config::MyControl holds.
 */
#include "playtest/autopilots/fly.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/canvas.h"
#include "game/core/config.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/player_move.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/aircraft/engine.h"
#include "game/vehicles/instruments/instruments.h"
#include "packages/driving/route_follower.h"

namespace playtest {
namespace {

using Status = AircraftPhysics::StatusEnum;

constexpr int Finger = 7;
constexpr float HardBank = 38;       // degrees, at which the hard model turns best
constexpr float GlideSlope = 0.11f;  // metres down per metre
constexpr float TaxiSpeed = 9;       // m/s
constexpr float TouchDown = 60;      // metres past the threshold

AircraftPhysics& Plane() { return *Config::MyControl->MyAircraft; }

/// Makes for `aim` over the ground, and climbs or sinks at `slope` metres per metre.
void Steer(Vec3 aim, float slope, float throttle, float stick) {
  if (IsNovice()) stick = Min(stick, NoviceStick);
  const ControlSettings& settings = *Config::MyControlSetting;
  const Vec3 velocity = Plane().GetBody().Velocity();
  // The clamp keeps the path between about 19 degrees down and 22 degrees up, whatever slope the
  // caller works out. TakeOff's 0.25 becomes 14 degrees.
  const float wanted = std::atan(Clamp(slope, -0.35f, 0.4f)) * RadToDeg;
  // The floor of 1 m/s keeps small vertical movements of a nearly standing aircraft from reading
  // as a steep climb or dive.
  const float actual = std::atan2(velocity.y, Max(velocity.Flat().Length(), 1)) * RadToDeg;
  const float swing = Plane().GetBody().AngularVelocity().y * RadToDeg;
  // Part of the turn rate is taken off the bearing, so the roll eases before the nose gets there:
  // 22 degrees off asks for 1, but for 0.91 when already swinging round at 10 degrees a second.
  float roll = Clamp((BearingTo(aim) - swing * 0.2f) / 22, -stick, stick);
  // Climbing is a negative stick. With 14 degrees wanted and 4 flown, it asks for 14 + 9 = 23
  // degrees, as a share of PITCH_EZ_MAX.
  float pitch = -(wanted + (wanted - actual) * 0.9f) / Plane().PITCH_EZ_MAX;
  if (!Plane().EasyPitch && Plane().Status == Status::Fly) {
    // In the hard model the stick gives rates, not attitudes; a stick that is let go would level the wings.
    const Vec3 angles = OwnVehicle().Angles();
    // The clamped roll becomes a bank of up to 38 degrees, and the stick closes the gap to it. A
    // roll of 1 at z = -38 leaves just the 0.002, which keeps StickFor from answering with its
    // exact 0.
    roll = (roll * HardBank + DeltaAngle(0, angles.z)) / 90 + 0.002f;
    // Nose up is a negative x, so 14 degrees wanted give -0.4 in level flight and 0 once x is -14.
    pitch = -(wanted + DeltaAngle(0, angles.x)) / 35;
  }
  pitch = Clamp(pitch, -stick, stick);
  Hold({StickFor(settings.AIRPLANE_ROLL_INPUT, roll), StickFor(settings.AIRPLANE_PITCH_INPUT, pitch), throttle});
}

// The waits also end when IsPlayingOrReady turns false, so the finger is lifted then too, and
// `done` need not hold on return.
void HoldDown(Play& play, Ref<Node> widget, std::string_view what, const Condition& done) {
  play.Until(
      "the button to be within reach", [&] { return static_cast<bool>(play.FindWidget(widget->Path())); }, 40);
  Hand::PointerDown(Finger, widget->Get<Frame>()->ScreenPoint());
  play.Until(
      what, [&] { return done() || !Config::IsPlayingOrReady(); }, 30);
  Hand::PointerUp(Finger);
}

}  // namespace

void StartEngine(Play& play) {
  if (Plane().GetEngineOn()) return;
  HoldDown(play, Config::MyControl->myEngineTool->goBTStart, "the engine to catch",
           [] { return Plane().MyEngine->currentStarting > Plane().MyEngine->seuilRatioToStart; });
  play.Until(
      "the engine to run", [] { return Plane().GetEngineOn() || !Config::IsPlayingOrReady(); }, 1);
}

void TaxiAlong(Play& play, const Path& line, const FlyOptions& options) {
  StartEngine(play);
  const ControlSettings& settings = *Config::MyControlSetting;
  driving::RouteFollower route(OwnVehicle().Position(), line.Points());
  Pilot(play, "taxiing", options.Seconds, options.StopWhen, [&] {
    route.Update(OwnVehicle().Position());
    // A throttle of 0.25 goes with 9 m/s. At 3 m/s the sum of 1.25 is cut to 0.7, and at 15 m/s it
    // is -0.75, which slows the aircraft.
    const float throttle = Clamp(0.25f + (TaxiSpeed - Plane().Speed) / 6, -1, 0.7f);
    Hold({StickFor(settings.AIRPLANE_ROLL_INPUT, BearingTo(route.PointAhead(16)) / 25), 0, throttle});
    return route.IsDone();
  });
}

void LineUp(Play& play, const Anchor& runway, const FlyOptions& options) {
  // The distance along the runway from its anchor to the aircraft. At 120 m the line runs from 120
  // to 190 m down the middle.
  const float abeam = Dot(OwnVehicle().Position() - runway.Position, runway.Forward());
  TaxiAlong(play, Path({runway.Local(0, 0, abeam), runway.Local(0, 0, abeam + 70)}), options);
}

void TakeOff(Play& play, float height, const FlyOptions& options) {
  StartEngine(play);
  // The aim is fixed once, far ahead, so a swerve during the run is steered back to the first
  // heading.
  const Vec3 start = OwnVehicle().Position(), ahead = start + OwnVehicle().Forward().Flat() * 5000;
  Pilot(play, "taking off", 90, options.StopWhen, [&] {
    Steer(ahead, 0.25f, 1, options.Stick);
    return OwnVehicle().Position().y > start.y + height;
  });
}

void FlyTo(Play& play, Vec3 point, const FlyOptions& options) {
  FlyTo(
      play, [point] { return point; }, options);
}

void FlyTo(Play& play, const std::function<Vec3()>& point, const FlyOptions& options) {
  float floor = 0;
  int frames = 0;
  Pilot(play, "flying", options.Seconds, options.StopWhen, [&] {
    const Vec3 position = OwnVehicle().Position(), goal = point(), forward = OwnVehicle().Forward().Flat().Normalized();
    const float distance = FlatDistance(position, goal);
    // The first frame sets the floor, and every 15th after it renews it. The look ahead follows
    // the nose, not the goal: 330 m at a clearance of 45, or less when the goal is nearer.
    if (frames++ % 15 == 0)
      floor =
          HighestBetween(position, position + forward * Min(options.Clearance * 6 + 60, distance)) + options.Clearance;
    // The steeper climb of the two wins: a goal 50 m lower at 100 m gives -0.5, but a floor 14 m
    // above the aircraft gives 0.2, and it climbs. The lower bound of 50 m avoids dividing by
    // almost nothing near the goal.
    const float slope = Max((goal.y - position.y) / Clamp(distance, 50, 220), (floor - position.y) / 70);
    // A goal inside the turning circle is only reached by flying on first.
    const bool tooTight =
        distance < Plane().Speed * 3.5f / options.Stick * Abs(SinDeg(BearingTo(goal))) && Abs(BearingTo(goal)) > 60;
    // At 60 m/s with a stick of 1, a goal 90 degrees off counts as too tight within 210 m; with a
    // stick of 0.5, within 420 m.
    Steer(tooTight ? position + forward * 500 : goal, slope, options.Throttle, options.Stick);
    return distance < options.Within;
  });
}

void LandAircraft(Play& play, const Anchor& threshold, const FlyOptions& options, float approach) {
  const auto fromThreshold = [&] {
    return Pose{threshold.Position, threshold.Rotation()}.ToLocal(OwnVehicle().Position());
  };
  // The glide line meets the ground TouchDown metres past the threshold, so 550 m out it is 610 *
  // 0.11 = 67 m high.
  const float entryHeight = (approach + TouchDown) * GlideSlope;
  const Vec3 now = fromThreshold();
  // Local z is negative before the threshold. An aircraft that is too close, or past it, first
  // goes out on the side where it already is, to have room to turn in.
  if (now.z > -approach) FlyTo(play, threshold.Local(Sign(now.x) * 230, entryHeight + 10, -approach - 60), options);
  FlyTo(play, threshold.Local(0, entryHeight, -approach), options);
  if (!Plane().GearON) play.Tap(Config::MyControl->ctrlGears->Object());
  Pilot(play, "landing", 120, options.StopWhen, [&] {
    const Vec3 at = fromThreshold();
    const float height = at.y - Plane().SpawnYOffset, above = height - Max(0, TouchDown - at.z) * GlideSlope;
    // Being 6 m above the line steepens the slope from -0.11 to -0.21. Below 3 m the slope is held
    // at -0.06 or steeper, so it keeps sinking until Status leaves Fly.
    Steer(threshold.Local(0, 0, at.z + 110), Min(-GlideSlope - above / 60, height < 3 ? -0.06f : 1), 0.02f,
          options.Stick);
    return Plane().Status != Status::Fly;
  });
  // Pilot returns normally when the run is won, which can happen during the landing; the brake is
  // not waited for then.
  if (Config::Step != GameStepEnum::Playing) return;
  Ref<Node> brake;
  play.Until("the brake to show", [&] { return bool(brake = play.FindWidget("Brake")); });
  HoldDown(play, brake, "the aircraft to stop", [] { return Plane().AutoHandBrake && Plane().Speed < 1; });
}

}  // namespace playtest
