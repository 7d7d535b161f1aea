// Between them, these two collect every hidden star.
#include "game/core/ranks/hidden_stars.h"

#include "content/map/places.h"
#include "game/vehicles/spawn_one.h"
#include "playtest/autopilots/hover.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

/// The nearest place that a player drives to or respawns at: a road's edge or a parking spot on land.
Vec3 WalkStart(Vec3 star) {
  const Vec3 kerb = content::Roads().Kerb(star).Position, spot = SpotAt(star).SpawnCharacter->Position();
  return content::WaterDepth(spot.x, spot.z) > 0 || Distance(kerb, star) < Distance(spot, star) ? kerb : spot;
}

/// Those on the ground and a short walk away, or else those on roofs, on the water and in the wild.
std::vector<Ref<StarsOne>> Stars(bool toWalkTo) {
  constexpr float LongestWalk = 150;  // metres
  std::vector<Ref<StarsOne>> stars = Config::MyAirplaneMaps->HiddenStars->allStars;
  std::erase_if(stars, [&](Ref<StarsOne> star) {
    const Vec3 at = star->Object().Position();
    const float ground = content::GroundHeight(at.x, at.z);
    return toWalkTo != (ground > content::SeaLevel && at.y - ground < 2 && Distance(WalkStart(at), at) < LongestWalk);
  });
  return stars;
}

void ExpectFound(Play& play, std::size_t count) {
  Log::Info(Format("{} stars found", GetInt("findstars")));
  play.Expect(count > 0 && std::cmp_equal(GetInt("findstars"), count), "every one of them to be found, once");
}

const Scenario onFoot("stars/on_foot", 2000, [](Play& play) {
  EnterWorld(play);
  const auto stars = Stars(true);
  Node& start = Node::Create("Start");
  for (const Ref<StarsOne>& star : stars) {
    const Vec3 goal = star->Object().Position();
    PlaceOfficer(play, start.SetPosition(WalkStart(goal)));
    WalkTo(play, goal, {.StopWhen = [&] { return !star->Available; }});
  }
  ExpectFound(play, stars.size());
});

const Scenario byAir("stars/by_helicopter", 3000, [](Play& play) {
  EnterWorld(play);
  SpawnOne& pad = SpotAt(content::At(content::SpotRow::HeadquartersHelipads, 0).Position);
  PlaceOfficer(play, *pad.SpawnCharacter);
  Board(play, pad);
  auto left = Stars(false);
  const std::size_t count = left.size();
  while (!left.empty()) {
    const Ref<StarsOne> star = std::ranges::min(
        left, {}, [](Ref<StarsOne> each) { return Distance(each->Object().Position(), OwnVehicle().Position()); });
    const Vec3 goal = star->Object().Position();
    HoverTo(play, goal + Vec3::Up * 30);
    HoverTo(play, goal + Vec3::Up, {.Within = 0.3f, .Seconds = 40, .StopWhen = [&] { return !star->Available; }});
    play.Expect(!star->Available, Format("the star at {} to be found", Describe(goal)));
    HoverTo(play, goal + Vec3::Up * 30);
    std::erase(left, star);
  }
  ExpectFound(play, count);
});

}  // namespace
}  // namespace playtest
