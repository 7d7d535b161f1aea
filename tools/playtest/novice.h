#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/input/input.h"

// The hands between the autopilots and the game. An expert's inputs reach the game at once. A novice's reach it a
// moment after he decides them, and his aim and steering wander a little: he plays with what he sees, as a person new
// to the game does, and wins only if the game leaves room for that.
namespace playtest {

using namespace engine;

inline constexpr float NoviceLatency = 0.25f;     // seconds from a decision to the input reaching the game
inline constexpr float NoviceAimError = 3;        // degrees, at most
inline constexpr float NoviceSteerError = 0.06f;  // of a full stroke of the steering, at most
inline constexpr float NoviceSpeedShare = 0.75f;  // of a vehicle's top speed, at most
inline constexpr float NoviceStick = 0.6f;        // the most that he deflects a stick that steers what flies
inline constexpr float NoviceStickRate = 2.5f;    // full strokes a second at which he moves a flying stick
inline constexpr float NovicePlainView = 60;      // degrees, of the view that his aim error is measured in

/// Whether the scenario plays as a novice.
bool IsNovice();

/// The four axes. Those left out are let go.
struct Axes {
  float Horizontal = 0, Vertical = 0, Thrust = 0, Strafe = 0;
};

/// The same as `InputFeed`, by way of the delay line.
namespace Hand {
void SetKey(Key key, bool down);
void SetAxis(std::string_view name, float value);
void PointerDown(int id, Vec2 position);
void PointerMove(int id, Vec2 position);
void PointerUp(int id);

/// Holds the axes where he means them, whatever he plays with. A novice's thumb on the steering stick is never quite
/// where he means it while it is on the stick; with `gently`, for the sticks of what flies, he moves each no faster
/// than a full stroke in a while. What his hands then hold goes by the delay line.
void HoldAxes(const Axes& meant, bool gently);
/// Takes his hands off the axes at once.
void LetGo();
/// Degrees of the world, across and up, by which a novice's aim misses where he means it; none for an expert. His
/// error is of what he sees: through a view narrower than a plain one, a scope's or a camera's, it shrinks with it.
Vec2 AimError(float fieldOfView = NovicePlainView);
}  // namespace Hand

/// An error that wanders slowly and smoothly within a circle of `radius`, taking some `period` seconds to swing across
/// it. Each has its own course, drawn from the run's seed.
class Wander {
 public:
  Wander(float radius, float period);
  Vec2 Now() const;

 private:
  float radius, period;
  std::array<float, 4> phases{};
};

/// Called by `Play`: starts a run's hands with its clock, lets through what is due, drops what is on its way, and ends
/// them with the run.
void BeginHands(bool novice, std::uint64_t seed, const double& seconds);
void ReleaseDueInputs();
void DropInputsOnTheirWay();
void EndHands();

}  // namespace playtest
