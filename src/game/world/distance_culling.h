#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Light;
class View;
}  // namespace engine

namespace game {

/// Switched off beyond `Config::ObjectDistance`, if it was in the scene when the world started.
class DistanceObject : public Component {};
/// The same, beyond `Config::LargeDistance`.
class DistanceRunway : public Component {};

/// Switched off beyond `Config::MediumDistance`. It may come and go at any time.
class DistanceMedium : public Component {
 public:
  bool isDelaiDesactive = true;  // it waits four frames before it can be switched off

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine RegisterLater();
  void Register();
};

// Markers that no pass reads.
class DistanceObjectMini : public Component {};
class DistanceObjectMission : public Component {};
class DistanceObjectTrack : public Component {
 public:
  float DistanceMax = 800;
};

/// Switches far objects off and near ones on, a few in each frame.
class ManageObject : public Component {
 public:
  float refreshObjectQualityHZ = 2;  // seconds between passes
  int objectsToProcessPerFrame = 5;
  Ref<Node> player;  // the game camera
  std::vector<Ref<DistanceObject>> allObjects;
  std::vector<Ref<DistanceRunway>> allRunway;
  std::vector<Ref<DistanceMedium>> allMedium;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  Routine Pass();
};

/// Shows objects while the camera is near, measured along x and y only.
class DisableOnDistance : public Component {
 public:
  float distanceMax = 100;
  float distanceCur = 0;
  bool IsVisible = false;
  std::vector<Ref<Node>> ToDisable;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Measure();
};

/// Shows objects while a view is in sight.
class DisableOnRenderer : public Component {
 public:
  Ref<View> MainRenderer;
  bool IsVisible = false;
  std::vector<Ref<Node>> ToDisable;

 private:
  void OnStart() override;
  void OnFrame() override;
};

class HaloOne : public Component {
 public:
  Ref<Light> thisLight;

  void SetSize(float range);

 private:
  void OnCreate() override;
};

/// Widens the halos below it with distance, so that a runway shows from afar.
class RunwayLight : public Component {
 public:
  float MaxDistance = 1200;
  float dist = 0;  // 0 near .. 1 far
  std::vector<Ref<HaloOne>> allLight;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
};

/// Shows a model, its flat stand-in, or neither.
class BillboardOne : public Component {
 public:
  Ref<Node> theMesh, theBB;
  int currentState = -1;

  void SetMESH() { SetState(Model); }
  void SetBB() { SetState(StandIn); }
  void SetNO() { SetState(Neither); }

 private:
  enum State { Model, StandIn, Neither };
  void SetState(State state);
};

/// Gives the main camera fixed cull distances for small, medium and large objects.
class CameraCulling : public Component {
  void OnStart() override;
};

/// Makes the main camera cull the ground layer at 1000 m, and nothing else.
class CullingLayerTest : public Component {
  void OnStart() override;
};

/// Lists the objects with a mesh below it.
class RuntimeBatch : public Component {
 public:
  std::vector<Ref<Node>> objectsToRuntimeBatch;

  void AddChildObjsToArray();
};

}  // namespace game
