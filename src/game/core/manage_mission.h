#pragma once

#include <string>

#include "game/core/config.h"

namespace game {

class MissionOne;

/// The switchboard of a mission's life: loading, beginning, winning, losing, continuing and respawning.
class ManageMission : public Component {
 public:
  struct HumanId {
    int Major, Minor;
    /// "2.3".
    std::string Text() const { return Format("{}.{}", Major, Minor); }
  };

  void LaunchLoadingMission();
  void BeginMission();
  void BeginFreeflight();
  /// Pays the current mission or call-out. Ignored once the run is lost or paid.
  void WinMission();
  /// The caller first stores the reason in `AirplaneMaps::LostExplication`. Ignored once the run is won or lost.
  void LostMission();
  void Continue();
  /// Makes the officer anew, resets the map and returns the spot.
  Ref<Node> Respawn(Config::RespawnEnum mode);
  /// Makes the officer and leaves his placement to the caller.
  void RespawnFast();
  void GetOutCar();

  /// The first mission that is available and not yet won.
  Ref<MissionOne> GetNextMission() const;
  /// Its index in the world's list; 0 when there is none.
  int GetNextMissionNumber() const;
  Ref<MissionOne> GetMissionById(int id) const;
  Color GetMissionColorById(int id) const;
  static HumanId GetMissionHumanizeId(int Id) { return {Id / 10, Id % 10}; }

  Ref<Node> FindClosestPoliceDepartmentSpawnFromPos(Vec3 position) const;
  Ref<MissionOne> FindClosestMissionFromPos(Vec3 position) const;
  Ref<Node> FindClosestSpawnFromPos(Vec3 position) const;

 private:
  void OnCreate() override;
  Ref<Node> ChooseSpot(Config::RespawnEnum mode) const;
  Ref<Node> ChooseFirstSpot() const;
};

/// Makes an officer of the given gender at the origin. He registers himself in `Config`.
Node& CreateOfficer(bool male);

}  // namespace game
