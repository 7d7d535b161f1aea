#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/animation/humanoid.h"
#include "engine/scene/event.h"

namespace engine {

/// Plays an animation graph on its node and the nodes below it. States, events and root motion run whether or not
/// anything is drawn; a pose that has stopped changing costs nothing. While disabled it holds its place.
class Animator : public EngineComponent {
 public:
  explicit Animator(AnimationGraphPtr graph);

  float Speed = 1;
  bool UsesRealTime = false;  // plays on while the game's clock is stopped
  bool AppliesRootMotion = false;
  /// Metres from the main camera (less when it zooms) beyond which the bones are posed only a few times a second.
  /// 0: always at every frame.
  float DetailDistance = 0;

  /// Raised in each frame when the root motion is known. While it has listeners, moving the node is up to them.
  Event<> OnRootMotion;
  /// Raised after the bones have been posed: the time for `Reach`, `LookAt` and other edits of the bones.
  Event<> OnInverseKinematics;

  // States

  /// Jumps to a state. `normalizedTime` counts its lengths. An unknown name logs an error.
  void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  const AnimationState& State(int layer = 0) const { return *layers[layer].back().state; }
  bool IsInState(std::string_view name, int layer = 0) const { return State(layer).Name == name; }
  bool HasTag(std::string_view tag, int layer = 0) const { return State(layer).Tag == tag; }
  bool IsInTransition(int layer = 0) const { return layers[layer].size() > 1; }
  /// Lengths played of the current state. It runs on past 1, and backwards past 0.
  float NormalizedTime(int layer = 0) const { return layers[layer].back().time; }

  // Parameters. One that was never set reads 0.

  void SetFloat(ParameterName name, float value) { Slot(name) = value; }
  /// Moves it a step of `dt` seconds towards `value`, which it nearly reaches after three times `dampTime`.
  void SetFloat(ParameterName name, float value, float dampTime, float dt);
  void SetInt(ParameterName name, int value) { Slot(name) = static_cast<float>(value); }
  void SetBool(ParameterName name, bool value) { Slot(name) = value ? 1 : 0; }
  /// It stays set until a transition uses it.
  void SetTrigger(ParameterName name) { SetBool(name, true); }
  void ResetTrigger(ParameterName name) { SetBool(name, false); }
  float GetFloat(ParameterName name) const;
  int GetInt(ParameterName name) const { return static_cast<int>(GetFloat(name)); }
  bool GetBool(ParameterName name) const { return GetFloat(name) != 0; }

  // Root motion of this frame, in the world

  Vec3 Velocity() const;
  Vec3 DeltaPosition() const { return Velocity() * frameTime; }
  Quat DeltaRotation() const { return Quat::Yaw(motion.TurnRate * frameTime); }
  /// Moves and turns the node by it. A dynamic body on the node gets it as its level velocity, so that walls stop it.
  void ApplyRootMotion();

  // For a graph whose first bones are the humanoid's

  Ref<Node> Bone(HumanBone bone) const { return bones[static_cast<std::size_t>(bone)]; }
  /// Bends the limb that ends in that hand or foot towards a pose in the world. The weights run from 0 to 1.
  void Reach(HumanBone end, const Pose& goal, float positionWeight, float rotationWeight);
  /// Turns the neck and the head towards a point, as far as they go.
  void LookAt(Vec3 point, float weight);

 private:
  friend class AnimationSystem;

  /// A state that is playing, fading in over those before it in its layer.
  struct Playback {
    const AnimationGraph::State* state;
    float time = 0;  // normalised
    float seconds = 0;
    float weight = 1, fadeSpeed = 0;

    float Phase() const;
  };
  using Layer = std::vector<Playback>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  float& Slot(ParameterName name);
  Moment MomentOf(const Playback& playback) const { return {*this, playback.Phase(), playback.seconds}; }
  void Enter(const AnimationGraph::State& state, float fade, float time);
  void Advance();
  void TakeTransition(int layer);
  void AdvanceLayer(Layer& layer);
  void RaiseEvents(const Playback& playback, float before);
  void MoveRoot();
  void Sample(const Playback& playback, std::span<BonePose> into) const;
  void PoseBones();

  AnimationGraphPtr graph;
  std::vector<Layer> layers;
  std::vector<std::pair<ParameterName, float>> parameters;
  std::vector<Ref<Node>> bones;
  std::vector<BonePose> rest;
  RootMotion motion;
  float frameTime = 0;
  int framesUnposed = 0;
  bool poseIsStale = true;
};

}  // namespace engine
