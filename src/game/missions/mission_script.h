#pragma once

#include <optional>
#include <string>

#include "game/core/config.h"

namespace game {

class CheckPoint;
class Checklist;
class ClignoteMesh;
class ManBrain;

using Text = const char*;

/// The life cycle of a map mission. The script sits on the root of the mission's template, starts itself when the
/// player presses Go, plays its intro, applies its rules while he plays, and ends the run exactly once.
class MissionScript : public Component {
 public:
  Ref<Node> Star1Pos, Star2Pos;  // the bonus stars
  Ref<Node> CameraPosIntro, CameraLookIntro;
  Ref<Node> WinSpawnCharacter;  // what the officer faces on getting out after the win
  Ref<Checklist> myCheckList;   // runs beside the mission
  Ref<ClignoteMesh> myHelipadWarn;

  bool isFinnished = false;     // the rules are closed
  bool isMissionOK = false;     // the task is done, and only the arrival is left
  bool IsInEndTrigger = false;  // the player is in the end zone
  int NbStars = 0;
  /// Seconds that were left on the clock of `CountDown` when it last ran, for a mission that has one.
  std::optional<float> lastSecondsLeft;

  // The template binds these to its stars and its end zone.
  void EventGetStar1();
  void EventGetStar2();
  void EventGetStar() { EventGetStar1(); }
  void EventGetSta1r() { EventGetStar1(); }
  virtual void EventEndMission(bool yes) { IsInEndTrigger = yes; }

  bool HasStarted() const { return onceStartMission; }
  /// The three ways a run ends. The first one stands.
  void MissionOK();
  void MissionFAILED(const std::string& reason);
  void MissionSTOP();

 protected:
  static constexpr Text OfficerDead = "你失败了";
  static constexpr Text TooSlow = "你太慢了...";
  static constexpr Text TookTooLong = "你花了太多时间。。。";

  /// What the last moments of a won mission are like.
  struct Ending {
    Text Message = nullptr;
    float Delay = 3;        // seconds until the win screen
    bool WonAtOnce = true;  // the game is won now, rather than when the screen opens
    bool Sound = true;
    bool LateMessage = false;
  };

  virtual void StartMission() {}
  /// The intro, and the instructions that follow it.
  virtual Routine MessageInstruction() = 0;
  /// Runs in each frame of play, until the mission is finished.
  virtual void Rules() {}
  /// Runs in every frame, whatever the state.
  virtual void Always() {}
  virtual void OnWin() = 0;
  virtual void OnLoss() {}
  /// Gives back what the mission has taken or changed, however the run ends.
  virtual void OnStop() {}
  virtual void RefreshStarLine() {}

  void Celebrate(const Ending& ending);
  void ShowWin();
  bool IsPlaying() const { return Config::Step == GameStepEnum::Playing && !isFinnished; }
  /// Runs a clock down, and loses the mission when it is spent. False from then on.
  bool CountDown(float& secondsLeft, Text reason);
  /// Turns the point where the officer gets out towards `WinSpawnCharacter`.
  void FaceExit() const;

  /// Waits for the world to settle, hides the controls, and shows the first text for `wait` seconds.
  Routine Open(Text text, float shownFor, float wait);
  /// Starts the intro's slow-motion shot.
  void CutAway() const;
  /// The shot, and the controls again after `seconds` of game time or, without them, when it ends.
  Routine IntroShot(float seconds = 0);

  bool losesAtOnce = true;  // else the lost screen opens after its usual delay

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void CollectStar();
  void LastMSG();

  bool onceStartMission = false, stopped = false;
  Text lastMessage = nullptr;
};

/// Someone who walks to a vehicle at the start of a mission, and away from it at the end.
struct Passenger {
  Ref<ManBrain> Walker;
  Ref<CheckPoint> ManGetIn, ManGetOut;

  void Board(bool run = false) const;
  void Leave() const;
  /// His way out, whose points share a parent, is first moved to wherever the player's aircraft has stopped.
  void LeaveAircraft() const;
};

}  // namespace game
