/*
 * Flies the helicopter by asking for a velocity and a point to face, and turning both into stick
 * positions each frame. HoverTo starts the rotor, picks a velocity from the distance, the heading
 * and the scenery ahead, and hands it to SteerHelicopter. LandHelicopter first hovers above the
 * spot and then sinks with the same steering until the ground is touched.
 */
#include "playtest/autopilots/hover.h"

#include "engine/physics/body.h"
#include "game/core/config.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/player_move.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace playtest {
namespace {

constexpr float CloseBy = 22;  // metres within which it slides to its goal without turning

HelicopterPhysics& Heli() { return *Config::MyControl->MyHeli; }

}  // namespace

void StartRotor(Play& play) {
  if (Heli().GetEngineOn()) return;
  play.Tap(Config::MyControl->ctrlEngineHeli->Object(), 40);
  play.Until("the rotor to run",
             [] { return Heli().EngineStatus >= HelicopterPhysics::EngineStatusEnum::Engine_READY; });
}

void SteerHelicopter(Vec3 velocity, Vec3 face) {
  if (IsNovice()) {
    // Just the speed over the ground is cut for a novice; the climb stays as asked.
    const Vec3 ahead = ClampLength(velocity.Flat(), NoviceSpeedShare * Heli().FORWARD_MAXSPEED);
    velocity = ahead + Vec3::Up * velocity.y;
  }
  const ControlSettings& settings = *Config::MyControlSetting;
  const Body& body = *Heli().HelicopterRigid;
  // The acceleration needed: what makes up for drag, plus 1.6 times the missing speed, turned so
  // that z is ahead and x to the right. With 10 m/s wanted, 5 flown and a drag of 0.5, it is 5 + 8
  // = 13.
  const Vec3 push =
      Quat::Yaw(-HeadingOf(OwnVehicle().Forward())) * (velocity * body.Drag + (velocity - body.Velocity()) * 1.6f);
  // A quarter of FORWARD_ACC asks for half the control, because of the root. Pushes from 0 to 0.2
  // leave it at rest, and backward ones are measured against STRAFE_ACC.
  const float forward =
      push.z > 0.2f ? Max(0.11f, std::sqrt(push.z / Heli().FORWARD_ACC)) : Min(0, push.z / Heli().STRAFE_ACC);
  // On the ground any wish to climb gets full thrust, as a small share might not lift it off.
  const float collective = Heli().IsOnGround && velocity.y > 0 ? 1 : push.y / Heli().ALTITUDE_ACC;
  // A novice steers gently; the speed he keeps down by the one he asks for.
  const float most = IsNovice() ? NoviceStick : 1;
  const auto gentle = [most](float stick) { return Clamp(stick, -most, most); };
  // The turn rate is subtracted so that the nose does not swing past the point.
  Hold({gentle(StickFor(settings.HELICOPTER_TURN, (BearingTo(face) - Heli().SpeedTurn * RadToDeg * 0.3f) / 25)),
        StickFor(settings.HELICOPTER_FORWARD, forward), StickFor(settings.HELICOPTER_THRUST, collective),
        gentle(StickFor(settings.HELICOPTER_STRAFE, push.x / Heli().STRAFE_ACC))});
}

void HoverTo(Play& play, Vec3 point, const HoverOptions& options) {
  StartRotor(play);
  float floor = 0;
  int frames = 0;
  Pilot(play, "hovering", options.Seconds, options.StopWhen, [&] {
    const Vec3 position = OwnVehicle().Position(), toGoal = (point - position).Flat();
    const float distance = toGoal.Length();
    if (frames++ % 15 == 0) floor = HighestBetween(position, position + ClampLength(toGoal, 170)) + options.Clearance;
    const bool close = distance < CloseBy;
    // Close by, the goal's own height counts even when it lies below the floor; otherwise it could
    // never come down to it.
    const float height = close ? point.y : Max(point.y, floor);
    // It waits to be high enough and to face the right way, and leaves itself time for the height that is left.
    float speed = options.Settle ? Min(distance * 0.4f, 60) : 60;
    // Facing within 9 degrees costs no speed, and from 54 degrees on it waits. With a clearance of
    // 28 it also waits while 19.6 m or more below the floor, and has full speed from 6 m below.
    if (!close)
      speed *=
          Clamp01(1.2f - Abs(BearingTo(point)) / 45) * InverseLerp(options.Clearance * 0.7f, 6, floor - position.y);
    // With 90 m to go and 30 m of height to change, it flies at no more than 6 + 27 = 33 m/s.
    if (!options.Settle) speed = Min(speed, 6 + distance * 9 / Max(Abs(point.y - position.y), 1));
    const Vec3 velocity = toGoal.Normalized() * speed + Vec3::Up * Clamp((height - position.y) * 0.7f, -9, 13);
    SteerHelicopter(velocity, close ? position + OwnVehicle().Forward() * 100 : point);
    return Distance(position, point) < options.Within && (!options.Settle || Heli().Speed < 2.5f);
  });
}

void LandHelicopter(Play& play, Vec3 spot) {
  HoverTo(play, spot + Vec3::Up * 28, {.Within = 4});
  Pilot(play, "landing", 60, {}, [&] {
    const Vec3 offset = spot - OwnVehicle().Position();
    // It sinks at half its height per second, between 1.5 and 6 m/s. The lower bound keeps it
    // coming down until it touches, where the share alone would fade out.
    SteerHelicopter(offset.Flat() * 0.5f + Vec3::Down * Clamp(-offset.y * 0.5f, 1.5f, 6),
                    OwnVehicle().PointToWorld({0, 0, 100}));
    return Heli().IsOnGround;
  });
}

}  // namespace playtest
