#include <map>

#include "game/player/camera_move.h"
#include "game/player/officer/character.h"
#include "game/vehicles/traffic/pedestrian.h"
#include "game/vehicles/traffic/traffic_car.h"
#include "game/world/manage_quality.h"
#include "packages/traffic/spawner.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/hands.h"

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

}  // namespace
}  // namespace playtest
