#pragma once

#include "engine/render/view.h"
#include "game/missions/mission_script.h"

namespace game {

/// What the gates of one course share: their looks, and the events that they raise.
class CheckMat : public Component {
 public:
  Event<> ValideEvent, MissEvent;
  MaterialPtr matActiveOpaque, matInactiveOpaque, matActiveTrans, matInactiveTrans;
};

/// A gate. Entering it passes it when it is the active one, and misses a gate when it is not.
class CheckOne : public Component {
 public:
  Ref<CheckOne> nextCheck;
  Ref<CheckMat> myCheckmat;
  Ref<View> childRenderer;  // its opaque part, if any
  bool isActive = false;

  void startClignote() { SetLit(true); }
  void stopClignote(bool desactive);

 private:
  void OnCreate() override;
  void OnTriggerEnter(const Collider& other) override;
  void SetLit(bool on);

  Ref<View> thisRenderer;
};

/// Reports that the player's vehicle has touched it.
class CheckTouched : public Component {
 public:
  Event<> TouchedConeEvent;

 private:
  void OnContactBegin(const Contact& contact) override;
};

/// A mission with a chain of gates.
class CheckpointRun : public MissionScript {
 public:
  Ref<CheckOne> FirstCheck;

  void ValidCheckpoint();
  void MissCheckpoint();
  /// The gate to pass now; empty after the last.
  Ref<CheckOne> NextGate() const { return CurrentCheck; }

 protected:
  static constexpr Text MissedGate = "你错过了一个检查站。..";

  /// Lights the first gate and, if `lead`, makes it the destination.
  void StartCourse(bool lead = true);
  virtual void OnGatePassed() {}
  virtual void OnCourseDone() {}

  bool leadsToGates = true;

 private:
  Ref<CheckOne> CurrentCheck;
};

}  // namespace game
