#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"

namespace engine {

class Animator;
class Node;

/// The name of an animator's parameter, kept as a hash so that a look-up costs next to nothing.
class ParameterName {
 public:
  constexpr ParameterName() = default;
  constexpr ParameterName(std::string_view name) : hash(2166136261u) {
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
  }
  constexpr ParameterName(const char* name) : ParameterName(std::string_view(name)) {}
  ParameterName(const std::string& name) : ParameterName(std::string_view(name)) {}

  constexpr explicit operator bool() const { return hash != 0; }
  constexpr bool operator==(const ParameterName&) const = default;

 private:
  std::uint32_t hash = 0;
};

/// A bone relative to its parent.
struct BonePose {
  Vec3 Position{};
  Quat Rotation{};
  Vec3 Scale = Vec3::One;
};

/// Where a state stands in its playback.
struct Moment {
  const Animator& Owner;
  float Phase;    // 0..1 through the state; a loop wraps and anything else holds its ends
  float Seconds;  // since the state was entered
};

/// How a state carries its animator's node along, in the node's own space.
struct RootMotion {
  Vec3 Velocity{};     // m/s
  float TurnRate = 0;  // degrees per second, to the right
};

/// One channel of a bone, keyed over a state's phase, relative to the pose that the bone had when the animator was
/// created: an offset in metres, Euler degrees about its own axes, or a factor on its scale.
struct Track {
  enum class Channel { Position, Angles, Scale };
  struct Key {
    float Phase;
    Vec3 Value;
  };

  std::string Bone{};  // the name of a descendant; empty for the animator's own node
  Channel What = Channel::Angles;
  std::vector<Key> Keys{};
  bool Eased = true;  // slows into and out of each key

  Vec3 Evaluate(float phase) const;
};

/// Called with the animator's node when playback passes `Phase` going forwards.
struct AnimationEvent {
  float Phase = 0;
  std::function<void(Node&)> Call{};
};

/// A float parameter that a state writes while it plays.
struct DrivenFloat {
  ParameterName Name{};
  std::function<float(const Moment&)> Value{};
};

/// A clip and its place in a graph. A state that sets nothing leaves the pose of the layers beneath it.
struct AnimationState {
  std::string Name{};
  std::string Tag{};
  int Layer = 0;
  float Length = 1;  // seconds
  bool Loops = false;
  ParameterName SpeedParameter{};                 // a float that multiplies the speed; it may be negative
  std::function<float(const Animator&)> Tempo{};  // multiplies it too

  std::vector<Track> Tracks{};
  /// Edits the pose that the layers beneath have made. Bones come in the order of the graph's `Bones`.
  std::function<void(const Moment&, std::span<BonePose>)> Procedure{};
  /// For what is no pose, such as a colour: called with the animator's node and the phase. It is not blended.
  std::function<void(Node&, float)> Drive{};
  std::function<RootMotion(const Moment&)> Motion{};
  std::vector<DrivenFloat> Floats{};
  std::vector<AnimationEvent> Events{};
};

/// A way into the state `To`, taken when all that it sets holds. The first that holds wins.
struct Transition {
  std::string From{};  // empty: from any other state of that layer, and with a trigger from `To` itself
  std::string To{};
  ParameterName Trigger{};  // used up by the transition
  std::function<bool(const Animator&)> When{};
  bool AtEnd = false;  // only once the state has played through
  float Fade = 0.2f;   // seconds
};

/// States and the ways between them, shared by any number of animators. Each layer starts in its first state.
///
///   auto graph = std::make_shared<AnimationGraph>();
///   graph->Add({.Name = "Shut"});
///   graph->Add({.Name = "Open", .Length = 2, .Tracks = {{.Bone = "Leaf", .Keys = {{0, {}}, {1, {0, 80, 0}}}}}});
///   node.Add<Animator>(graph).Play("Open");
class AnimationGraph {
 public:
  /// `bones` names the descendants that procedures pose. Those of tracks are added as they come.
  explicit AnimationGraph(std::vector<std::string> bones = {});

  void Add(AnimationState state);
  /// Both its states must have been added.
  void Connect(Transition transition);

 private:
  friend class Animator;

  struct Bone {
    std::string Name;
    bool Moves = false, Turns = false, Scales = false;
  };
  struct State : AnimationState {
    std::vector<std::size_t> TrackBones;
  };
  struct Link {
    Transition Rule;
    const State* From;
    const State* To;
  };

  const State* Find(std::string_view name) const;
  std::size_t BoneIndex(const std::string& name);

  std::vector<Bone> bones;
  std::deque<State> states;
  std::vector<Link> links;
  int layerCount = 1;
};

using AnimationGraphPtr = std::shared_ptr<const AnimationGraph>;

/// A graph that plays one state from the start: a pulse, a spin.
AnimationGraphPtr GraphOf(AnimationState state);

}  // namespace engine
