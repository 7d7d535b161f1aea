#pragma once

#include <optional>

#include "content/map/places.h"
#include "content/missions/markers.h"
#include "content/missions/props.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/actors.h"
#include "game/core/mission_props.h"
#include "game/missions/checkpoints.h"

namespace content {

/// Furnishes one mission's template. All positions are in the world.
class MissionKit {
 public:
  MissionKit(Node& root, const Anchor& start) : Root(root), Start(start) {}

  Node& Root;
  const Anchor Start;  // where the player's vehicle is parked

  /// The first thing that a design adds.
  template <class T>
  T& Script() {
    T& added = Root.Add<T>();
    script = &added;
    return added;
  }

  Node& Point(const char* name, const Anchor& at);
  Node& Point(const char* name, Vec3 position) { return Point(name, Anchor{position}); }
  /// A point under a beacon.
  Node& Goal(const char* name, const Anchor& at, float radius, Color color = palette::Yellow);
  /// Chevrons that point towards `to`.
  Node& Arrow(Vec3 position, Vec3 to, float size);
  SoundSource& Speaker(Sound clip, bool loop = false, float volume = 1);

  /// The bonus stars, `size` metres across.
  void Stars(float size, Vec3 first, std::optional<Vec3> second = {});
  /// The intro's camera starts at a point given in the subject's own space, and looks at it.
  void IntroShot(const Anchor& subject, Vec3 from);
  /// A trigger that stands on `parent`'s origin.
  static Node& Volume(Node& parent, Vec3 size);
  /// The script's end zone.
  void EndZone(Node& parent, Vec3 size, float delay = 1);
  /// A marked place for the helicopter or the glider to land on, with the script's end zone and its blinker.
  Node& Helipad(const Anchor& at, float radius = 9);
  /// The same for an aircraft: the length of a runway, or a stretch of water, from its threshold.
  Node& LandingStrip(const Anchor& threshold, float length, float width);
  void SlowZone(const Anchor& at, float radius, float speed);

  /// Gates at these points, each facing along the course, bound to the script.
  void Gates(const std::vector<Vec3>& points, GateStyle style, float radius);
  /// The same along a path, about `spacing` apart, with the last at its end.
  void Gates(const Path& path, float spacing, GateStyle style, float radius);
  /// Rings on the even descent from a jump to a landing, over a line with rounded corners. Returns that descent.
  Path GlideGates(const std::vector<Vec3>& line, float cornerRadius, int count);
  /// A node whose children lie on the path and face along it.
  Node& Waypoints(const Path& path, float spacing);

  /// Someone who waits at the start of `wayIn`. `wayOut` is in the world or, after a flight, in the aircraft's space.
  Passenger Walker(const Look& look, const std::vector<Vec3>& wayIn, const std::vector<Vec3>& wayOut = {});
  /// A passenger who walks up to the player's aircraft, and away from it at the end.
  Passenger AirPassenger(const Look& look, int seat);
  /// An AI car that stands `from` metres along `lane`, and drives to its end.
  driving::AiDriver& AiCar(const CarLook& look, const Path& lane, float from, float topKmh, const char* tag = "");
  BoatAI& AiBoat(Config::BoatEnum model, Color paint, const Anchor& at, Node& waypoints, float topSpeed);
  /// An AI aircraft at the start of `way`, and the check points of that way.
  std::pair<AircraftAI*, std::vector<Ref<CheckPoint>>> AiAircraft(Config::AircraftEnum model,
                                                                  const std::vector<Vec3>& way, float speed);

 private:
  void Chain(const std::vector<Pose>& poses, GateStyle style, float radius);

  MissionScript* script = nullptr;
};

/// The right-hand lane of the shortest drive through these points.
Path LaneThrough(const std::vector<Vec3>& points);
/// A place on a path, facing along it.
Anchor Along(const Path& path, float distance, float right = 0);
/// A place to park at the side of the road nearest to `near`, facing the way that leads to `towards`.
Anchor Roadside(Vec3 near, Vec3 towards);
/// `height` metres above the ground or the water.
Vec3 Above(Vec3 point, float height);
inline Vec3 Where(Place place) { return At(place).Position; }

/// Where a mission begins.
enum class Ride { Car, Helicopter, Airplane, Airliner, Seaplane, Boat, Jump, Foot };

/// One row of the missions' table.
struct MissionDesign {
  int Id;
  const char* Name;
  const char* Desc;
  Config::MissionTypeEnum Panel;  // the layout of the HUD
  Ride By;
  Anchor Start;
  void (*Build)(MissionKit&);
  float MaxSpeed = 0;  // m/s, but km/h for a car
  bool CanGoOut = false;
  bool HideTraffic = false;
};

using Hud = Config::MissionTypeEnum;
using Chapter = std::vector<MissionDesign>;

// The story, in order, and the four groups of side missions.
Chapter BankChapter();
Chapter UraniumChapter();
Chapter MallChapter();
Chapter HarbourChapter();
Chapter KidnapChapter();
Chapter BossChapter();
Chapter DrivingJobs();
Chapter HelicopterJobs();
Chapter FlyingJobs();
Chapter DaringJobs();

/// Fills the police manager's HUD, and gives it its scripts and its records.
void BuildCallOuts(Node& scene);

}  // namespace content
