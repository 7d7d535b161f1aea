/*
 * Finds a way on foot over the physics scene and walks it with the axes. FindWayOnFoot searches a
 * grid outwards from the start, where Stride decides whether one step is possible, and
 * TurningPoints thins the trail to straight legs. WalkTo follows those legs through Pilot and
 * searches again when the officer makes no headway. The way is never stored beyond one walk, so
 * moved obstacles are met by a new search.
 */
#include "playtest/autopilots/walk.h"

#include <queue>
#include <set>

#include "engine/physics/physics.h"
#include "game/player/input/player_move.h"
#include "game/player/officer/character.h"
#include "game/player/officer/character_interaction.h"
#include "game/player/officer/interactive_object.h"
#include "playtest/autopilots/aim.h"
#include "playtest/autopilots/hands.h"

namespace playtest {
namespace {

// Metres.
constexpr float Cell = 0.5f, Climb = 0.55f, Drop = 1.2f, Girth = 0.36f, Storey = 2;
// Ends the search when the goal cannot be reached; the way then leads to the nearest cell found.
constexpr std::size_t MostCells = 40000;

/// What stops the officer.
Filter Solids() {
  // His own body is left out, since the probes start inside it and would otherwise be stopped at
  // once.
  Filter solids{.Layers = 0, .Except = &*Config::MyCharacter->body};
  for (int layer = 0; layer < 32; ++layer) {
    if (!Physics::LayersIgnored(PlayerBodyLayer, layer)) solids.Layers |= MaskOf(layer);
  }
  return solids;
}

/// Where his feet come down after one stride, if he can make it.
std::optional<Vec3> Stride(Vec3 from, Vec3 towards, const Filter& solids) {
  // The ray reaches from 0.55 m above his feet to 1.2 m below, so higher steps and deeper drops
  // find no ground. The normal then rules out slopes beyond about 45 degrees.
  const auto ground = Physics::Raycast(towards.WithY(from.y + Climb), Vec3::Down, Climb + Drop, solids);
  if (!ground || ground->Normal.y < 0.7f) return std::nullopt;
  const Vec3 to = ground->Point;
  // He does not step from dry ground to below sea level, but one who is already below may go on.
  if (to.y < content::SeaLevel && from.y >= content::SeaLevel) return std::nullopt;
  // A level surface more than 0.28 m up is a step too high, whereas a slope may rise further in
  // one stride.
  if (ground->Normal.y > 0.98f && to.y - from.y > 0.28f) return std::nullopt;
  // Downwards the probes stay level, or they would run into the edge that he steps off.
  const Vec3 way = to.y > from.y ? to - from : (to - from).Flat();
  if (Physics::Raycast(from + Vec3::Up * 0.5f, way, way.Length() + 0.2f, solids)) return std::nullopt;
  // The lower sphere's underside is 0.39 m above his feet, so kerbs and stairs pass beneath it.
  for (const float height : {0.75f, 1.4f}) {
    if (Physics::SphereCast(from + Vec3::Up * height, Girth, way, way.Length(), solids)) return std::nullopt;
  }
  return to;
}

bool CanWalkStraight(Vec3 from, Vec3 to, const Filter& solids) {
  const int strides = CeilToInt(FlatDistance(from, to) / Cell);
  std::optional<Vec3> feet = from;
  // The height is carried from stride to stride, so the line may climb stairs. The last test
  // rejects one that ends on another level than `to`.
  for (int i = 1; i <= strides && feet; ++i)
    feet = Stride(*feet, Lerp(from, to, static_cast<float>(i) / strides), solids);
  return feet && Abs(feet->y - to.y) < Climb;
}

std::vector<Vec3> TurningPoints(const std::vector<Vec3>& trail, const Filter& solids) {
  constexpr std::size_t LongestLeg = 40;  // cells
  std::vector<Vec3> points;
  for (std::size_t from = 0; from + 1 < trail.size();) {
    // The next cell is taken without a test, because the search already made that stride; this
    // also ensures progress. The start itself is left out, so a trail of one point gives no
    // turning points.
    std::size_t to = from + 1;
    while (to + 1 < trail.size() && to - from < LongestLeg && CanWalkStraight(trail[from], trail[to + 1], solids)) ++to;
    points.push_back(trail[from = to]);
  }
  return points;
}

bool HasReached(Vec3 feet, Vec3 goal, float within) {
  return FlatDistance(feet, goal) <= within && Abs(feet.y - goal.y) < Storey + within;
}

}  // namespace

Vec3 OfficerPosition() { return Config::MyCharacter->Object().Position(); }

float OfficerBearingTo(Vec3 point) {
  return DeltaAngle(HeadingOf(Config::MyCharacter->Object().Forward()), HeadingOf(point - OfficerPosition()));
}

void StepTowards(Vec3 point) {
  // A novice, whose turns come late, turns more gently, or he would swing from side to side of his way.
  const float gain = IsNovice() ? 1.5f : 3;
  const float bearing = OfficerBearingTo(point), angle = Clamp(bearing * gain, -88, 88);
  // More than 25 degrees off he almost turns on the spot. Otherwise he slows near the point: 1 m
  // away gives a pace of 0.6.
  const float pace = Abs(bearing) > 25 ? 0.06f : Clamp(FlatDistance(OfficerPosition(), point) * 0.6f, 0.3f, 1);
  const Vec3 stick = DirectionOf(angle) * pace;
  Hold({.Horizontal = StickFor(Config::MyControlSetting->TURN_ATTENUATION, stick.x / 0.8f), .Vertical = stick.z});
}

std::vector<Vec3> FindWayOnFoot(Vec3 start, Vec3 goal, float within) {
  struct Visit {
    Vec3 Feet;
    float Walked;
    std::size_t From;
  };
  const Filter solids = Solids();
  const auto cellOf = [&](Vec3 p) {
    // The height counts in storeys of 2 m, so that a way can pass both over and under a bridge.
    return std::tuple(RoundToInt((p.x - start.x) / Cell), RoundToInt(p.y / Storey), RoundToInt((p.z - start.z) / Cell));
  };
  std::vector<Visit> visits{{start, 0, 0}};
  std::set seen{cellOf(start)};
  std::priority_queue<std::pair<float, std::size_t>> open;
  open.emplace(0, 0);
  std::size_t best = 0;
  while (!open.empty() && visits.size() < MostCells && !HasReached(visits[best].Feet, goal, Max(within, Cell))) {
    const std::size_t index = open.top().second;
    // A copy, because push_back below may move the vector's elements.
    const Visit here = visits[index];
    open.pop();
    if (Distance(here.Feet, goal) < Distance(visits[best].Feet, goal)) best = index;
    for (int i = 0; i < 9; ++i) {
      const Vec3 towards = here.Feet + Vec3(i % 3 - 1, 0, i / 3 - 1) * Cell;
      // This test spares the casts for known cells. The one after Stride is needed as well, as the
      // feet may land on another storey.
      if (seen.contains(cellOf(towards))) continue;
      const auto feet = Stride(here.Feet, towards, solids);
      if (!feet || !seen.insert(cellOf(*feet)).second) continue;
      visits.push_back({*feet, here.Walked + Distance(here.Feet, *feet), index});
      // The queue yields its largest entry first, hence the minus signs. Weighting the remaining
      // distance by 1.6 draws the search towards the goal, at the price that the way may not be
      // the shortest.
      open.emplace(-visits.back().Walked - 1.6f * Distance(*feet, goal), visits.size() - 1);
    }
  }
  std::vector<Vec3> trail{start};
  // Follows the links back to visit 0, the start, which is already in the trail and keeps its
  // place when the rest is reversed.
  for (std::size_t index = best; index != 0; index = visits[index].From) trail.push_back(visits[index].Feet);
  std::reverse(trail.begin() + 1, trail.end());
  return TurningPoints(trail, solids);
}

void WalkTo(Play& play, Vec3 goal, const WalkOptions& options) {
  LowerWeapon(play);
  std::vector<Vec3> way;
  Vec3 checkedAt = OfficerPosition();
  float nextCheck = play.Seconds();
  Pilot(play, Format("walking to {}", Describe(goal)), options.Seconds, options.StopWhen, [&] {
    const Vec3 feet = OfficerPosition();
    if (HasReached(feet, goal, options.Within)) return true;
    if (play.Seconds() >= nextCheck) {
      // The first check finds no way yet and searches at once. Later ones, 2 s apart, search again
      // if he has moved less than 0.7 m, which means he is stuck.
      if (Distance(std::exchange(checkedAt, feet), feet) < 0.7f || way.empty())
        way = FindWayOnFoot(feet, goal, options.Within);
      nextCheck = play.Seconds() + 2;
    }
    if (!way.empty() && FlatDistance(feet, way.front()) < 0.35f) way.erase(way.begin());
    // Without a way, or at its end, he heads straight for the goal.
    StepTowards(way.empty() ? goal : way.front());
    return false;
  });
}

void WalkUpTo(Play& play, Ref<InteractiveObject> object, float seconds) {
  const auto inReach = [&] { return Config::MyCharacter->interaction->currentInteractiveObject == object; };
  const Ref<Collider> door = object->interactionStartCollider;
  // The walk normally ends through `inReach`, before he stands on the object's own position. If he
  // arrives by distance instead, the wait below gives the object time to be picked.
  WalkTo(play, (door ? door->Object() : object->Object()).Position(), {.Seconds = seconds, .StopWhen = inReach});
  play.Until(Format("\"{}\" to be within reach", object->Object().Path()), inReach, 2);
}

}  // namespace playtest
