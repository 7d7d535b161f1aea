/*
 * Observes cars and pedestrians over minutes of play, from a fixed viewpoint or while the player
 * drives, blocks the road or shoots. A callback in each frame feeds TrafficWatch, which reports a
 * broken rule at the moment it happens and gathers totals that the scenario judges at the end. The
 * agents come from the two spawners held by Config::MyQuality, one for cars and one for people,
 * and inactive ones are skipped because they are not in play.
 */
#include <map>

#include "engine/render/particle_emitter.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/traffic/pedestrian.h"
#include "game/vehicles/traffic/traffic_car.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/gates.h"
#include "game/world/manage_quality.h"
#include "game/world/scene_search.h"
#include "packages/traffic/agents.h"
#include "packages/traffic/spawner.h"
#include "playtest/autopilots/aim.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

// Looks at the nearest road only: the position must be within half its width, or within the radius
// of the junction at either end. On a road with a half width of 4, a car 5 from the middle passes
// just if it is at such a junction.
bool IsOnARoad(Vec3 position) {
  const auto& roads = content::Roads();
  const traffic::RoadPoint nearest = roads.Nearest(position);
  const traffic::Road& road = roads.Roads[nearest.Road];
  return Distance(nearest.Position, position) < road.HalfWidth() ||
         std::ranges::any_of(std::array{road.From, road.To}, [&](int end) {
           return Distance(roads.Junctions[end].Position, position) < roads.Junctions[end].Radius;
         });
}

/// Follows the cars in play. The spawner clears wrecks and strays away, so they are looked for in every frame.
class TrafficWatch {
 public:
  // Must run exactly once a frame. It adds the frame's length to standing times and the distance
  // since the last call to Driven, so a second call would count the time twice.
  void Look(Play& play) {
    int inPlay = 0;
    for (const auto& agent : Config::MyQuality->myFTS->Agents()) {
      const Node& node = agent->Object();
      const TSSimpleCar& car = *node.Get<TSSimpleCar>();
      // The first sight of an ID creates an empty record with InPlay false. That car takes the
      // early way out below, and its jump from the origin is not taken for a drive.
      Record& record = records[agent->ID];
      // Stores the new value and hands back the old one in one step. Both exchanges stand before
      // the early exit, so the record is up to date even for a car that is skipped.
      const Vec3 last = std::exchange(record.Position, node.Position());
      const bool wasInPlay = std::exchange(record.InPlay, node.IsActive());
      const auto expect = [&](bool holds, std::string_view what) {
        if (!holds) play.Expect(false, Format("{} at {}", what, Describe(node.Position())));
      };
      // A car that has just appeared or gone has no earlier frame to compare with, so its counters
      // start over. One that was in play until now must not have vanished for lack of ground.
      if (!node.IsActive() || !wasInPlay) {
        expect(!wasInPlay || !agent->HasLostGround(), "a car to keep the ground");
        record.Standing = 0;
        record.Crashed = false;
        continue;
      }
      record.Standing = car.mySpeed < 0.5f ? record.Standing + play.FrameLength() : 0;
      LongestStand = Max(LongestStand, record.Standing);
      ++inPlay;
      // A car that the player runs into crashes, as it should; only crashes among the traffic are faults.
      if (car.crashed && !std::exchange(record.Crashed, true)) {
        // Reached once for a crash, since the exchange in the condition marks it as seen; in later
        // frames of the same wreck it is already true.
        const bool rammed = IsBesideThePlayer(node.Position());
        RammedByThePlayer += rammed;
        expect(rammed, "no crash");
      }
      record.Crashed = car.crashed;
      expect(record.Standing < 20, "no gridlock");
      // Spreads the road search over ten frames by ID: car 3 is looked up in frames 7, 17, 27 and
      // so on.
      if ((Clock::FrameCount() + agent->ID) % 10 == 0) {
        expect(IsOnARoad(node.Position()), "a car on its road");
        // Beside the player's car a car may be pushed out of its lane, or leave it to make way.
        if (!IsBesideThePlayer(node.Position())) LaneError = Max(LaneError, OffItsLane(*agent));
      }
      expect(!IsInAnother(*agent), "no car inside another");
      const float step = FlatDistance(last, node.Position());
      // A longer step within one frame is a move to another place and no driving. At 20 metres a
      // second and 60 frames a second a car covers about 0.3.
      if (step < 5) Driven += step;
    }
    MostAtOnce = Max(MostAtOnce, inPlay);
  }

  // Counts from the records, so it tells how things stood at the last Look.
  int Cars() const {
    return static_cast<int>(std::ranges::count_if(records, [](const auto& entry) { return entry.second.InPlay; }));
  }
  std::string Report() const {
    return Format(
        "The traffic drove {} m, at most {} m off its lanes; {} cars were in play at the end, {} at most; the longest "
        "stand was {} s; the player ran into {}",
        Fixed(Driven), Fixed(LaneError, 1), Cars(), MostAtOnce, Fixed(LongestStand, 1), RammedByThePlayer);
  }

  float Driven = 0;        // metres
  float LaneError = 0;     // metres from the lane's line, beside the junctions
  float LongestStand = 0;  // seconds, at a light or in a queue
  int MostAtOnce = 0;
  int RammedByThePlayer = 0;

 private:
  struct Record {
    Vec3 Position;
    bool InPlay = false, Crashed = false;
    float Standing = 0;  // seconds
  };

  // On foot there is no vehicle, and the answer is false for any position.
  static bool IsBesideThePlayer(Vec3 position) {
    const Ref<VehiclePhysics> player = Config::MyControl->MyVehicle;
    return player && Distance(player->Object().Position(), position) < 9;
  }

  /// How far a car is from the line of its lane, shifted by its own offset; 0 across a junction, whose curves it cuts.
  static float OffItsLane(const traffic::Agent& agent) {
    const auto* driver = dynamic_cast<const traffic::Driver*>(&agent);
    const Ref<traffic::Navigator> navigator = agent.Object().Get<traffic::Navigator>();
    // The order protects the calls: the way has to be known not to be empty before its first lane
    // is read. A crashed driver is left out because a wreck no longer follows a line.
    if (!driver || !navigator || navigator->Way().empty() || navigator->LaneAt(0).Junction >= 0 || driver->Crashed)
      return 0;
    const traffic::Path& line = navigator->LaneAt(0).Line;
    const Vec3 position = agent.Object().Position();
    const float along = line.Nearest(position);
    // Leaves out the 8 metres at either end, where cars turn in and out. On a lane of 50 metres
    // the stretch from 8 to 42 is judged, and one shorter than 16 is not judged at all.
    if (along < 8 || along > line.Length() - 8) return 0;
    return FlatDistance(line.PointAt(along, driver->LaneOffset), position);
  }

  /// Far cars have no bodies that could crash, and would pass through each other unnoticed.
  static bool IsInAnother(const traffic::Agent& agent) {
    return std::ranges::any_of(Config::MyQuality->myFTS->Agents(), [&](const auto& other) {
      if (other.Get() == &agent || !other->Object().IsActive()) return false;
      const Vec3 local = agent.Object().PointToLocal(other->Object().Position());
      // A box around the car in its own axes, measured between the two middles. Two cars side by
      // side 2 apart are fine; one 2.5 straight behind another counts as inside it.
      return Abs(local.x) < 1.6f && Abs(local.z) < 3 && Abs(local.y) < 2;
    });
  }

  std::map<int, Record> records;
};

void StandAt(Play& play, Vec3 position, float heading) {
  EnterWorld(play);
  PlaceOfficer(play, Node::Create("Viewpoint").SetPose({content::OnSurface(position), Quat::Yaw(heading)}));
}

// Needs more than half a minute, because the first 30 seconds pass before the picture and just the
// rest is waited for after it. The distance asked for is 40 metres a second summed over the cars:
// 10 minutes want more than 24000 metres.
void WatchTraffic(Play& play, float minutes) {
  TrafficWatch watch;
  const auto looking = play.EachFrame([&] { watch.Look(play); });
  play.Wait(30);
  play.Shot("street");
  play.Wait(minutes * 60 - 30);
  Log::Info(watch.Report());
  play.Expect(watch.Driven > minutes * 60 * 40, "the traffic to flow");
  play.Expect(watch.LaneError < 1.2f, "the traffic to keep its lanes");
}

Vec3 CityCorner() { return content::At(content::Place::BigCity).Position + Vec3{-10.5f, 0, -24}; }

std::vector<Ref<PedestrianController>> People() {
  std::vector<Ref<PedestrianController>> people;
  for (const auto& walker : Config::MyQuality->myFTSP->Agents()) {
    if (walker->Object().IsActive()) people.push_back(walker->Object().Get<PedestrianController>());
  }
  return people;
}

const Scenario city("traffic/city", 700, [](Play& play) {
  StandAt(play, CityCorner(), 20);
  int seen = 0, inTheRoad = 0;
  const auto counting = play.EachFrame([&] {
    // One look in 60 frames, so the sightings are samples and the same person is counted many
    // times.
    if (Clock::FrameCount() % 60 != 0) return;
    for (const auto& person : People()) {
      const traffic::RoadPoint nearest = content::Roads().Nearest(person->Object().Position());
      ++seen;
      inTheRoad += FlatDistance(nearest.Position, person->Object().Position()) <
                   content::Roads().Roads[nearest.Road].HalfWidth();
    }
  });
  WatchTraffic(play, 10);
  Log::Info(Format("Of {} sightings of people, {} were in the road", seen, inTheRoad));
  // Fewer than one sighting in 50 may be in the road: of 1000, 19 pass and 20 fail. With no
  // sightings at all 0 < 0 is false, so empty streets fail too.
  play.Expect(People().size() >= 8 && inTheRoad * 50 < seen, "people to keep to the pavements");
});

/// The player drives about the city for ten minutes, so that cars are made ahead of him and put away behind him.
const Scenario cityDrive("traffic/city-drive", 700, [](Play& play) {
  EnterWorld(play);
  SpawnOne& spot = SpotAt(At(content::SpotRow::HeadquartersParking, 0).Position);
  PlaceOfficer(play, *spot.SpawnCharacter);
  Board(play, spot);
  TrafficWatch watch;
  const auto looking = play.EachFrame([&] { watch.Look(play); });
  const content::Place rounds[] = {content::Place::CitySquare, content::Place::MallPlaza, content::Place::CityPark,
                                   content::Place::HeadquartersYard};
  const float start = play.Seconds();
  // The time is checked between legs, so the last one is driven to its end even beyond the 600
  // seconds. The remainder leads from the last place back to the first.
  for (int leg = 0; play.Seconds() - start < 600; ++leg)
    DriveTo(play, content::At(rounds[leg % std::size(rounds)]).Position, {.Speed = 14, .StopAtEnd = false});
  Log::Info(watch.Report());
  play.Expect(watch.Driven > 600 * 40, "the traffic to flow");
  play.Expect(watch.LaneError < 1.2f, "the traffic to keep its lanes");
});

const Scenario motorway("traffic/motorway", 300, [](Play& play) {
  StandAt(play, {-1422, 0, -475}, 30);
  WatchTraffic(play, 4);
});

const Scenario crossing("traffic/level-crossing", 700, [](Play& play) {
  const content::Anchor rails = content::At(content::Place::LevelCrossing);
  StandAt(play, rails.Local(14, 0, -20), rails.Heading);
  WatchTraffic(play, 10);
  for (const auto& gates : AllInScene<PassageNiveau>())
    play.Expect(gates->Barrieres.size() == 2, "the arms not to have been driven through");
});

const Scenario gunfire("traffic/gunfire", 400, [](Play& play) {
  StandAt(play, CityCorner(), 20);
  const auto away = [](const Component& person) {
    return FlatDistance(person.Object().Position(), Config::MyCharacter->Object().Position());
  };
  Ref<PedestrianController> bystander;
  play.Until(
      "somebody to come near",
      [&] {
        // Keeps the person found so far when nobody else is near, and the last match wins when
        // several are.
        for (const auto& person : People()) bystander = away(*person) < 20 ? person : bystander;
        return static_cast<bool>(bystander);
      },
      300);
  play.Expect(!bystander->isCarColision, "him to be calm");
  // A point 30 up and 60 ahead of him, so that the shots hit nobody and the noise alone has to
  // startle.
  const Vec3 sky = Config::MyCharacter->Object().PointToWorld({0, 30, 60});
  // Returning no target once the person is startled takes away what there is to shoot at.
  // Otherwise it aims at the sky again and again.
  ShootAt(
      play, [&] { return bystander->isCarColision ? std::nullopt : std::optional(sky); }, 10);
  for (const auto& person : People()) play.Expect(away(*person) < 41 || !person->isCarColision, "calm out of earshot");
  const Vec3 startled = bystander->Object().Position();
  play.Wait(3);
  play.Shot("fleeing");
  // More than 12 metres in the three seconds, that is over 4 a second, which is running and not
  // walking.
  play.Expect(FlatDistance(startled, bystander->Object().Position()) > 12, "him to run");
  play.Until(
      "him to calm down", [&] { return !bystander->isCarColision; }, 5);
});

const Scenario standing("traffic/officer-in-the-road", 300, [](Play& play) {
  const content::Anchor kerb = content::Roads().Kerb(CityCorner() + Vec3{8, 0, -20});
  StandAt(play, kerb.Local(-3, 0, 0), kerb.Heading + 180);
  // Read after he has been placed, so it is where he really stands. The queue and his being
  // untouched are both measured from here.
  const Vec3 place = Config::MyCharacter->Object().Position();
  // Counts the cars that are nearly still within 18 of him; those further back or still rolling up
  // do not count yet.
  const auto waiting = [&] {
    return std::ranges::count_if(Config::MyQuality->myFTS->Agents(), [&](const auto& agent) {
      const Node& car = agent->Object();
      return car.IsActive() && car.Get<TSSimpleCar>()->mySpeed < 0.3f && Distance(car.Position(), place) < 18;
    });
  };
  play.Until(
      "a queue before him", [&] { return waiting() >= 2; }, 250);
  play.Shot("queue");
  play.Expect(Config::IsPlayingOrReady() && Distance(Config::MyCharacter->Object().Position(), place) < 0.3f,
              "him to be untouched");
});

// Returns component T of the agents in play that are closer than range to a point. The point need
// not be the player's: one scenario asks about a place behind his car.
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
  // Stops 70 past the crossroads and 2.7 to the right of the road's middle, so that he blocks a
  // lane.
  DriveAlong(play, Path({crossroads + Vec3{2.7f, 0, 14}, crossroads + Vec3{2.7f, 0, 70}}), {.Speed = 8});
  Ref<TSSimpleCar> behind;
  play.Until(
      "a car to pull up behind him",
      [&] {
        // A circle of 4 around the point 9 behind him, so a car with its middle between about 5
        // and 13 behind is found. It is kept in behind for the checks after the wait.
        for (const auto& car :
             InPlayWithin<TSSimpleCar>(*Config::MyQuality->myFTS, OwnVehicle().PointToWorld({0, 0, -9}), 4))
          behind = car;
        return behind && behind->mySpeed < 0.2f;
      },
      240);
  play.Expect(!behind->crashed && Distance(behind->Object().Position(), OwnVehicle().Position()) > 5.5f,
              "it to keep a gap");
  Ref<TSSimpleCar> victim;
  // Remembers a crashed car within 8 of him, and keeps it when later calls find none, so it can
  // still be examined after the drive has stopped.
  const auto hit = [&] {
    for (const auto& car : InPlayWithin<TSSimpleCar>(*Config::MyQuality->myFTS, OwnVehicle().Position(), 8))
      victim = car->crashed ? car : victim;
    return static_cast<bool>(victim);
  };
  const Path round({crossroads + Vec3{0, 0, 90}, crossroads + Vec3{0, 0, 330}, crossroads + Vec3{330, 0, 330},
                    crossroads + Vec3{330, 0, -330}, crossroads + Vec3{-330, 0, -330}});
  // The shift goes to the other side than the lane he parked in, +2.7 before and -2.7 now, which
  // puts him in front of the oncoming cars. The drive ends with the first hit, or at the end of
  // the round without one.
  DriveAlong(play, round.Rounded(12).Shifted(-2.7f), {.Speed = 16, .StopWhen = hit});
  play.Expect(victim && victim->crashedSmokes->Object().IsActive(), "a rammed car to crash and smoke");
});

}  // namespace
}  // namespace playtest
