#pragma once

#include "game/missions/checkpoints.h"

namespace driving {
class AiDriver;
}

namespace game {

class BoatAI;
class Clignote;

/// A race along waypoints, each passed on crossing its plane.
class Race : public CheckpointRun {
 public:
  Ref<Node> WaypointContainer;  // its children, in order, face along the course
  int TotalLap = 1;
  Template CountdownUI;
  Ref<Clignote> myHelipadWarn;  // the finish
  Ref<Node> StartPos;

  std::vector<Ref<Node>> AllWaypoints;
  int Place = 1, NbLap = 1, CurrentWaypoint = 0;

 protected:
  void OnStart() override;
  void OnWin() override;
  void OnLoss() override;
  void LineUpPlayer(int place);
  Routine CountDownToStart(Text goal, float shownFor);
  /// A waypoint other than the last also counts within `nearEnough` metres. False once the race is won.
  bool Progress(float nearEnough);
  bool IsAhead(const Node& racer, int waypoint, bool finished) const;
  void ShowStanding(int place, bool good) const;

  bool winSounds = true;
};

/// Finish first. The gates only show the way.
class RaceBoat : public Race {
 public:
  std::vector<Ref<BoatAI>> AllIA;

 private:
  static constexpr Text msgGoal =
      "Time for a <color=orange>Race</color> with other Cops? Finish <color=lime>1st!</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
};

/// Finish first or second.
class RaceMain : public Race {
 public:
  std::vector<Ref<driving::AiDriver>> AllIA;

 private:
  static constexpr Text msgGoal =
      "Time for a <color=orange>Race</color> with other Cops? Finish <color=lime>1st or 2nd!</color>";

  void OnStart() override;
  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
};

}  // namespace game
