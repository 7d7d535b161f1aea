#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "packages/traffic/lanes.h"

namespace traffic {

using engine::Ref;

class Driver;

/// The traffic's manager: the lanes, and the cars that are on them now.
class Network : public engine::Component {
 public:
  explicit Network(const LaneMap& map) : Map(map) {}
  /// Empty until one has been created.
  static Ref<Network> Current();

  const LaneMap& Map;
  std::vector<Driver*> Drivers;

 private:
  void OnCreate() override;
};

/// A line across the lanes that run its node's way. The node is turned with a barrier's arm, and cars wait at the line
/// unless it points up.
class StopLine : public engine::Component {
 public:
  /// Those that hold the traffic now.
  static std::vector<const StopLine*> AllClosed();

 private:
  void OnCreate() override;
};

/// The mind of one car or pedestrian. It only decides; the game's component on the same node does the moving.
class Agent : public engine::Component {
 public:
  /// Raised in each physics step: steering (-1 to 1), brake and throttle (0 to 1), and whether it lies upside down.
  engine::Event<float, float, float, bool> OnUpdate;
  /// Asked for the speed that is held against the lane's limit.
  std::function<void(float&)> OnUpdateSpeed;
  /// Raised when the player comes within the spawner's close range, and when he leaves it.
  engine::Event<> OnCloseRange, OnFarRange;

  int ID = 0;
  bool KeepAlive = false;  // the spawner leaves it in play, however far away

  /// Puts the agent, which is switched off, at an entry point. False when there is no room there.
  virtual bool Enter(const EntryPoint& entry) = 0;
  /// Wrecked, stuck or astray: to be taken away as soon as nobody is looking.
  virtual bool IsSpent() const = 0;
  /// Below or far from its way: to be taken away at once.
  virtual bool HasLostGround() const = 0;

 private:
  friend class Spawner;
  bool close = false;
};

/// A car's way through the lanes, chosen at random a little ahead of it.
class Navigator : public engine::Component {
 public:
  void Begin(const LaneMap& lanes, int lane, float distance);
  /// Follows the car's progress.
  void Track();

  /// Above 500 on a fast lane.
  float SpeedLimit() const { return way.empty() ? 0 : LaneAt(0).SpeedLimit; }
  Vec3 PointAhead(float distance, float right = 0) const;
  /// The lanes planned, the present one first, and the metres driven along that one.
  const std::deque<int>& Way() const { return way; }
  const Lane& LaneAt(std::size_t index) const { return map->Lanes[way[index]]; }
  float Travelled() const { return travelled; }

 private:
  void Plan();

  const LaneMap* map = nullptr;
  std::deque<int> way;
  float travelled = 0;
};

enum class VehicleType { Taxi, Bus, Light, Medium, Heavy, Articulated, HeavyMachinery };

/// Keeps a car in its lane, queues, takes turns at junctions and stops for the player.
class Driver : public Agent {
 public:
  VehicleType Type = VehicleType::Light;
  float Length = 4.4f;                        // m
  float LaneOffset = 0;                       // m to the right of the lane's middle
  engine::Vec2 LaneOffsetRange{-0.2f, 0.2f};  // what the offset is drawn from
  Ref<engine::Collider> PlayerSensor;         // a trigger in front of the car
  engine::LayerMask StopsFor = 0;             // what the sensor heeds
  Ref<engine::Component> Car;                 // the game's component that moves it

  // How the car answers the steering.
  float SteerLock = 45;  // degrees of the front wheels
  float TurnRate = 0;    // degrees per second, for a car that is moved without wheels; else 0

  bool Crashed = false;
  bool Reckless = false;  // it heeds no limit, no queue and no right of way

  bool Enter(const EntryPoint& entry) override;
  bool IsSpent() const override;
  bool HasLostGround() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;
  void OnTriggerStay(const engine::Collider& other) override;

  float Steering() const;
  /// The highest speeds that the bends, the cars ahead, the next junction and closed barriers allow.
  float SpeedForBends() const;
  float SpeedForQueue() const;
  float SpeedForJunction();
  float SpeedForStopLines() const;
  bool MayCross(int crossing) const;

  Ref<Network> network;
  Ref<Navigator> navigator;
  Vec3 lastPosition;
  float speed = 0, allowedSpeed = 0;  // m/s
  float standingTime = 0, sensedGap = engine::Infinity;
  int claimed = -1;  // the lane across a junction that it has been given
  int awaited = -1;  // the one for which it stands at the line
  int steps = 0;
};

/// Walks a pedestrian round a block, one way or the other.
class Walker : public Agent {
 public:
  /// Pedestrians draw on a stream of their own (`engine::Streams`): some graphics levels have none.
  static constexpr std::string_view Stream = "pedestrians";

  bool Enter(const EntryPoint& entry) override;
  bool IsSpent() const override;
  bool HasLostGround() const override;

 private:
  void OnStep() override;

  const Path* pavement = nullptr;
  float along = 0, sense = 1, side = 0;
  Vec3 onPavement;
  int steps = 0;
};

}  // namespace traffic
