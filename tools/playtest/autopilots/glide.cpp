/*
 * Guides the officer from an edge, through the air and down to a spot by setting the axes frame by
 * frame. SteerTowards matches his forward speed to the time he has left before he sinks to the
 * goal's height, and Pilot repeats it until his Status or his position ends the glide.
 * GlideThrough leaves the glider as it is, whereas GlideTo opens it if he is falling.
 */
#include "playtest/autopilots/glide.h"

#include "engine/physics/body.h"
#include "engine/ui/pointer.h"
#include "game/player/control_manager.h"
#include "game/player/input/player_move.h"
#include "game/player/officer/character.h"
#include "playtest/autopilots/hands.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

using Status = Character::StatusEnum;

Character& Officer() { return *Config::MyCharacter; }

/// Turns to the point, at the speed that arrives there at its height. The speed answers slowly, so the stick leads it.
void SteerTowards(Vec3 point) {
  const Character& officer = Officer();
  const Vec3 offset = point - OfficerPosition(), velocity = officer.body->Velocity();
  const float bearing = OfficerBearingTo(point);
  // Height over sinking speed: 40 m at 5 m/s leave 8 s, so a goal 80 m off wants 10 m/s. The two
  // lower bounds keep both divisions away from zero.
  const float secondsLeft = Max(-offset.y / Max(-velocity.y, 2), 0.5f);
  // The cosine takes the speed away while he faces elsewhere: none is left at 60 degrees off, and
  // beyond that it turns slightly negative.
  const float wanted = offset.Flat().Length() / secondsLeft * std::cos(Min(Abs(bearing) * 1.5f, 100) / RadToDeg);
  // Three times the shortfall is added: 10 m/s wanted at 8 m/s flown asks for 16.
  const float asked = wanted + 3 * (wanted - Dot(velocity.Flat(), officer.Object().Forward()));
  const Vec2 speeds = officer.Status == Status::Fall ? officer.GLIDER_FALLMAXSPEED_FWD : officer.GLIDER_MAXSPEED_FWD;
  Hold({.Horizontal = StickFor(Config::MyControlSetting->TURN_ATTENUATION, Clamp(bearing / 6, -1, 1)),
        .Vertical = asked > speeds.x / 2 ? InverseLerp(speeds.x, speeds.y, asked) / 2
                                         : Min(-asked / officer.GLIDER_MAXSPEED_BACK.x, -0.15f)});
}

}  // namespace

void RunOffEdge(Play& play, Vec3 beyond) {
  Pilot(play, "running off the edge", 30, {}, [&] {
    StepTowards(beyond);
    return Officer().Status == Status::Fall;
  });
}

void SetGlider(Play& play, bool open) {
  const Status wanted = open ? Status::Paraglider : Status::Fall;
  // One button both opens and closes, so a tap in the wanted state would undo it.
  if (Officer().Status == wanted) return;
  play.Tap(Config::MyControl->goParagliderBTChar->GetInChildren<PointerTarget>()->Object(), 3);
  play.Until(
      "the glider to answer", [&] { return Officer().Status == wanted; }, 1);
}

void GlideThrough(Play& play, Vec3 point, const std::function<bool()>& stopWhen) {
  // Kept from the start, because the direction to the point flips as he passes it, and the test
  // for having passed compares the two.
  const Vec3 course = (point - OfficerPosition()).Flat();
  Pilot(play, Format("gliding through {}", Describe(point)), 200, stopWhen, [&] {
    SteerTowards(point - Vec3::Up);
    const Vec3 offset = point - OfficerPosition();
    // In the air he must have the point both behind him and above him. Aiming a metre below it
    // helps him to sink past its height.
    return Officer().Status == Status::Ground || (Dot(offset, course) < 0 && offset.y > 0);
  });
}

void GlideTo(Play& play, Vec3 spot) {
  if (Officer().Status == Status::Fall) SetGlider(play, true);
  Pilot(play, Format("gliding to {}", Describe(spot)), 300, {}, [&] {
    SteerTowards(spot);
    return Officer().Status == Status::Ground;
  });
}

}  // namespace playtest
