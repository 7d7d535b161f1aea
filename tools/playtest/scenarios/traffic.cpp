#include <map>

#include "engine/render/particle_emitter.h"
#include "game/player/officer/character.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/traffic/pedestrian.h"
#include "game/vehicles/traffic/traffic_car.h"
#include "game/world/manage_quality.h"
#include "packages/traffic/spawner.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

bool IsOnARoad(Vec3 position) {
  const auto& roads = content::Roads();
  const traffic::RoadPoint nearest = roads.Nearest(position);
  const traffic::Road& road = roads.Roads[nearest.Road];
  return Distance(nearest.Position, position) < road.HalfWidth() ||
         std::ranges::any_of(std::array{road.From, road.To}, [&](int end) {
           return Distance(roads.Junctions[end].Position, position) < roads.Junctions[end].Radius;
         });
}

/// Follows the cars in play, and fails on a crash, a car off its road or one that stands too long.
class TrafficWatch {
 public:
  void Look(Play& play, float interval) {
    for (const auto& agent : Config::MyQuality->myFTS->Agents()) {
      const Node& node = agent->Object();
      float& standing = standingTimes[agent->ID];
      const TSSimpleCar& car = *node.Get<TSSimpleCar>();
      standing = node.IsActive() && car.mySpeed < 0.5f ? standing + interval : 0;
      if (!node.IsActive()) continue;
      const std::string where = " at " + Describe(node.Position());
      play.Expect(!car.crashed, "no crash" + where);
      play.Expect(IsOnARoad(node.Position()), "a car on its road" + where);
      play.Expect(standing < 20, "no gridlock" + where);
      Driven += car.mySpeed * interval;
    }
  }

  float Driven = 0;  // metres

 private:
  std::map<int, float> standingTimes;
};

void WatchTraffic(Play& play, Vec3 viewpoint, float heading, float minutes) {
  constexpr float Interval = 0.5f;
  EnterWorld(play);
  PlaceOfficer(play, Node::Create("Viewpoint").SetPose({content::OnSurface(viewpoint), Quat::Yaw(heading)}));
  TrafficWatch watch;
  for (float watched = 0; watched < minutes * 60; watched += Interval) {
    play.Wait(Interval);
    watch.Look(play, Interval);
    if (watched == 30) play.Shot("street");
  }
  Log::Info(Format("The traffic drove {} m", Fixed(watch.Driven)));
  play.Expect(watch.Driven > minutes * 60 * 40, "the traffic to flow");
}

const Scenario city("traffic/city", 700, [](Play& play) {
  WatchTraffic(play, content::At(content::Place::BigCity).Position + Vec3{-10.5f, 0, -24}, 20, 10);
  int onPavement = 0;
  for (const auto& walker : Config::MyQuality->myFTSP->Agents())
    onPavement += walker->Object().IsActive() && !walker->IsSpent();
  play.Expect(onPavement >= 8, "people on the pavements");
});

const Scenario motorway("traffic/motorway", 300, [](Play& play) { WatchTraffic(play, {-1422, 0, -475}, 30, 4); });

template <class T>
std::vector<Ref<T>> InPlayWithin(const traffic::Spawner& spawner, Vec3 position, float range) {
  std::vector<Ref<T>> found;
  for (const auto& agent : spawner.Agents()) {
    if (agent->Object().IsActive() && Distance(agent->Object().Position(), position) < range)
      found.push_back(agent->Object().Get<T>());
  }
  return found;
}

/// The player parks in a lane; a car pulls up behind him, and he drives on against the oncoming traffic.
const Scenario blocked("traffic/blocked-and-rammed", 400, [](Play& play) {
  EnterWorld(play);
  SpawnOne& spot = SpotAt(At(content::SpotRow::HeadquartersParking, 0).Position);
  PlaceOfficer(play, *spot.SpawnCharacter);
  Board(play, spot);
  const Vec3 crossroads = At(content::Place::BigCity).Position;
  DriveTo(play, crossroads);
  DriveAlong(play, Path({crossroads + Vec3{2.7f, 0, 14}, crossroads + Vec3{2.7f, 0, 70}}), {.Speed = 8});
  Ref<TSSimpleCar> behind;
  play.Until(
      "a car to pull up behind him",
      [&] {
        for (const auto& car :
             InPlayWithin<TSSimpleCar>(*Config::MyQuality->myFTS, OwnVehicle().PointToWorld({0, 0, -9}), 4))
          behind = car;
        return behind && behind->mySpeed < 0.2f;
      },
      240);
  play.Expect(!behind->crashed && Distance(behind->Object().Position(), OwnVehicle().Position()) > 5.5f,
              "it to keep a gap");
  Ref<TSSimpleCar> victim;
  const auto hit = [&] {
    for (const auto& car : InPlayWithin<TSSimpleCar>(*Config::MyQuality->myFTS, OwnVehicle().Position(), 8))
      victim = car->crashed ? car : victim;
    return static_cast<bool>(victim);
  };
  const Path round({crossroads + Vec3{0, 0, 90}, crossroads + Vec3{0, 0, 330}, crossroads + Vec3{330, 0, 330},
                    crossroads + Vec3{330, 0, -330}, crossroads + Vec3{-330, 0, -330}});
  DriveAlong(play, round.Rounded(12).Shifted(-2.7f), {.Speed = 16, .StopWhen = hit});
  play.Expect(victim && victim->crashedSmokes->Object().IsActive(), "a rammed car to crash and smoke");
});

const Scenario gunfire("traffic/gunfire", 200, [](Play& play) {
  WatchTraffic(play, At(content::Place::BigCity).Position + Vec3{-10.5f, 0, -24}, 20, 0.5f);
  std::vector<Ref<PedestrianController>> near;
  play.Until(
      "a passer-by",
      [&] {
        near = InPlayWithin<PedestrianController>(*Config::MyQuality->myFTSP, OfficerPosition(), 12);
        return !near.empty();
      },
      150);
  const Node& walker = near.front()->Object();
  play.Expect(!near.front()->isCarColision, "him to be calm");
  play.Press(Key::Shift);
  play.Until(
      "him to take fright", [&] { return near.front()->isCarColision; }, 2);
  const Vec3 from = walker.Position();
  play.Wait(2);
  play.Expect(Distance(from, walker.Position()) > 4, "him to run");
});

}  // namespace
}  // namespace playtest
