#pragma once

#include "playtest/autopilots/hands.h"

// Cars and boats, steered with the axes.
namespace playtest {

struct DriveOptions {
  float Speed = 28;  // m/s at most
  bool StopAtEnd = true;
  float Seconds = 300;
  Condition StopWhen{};
  Ref<Node> Behind{};  // a vehicle to keep a distance from
  /// The mission asks for all that the vehicle has: he floors it wherever the line allows, and a novice, who otherwise
  /// keeps well below what it can do, does too.
  bool FlatOut = false;
};

/// Follows a line, slowing for its bends and backing out when stuck. It serves a boat as well as a car.
void DriveAlong(Play& play, const Path& line, const DriveOptions& options = {});
/// By the roads' middle, which the traffic leaves free, to the point of them nearest to `goal`.
void DriveTo(Play& play, Vec3 goal, const DriveOptions& options = {});
/// Heads for a point whatever stands in the way, as a player who follows the arrow does, backing out when stuck.
/// Returns how many times it was stuck.
int DriveStraightAt(Play& play, Vec3 goal, const DriveOptions& options = {});
/// Catches up with a vehicle, by road or straight over the water, and pushes it until `stopWhen` holds.
void Ram(Play& play, Ref<Node> target, const Condition& stopWhen, float seconds = 200);
void Brake(Play& play);

}  // namespace playtest
