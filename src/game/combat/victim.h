#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/core/engine_types.h"

namespace game {

/// What soldiers and hostages share: a body that can be shot, run over and fall.
class Victim : public Component {
 public:
  float Health = 100;
  std::vector<Ref<Node>> ColliderAlive, ColliderDead;
  std::vector<Sound> AudioDeadScreamClip, AudioDeadImpactClip;
  Ref<SoundSource> AudioDeadScream, AudioDeadImpact;
  Ref<Animator> animator;

  void SetColliderAlive(bool yes);

 protected:
  /// Whether that is the player's vehicle, or in a helicopter its rotor.
  static bool IsRunOver(const Contact& contact);
  /// One of the falls, with its sounds. The body is removed a little later.
  void FallDead();

 private:
  Routine PlayDeathSounds();
};

/// The component on the body that a collider belongs to, if there is one.
template <class T>
Ref<T> OwnerOf(const Collider& collider) {
  const Ref<Body> body = collider.AttachedBody();
  return body ? body->Object().Get<T>() : nullptr;
}

/// Plays the world's failure sound, unless it is playing.
void PlayFailureSound();

/// Lets a costly test run only once in a while.
struct Throttle {
  float RefreshTime = 0.25f;  // seconds
  float countRefreshTime = 0;

  /// Counts one frame.
  bool IsDue();
};

/// How near an obstacle is to a walker's three whiskers, from 0 at their tips to 1; nothing where the way is free.
struct Whiskers {
  std::optional<float> Left, Front, Right;

  static Whiskers Feel(const Node& walker, unsigned layers);
  /// The turn away, -1 to 1. A wall ahead is passed on the left unless `frontSide` is +1.
  float Turn(float frontSide = -1) const;
};

/// The turn input for a goal at that bearing: full from 35 degrees off.
constexpr float TurnTowards(float bearing) { return Clamp(bearing / 35, -1, 1); }

/// A loop of waypoints.
struct WaypointLoop {
  Ref<Node> waypointsContainer;
  float distanceWaypointOK = 0.5f;  // metres
  std::vector<Ref<Node>> AllWaypoints;
  std::size_t currentWaypoint = 0;

  void CollectWaypoints();
  /// Moves on to the next when `distance` is short enough, and says so.
  bool PassWaypoint(float distance);
};

}  // namespace game
