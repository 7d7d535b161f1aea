/*
 * Builds the graph of states and transitions that animators play, and reads the keyed tracks. Add
 * comes before Connect, since Connect turns names into pointers to states; the deque keeps those
 * pointers good while more states are added.
 */
#include "engine/animation/animation_graph.h"

#include "engine/scene/log.h"

namespace engine {

Vec3 Track::Evaluate(float phase) const {
  if (Keys.empty()) return What == Channel::Scale ? Vec3::One : Vec3::Zero;
  // Keys must rise in phase. Phase 0.25 between an uneased key of 0 at 0 and one of 80 at 1 gives
  // 20; outside the keys the nearest one holds.
  const auto next = std::ranges::find_if(Keys, [&](const Key& key) { return key.Phase > phase; });
  if (next == Keys.begin()) return next->Value;
  if (next == Keys.end()) return Keys.back().Value;
  const Key& last = *std::prev(next);
  const float t = InverseLerp(last.Phase, next->Phase, phase);
  return Lerp(last.Value, next->Value, Eased ? Ease(t) : t);
}

AnimationGraph::AnimationGraph(std::vector<std::string> names) {
  // Scales stays false, so a scale that a procedure sets reaches the node only if a track scales
  // that bone too.
  for (std::string& name : names) bones.push_back({.Name = std::move(name), .Moves = true, .Turns = true});
}

void AnimationGraph::Add(AnimationState state) {
  State& added = states.emplace_back(State{std::move(state), {}});
  layerCount = std::max(layerCount, added.Layer + 1);
  for (const Track& track : added.Tracks) {
    Bone& bone = bones[added.TrackBones.emplace_back(BoneIndex(track.Bone))];
    bone.Moves |= track.What == Track::Channel::Position;
    bone.Turns |= track.What == Track::Channel::Angles;
    bone.Scales |= track.What == Track::Channel::Scale;
  }
}

void AnimationGraph::Connect(Transition transition) {
  const State* from = transition.From.empty() ? nullptr : Find(transition.From);
  const State* to = Find(transition.To);
  // A link to an unknown name is dropped, after Find has logged it. The order of links is their
  // priority.
  if (to && (from || transition.From.empty())) links.push_back({std::move(transition), from, to});
}

const AnimationGraph::State* AnimationGraph::Find(std::string_view name) const {
  for (const State& state : states) {
    if (state.Name == name) return &state;
  }
  Log::Error(Format("No animation state is named \"{}\"", name));
  return nullptr;
}

std::size_t AnimationGraph::BoneIndex(const std::string& name) {
  const std::size_t index = std::ranges::find(bones, name, &Bone::Name) - bones.begin();
  if (index == bones.size()) bones.push_back({.Name = name});
  return index;
}

AnimationGraphPtr GraphOf(AnimationState state) {
  auto graph = std::make_shared<AnimationGraph>();
  graph->Add(std::move(state));
  return graph;
}

}  // namespace engine
