/*
 * Opens the garage scene directly and checks that its notice and headlights go out unaided, and
 * that a picture can stand in for the car. The debug setting is stored before the launch.
 */
#include "engine/storage/preferences.h"
#include "playtest/autopilots/board.h"

namespace playtest {
namespace {

const Scenario garage("shots/garage", 60, [](Play& play) {
  SkipFirstLaunch();
  Preferences::SetInt("debug_mode", 1);
  play.Launch();
  Scenes::Load("Garage");
  play.Tap("Lights");
  play.Tap("Start");
  play.Expect(play.Shows("No fuel") && Node::FindInScene("Headlights"), "the notice and the lights");
  play.Shot("garage_workshop");
  // Nothing is tapped during this wait, so whatever disappears has timed out.
  play.Wait(6.5f);
  play.Expect(!play.Shows("No fuel") && !Node::FindInScene("Headlights"), "both to end by themselves");
  play.Tap("Picture");
  play.Expect(Node::FindInScene("StandIn") && !Node::FindInScene("PatrolCar"), "the picture in place of the car");
  play.Shot("garage_stand_in");
});

}  // namespace
}  // namespace playtest
