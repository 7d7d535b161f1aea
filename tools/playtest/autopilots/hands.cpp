/*
 * Runs the loop on which the autopilots are built and does the measuring that they share. Pilot
 * alternates a steering callback with a played frame; the callback sets the axes through Hold,
 * often with StickFor to undo a control's response curve. BearingTo and HighestBetween supply the
 * direction and the height to steer by.
 */
#include "playtest/autopilots/hands.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/core/airplane_maps.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/vehicles/vehicle_physics.h"

namespace playtest {

void Hold(const Axes& axes) {
  using Control = Config::PlayerControlEnum;
  const bool flying = Config::PlayerControl == Control::Airplane || Config::PlayerControl == Control::Helicopter;
  Hand::HoldAxes(axes, flying);
}

float StickFor(const Curve& response, float wanted) {
  if (wanted == 0) return 0;
  float low = 0, high = 1;
  // Ten halvings narrow the stick down to 1/1024, which needs a curve that rises from 0 to 1. A
  // value beyond the curve's reach ends at full stick, as `high` then never moves.
  for (int i = 0; i < 10; ++i) (response.Evaluate((low + high) / 2) < Abs(wanted) ? low : high) = (low + high) / 2;
  return Sign(wanted) * high;
}

void Pilot(Play& play, std::string_view what, float seconds, const Condition& stopWhen, const Condition& steer) {
  const float deadline = play.Seconds() + seconds;
  const auto fail = [&](const std::string& why) {
    play.Shot("failure");
    throw Failure(Format("{}: {} at {}", what, why, Describe(Config::MyCamera->targetPosition)));
  };
  // Winning and `stopWhen` are tested before losing and the deadline, so a goal met in the last
  // moment still counts. An empty `stopWhen` must not be called, hence the first test.
  while (Config::Step != GameStepEnum::Won && !(stopWhen && stopWhen())) {
    if (Config::Step == GameStepEnum::Lost) fail(Format("lost (\"{}\")", Config::MyAirplaneMaps->LostExplication));
    if (play.Seconds() > deadline) fail("out of time");
    // When the callback returns true no further frame is played, so the axes it has just set are
    // dropped by LetGo.
    if (steer()) break;
    play.Frame();
  }
  Hand::LetGo();
}

Node& OwnVehicle() { return Config::MyControl->MyVehicle->Object(); }

float BearingTo(Vec3 point) {
  // DeltaAngle takes the short way round: from heading 350 to heading 10 is 20 degrees, not -340.
  return DeltaAngle(HeadingOf(OwnVehicle().Forward()), HeadingOf(point - OwnVehicle().Position()));
}

float HighestBetween(Vec3 from, Vec3 to) {
  constexpr float Top = 800, Spacing = 12;
  const Filter scenery{MaskOf(GroundLayer, MediumLayer, LargeLayer, ExtraLayer)};
  const Vec3 side = Cross(Vec3::Up, (to - from).Flat().Normalized()) * 9;
  const int samples = CeilToInt(FlatDistance(from, to) / Spacing) + 1;
  float highest = content::SeaLevel;
  for (int i = 0; i <= samples; ++i) {
    // The rays fall in turn 9 m to one side, on the line and 9 m to the other. Over 120 m there
    // are 12 of them. The extra sample above keeps the division valid when both ends coincide.
    const Vec3 point = Lerp(from, to, static_cast<float>(i) / samples) + side * (i % 3 - 1.f);
    if (const auto hit = Physics::Raycast(point.WithY(Top), Vec3::Down, Top, scenery))
      highest = Max(highest, hit->Point.y);
  }
  return highest;
}

std::string Describe(Vec3 position) {
  return Format("{}, {}, {}", Fixed(position.x), Fixed(position.y), Fixed(position.z));
}

}  // namespace playtest
