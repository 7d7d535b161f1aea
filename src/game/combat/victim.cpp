/*
 * Gives a dying body its fall, sounds and delayed removal, and holds small helpers for walkers.
 * Whiskers casts three rays and turns the hits into one turn input, Throttle spaces such tests
 * out, and WaypointLoop keeps the place on a circular route.
 */
#include "game/combat/victim.h"

#include "engine/animation/animator.h"
#include "game/core/airplane_maps.h"
#include "game/core/utils.h"

namespace game {
namespace {

constexpr float CorpseTime = 10;                                             // seconds
constexpr float WhiskerHeight = 0.4f, SideWhisker = 1.5f, FrontWhisker = 2;  // metres
constexpr float WhiskerAngle = 50;                                           // degrees

}  // namespace

void Victim::SetColliderAlive(bool yes) {
  for (const Ref<Node>& collider : ColliderAlive) collider->SetActive(yes);
  for (const Ref<Node>& collider : ColliderDead) collider->SetActive(!yes);
}

bool Victim::IsRunOver(const Contact& contact) {
  // In a helicopter the layer is not enough: the part must also carry the Pale tag, so a touch of
  // the hull does not count.
  return contact.Other->Layer() == PlayerLayer &&
         (Config::PlayerControl != Config::PlayerControlEnum::Helicopter || contact.Other->HasTag(Tag::Pale));
}

void Victim::FallDead() {
  // The removal is only scheduled here; the delay must outlast the sounds, which need about 0.9
  // seconds.
  Object().Destroy(CorpseTime);
  // The variant and mirroring are set before the trigger, so the fall that it starts can already
  // read them.
  animator->SetInt("DeadRandom", Utils::Poses().Int(0, 3));
  animator->SetBool("DeadMirror", Utils::Poses().Chance(0.5f));
  animator->SetTrigger("Dead");
  StartRoutine(PlayDeathSounds());
}

Routine Victim::PlayDeathSounds() {
  co_await Wait(0.1f);
  Dice& sounds = Utils::Sounds();
  AudioDeadScream->PlayOneShot(sounds.Pick(AudioDeadScreamClip));
  co_await Wait(0.2f);
  const Sound first = sounds.Pick(AudioDeadImpactClip);
  AudioDeadImpact->PlayOneShot(first);
  co_await Wait(0.6f);
  const Sound second = sounds.Pick(AudioDeadImpactClip);
  // A repeat is redrawn just once, so the same impact may still sound twice.
  AudioDeadImpact->PlayOneShot(second == first ? sounds.Pick(AudioDeadImpactClip) : second);
}

void PlayFailureSound() {
  SoundSource& sound = *Config::MyAirplaneMaps->audioKO;
  if (!sound.IsPlaying()) sound.Play();
}

bool Throttle::IsDue() {
  countRefreshTime += Clock::Delta();
  // The excess is dropped: with frames of 0.1 s and a period of 0.25, the count reaches 0.3 and
  // every third call is due.
  if (countRefreshTime >= RefreshTime) countRefreshTime = 0;
  return countRefreshTime == 0;
}

Whiskers Whiskers::Feel(const Node& walker, unsigned layers) {
  // Leaves out the walker's own body, which the rays would otherwise strike.
  const Filter filter{.Layers = layers, .Except = walker.GetInParents<Body>().Get()};
  const auto feel = [&](float angle, float length) -> std::optional<float> {
    const auto hit = Physics::Raycast(walker.Position() + Vec3::Up * WhiskerHeight,
                                      walker.DirectionToWorld(DirectionOf(angle)), length, filter);
    if (!hit) return {};
    // A hit 0.5 m along a 1.5 m whisker gives about 0.67.
    return 1 - Clamp01(hit->Distance / length);
  };
  return {feel(-WhiskerAngle, SideWhisker), feel(0, FrontWhisker), feel(WhiskerAngle, SideWhisker)};
}

float Whiskers::Turn(float frontSide) const {
  // Blocked on all three sides he turns fully one way, since the sum could cancel out and leave
  // him stuck. Otherwise left pushes right and right pushes left: 0.6 and 0.2 give 0.4.
  return Left && Front && Right ? -1
                                : Clamp(Left.value_or(0) - Right.value_or(0) + Front.value_or(0) * frontSide, -1, 1);
}

void WaypointLoop::CollectWaypoints() {
  if (waypointsContainer) AllWaypoints = waypointsContainer->Children();
  currentWaypoint = 0;
}

bool WaypointLoop::PassWaypoint(float distance) {
  // From the last of four waypoints, index 3 goes back to 0. The list must not be empty.
  if (distance >= distanceWaypointOK) return false;
  currentWaypoint = (currentWaypoint + 1) % AllWaypoints.size();
  return true;
}

}  // namespace game
