/*
 * Plays animation graphs on nodes. Each frame AnimationSystem takes the live animators in turn:
 * Advance takes transitions, moves the playbacks on and raises events, MoveRoot carries the node
 * along, and PoseBones writes the bones if the pose is stale. A layer is a list of playbacks, the
 * oldest at the front and the newest at the back, and must not be left empty. While a fade runs,
 * the newer ones are mixed over the front one, which counts in full.
 */
#include "engine/animation/animator.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr std::size_t MostFadingStates = 3;
constexpr int FarPoseInterval = 8;  // frames
constexpr float PlainFieldOfView = 60;

Ref<Node> FindDescendant(Node& node, const std::string& name) {
  for (Node* child : node.ChildList()) {
    if (child->Name == name) return child;
    if (const Ref<Node> found = FindDescendant(*child, name)) return found;
  }
  return {};
}

}  // namespace

/// Gives every live animator its turn, in the order in which they were enabled.
class AnimationSystem : public System {
 public:
  std::vector<Ref<Animator>> Live;
  std::vector<BonePose> Posed, Beneath, Fading;  // working space

  void Animate() override {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 eye = camera ? camera->Object().Position() : Vec3{};
    // A narrow view brings things nearer: at 30 degrees, 100 m counts as 50. With no camera the
    // zoom is 0, so nothing is far.
    const float zoom = camera ? camera->FieldOfView / PlainFieldOfView : 0;
    // An event may switch animators on and off.
    turns = Live;
    for (const Ref<Animator>& animator : turns) {
      if (animator && animator->IsLive()) Guarded(animator.Get(), [&] { Run(*animator, eye, zoom); });
    }
  }

 private:
  static void Run(Animator& animator, Vec3 eye, float zoom) {
    animator.Advance();
    // A transition's condition or an event may have destroyed or disabled the animator.
    if (!animator.IsAlive() || !animator.IsLive()) return;
    animator.MoveRoot();
    if (!animator.poseIsStale) return;
    const bool far =
        animator.DetailDistance > 0 && Distance(eye, animator.Object().Position()) * zoom > animator.DetailDistance;
    // A far pose is refreshed on every eighth frame while it stays stale. OnEnable starts the
    // count full, so the first pose is not held back.
    if (!far || ++animator.framesUnposed >= FarPoseInterval) animator.PoseBones();
  }

  std::vector<Ref<Animator>> turns;
};

// A loop at time -0.25 gives 0.75, because floor rounds down below zero too. The time itself is
// not wrapped or clamped, which AtEnd and RaiseEvents rely on.
float Animator::Playback::Phase() const { return state->Loops ? time - std::floor(time) : Clamp01(time); }

Animator::Animator(AnimationGraphPtr shared) : graph(std::move(shared)), layers(graph->layerCount) {
  static const AnimationGraph::State nothing;
  for (const AnimationGraph::State& state : graph->states) {
    if (layers[state.Layer].empty()) layers[state.Layer].push_back({&state});
  }
  for (Layer& layer : layers) {
    // A layer with no states of its own plays an empty one, so `back()` and `front()` stay valid.
    if (layer.empty()) layer.push_back({&nothing});
  }
}

void Animator::OnCreate() {
  for (const AnimationGraph::Bone& bone : graph->bones) {
    const Ref<Node> node = bone.Name.empty() ? Object() : FindDescendant(Object(), bone.Name);
    if (!node) Log::Error(Format("{} has no bone named \"{}\"", Object().Path(), bone.Name));
    bones.push_back(node);
    // A missing bone still takes a place, so the indices match those of the graph's bones and its
    // tracks.
    rest.push_back(node ? BonePose{node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : BonePose{});
  }
}

void Animator::OnEnable() {
  World<AnimationSystem>().Live.push_back(this);
  poseIsStale = true;
  framesUnposed = FarPoseInterval;
}

void Animator::OnDisable() {
  std::erase_if(World<AnimationSystem>().Live, [this](const Ref<Animator>& other) { return !other || other == this; });
}

void Animator::CrossFade(std::string_view name, float seconds, float normalizedTime) {
  if (const AnimationGraph::State* state = graph->Find(name)) Enter(*state, seconds, normalizedTime);
}

void Animator::Enter(const AnimationGraph::State& state, float fade, float time) {
  Layer& layer = layers[state.Layer];
  if (fade <= 0) layer.clear();
  if (layer.size() == MostFadingStates) {
    layer.erase(layer.begin());
    // The oldest playback makes way, and the next becomes the base. MoveRoot uses its weight as it
    // is, so that has to be 1.
    layer.front().weight = 1;
  }
  layer.push_back(
      {.state = &state, .time = time, .weight = fade > 0 ? 0.f : 1.f, .fadeSpeed = fade > 0 ? 1 / fade : 0});
  poseIsStale = true;
}

float& Animator::Slot(ParameterName name) {
  for (auto& [known, value] : parameters) {
    if (known == name) return value;
  }
  return parameters.emplace_back(name, 0.f).second;
}

float Animator::GetFloat(ParameterName name) const {
  for (const auto& [known, value] : parameters) {
    if (known == name) return value;
  }
  return 0;
}

void Animator::SetFloat(ParameterName name, float value, float dampTime, float dt) {
  float& current = Slot(name);
  // With a dampTime of 0.1 and a dt of 0.025 this covers a fifth of the gap.
  current = dampTime > 0 ? Lerp(current, value, dt / (dampTime + dt)) : value;
}

void Animator::Advance() {
  frameTime = (UsesRealTime ? Clock::RealDelta() : Clock::Delta()) * Speed;
  for (std::size_t layer = 0; layer < layers.size() && IsAlive(); ++layer) {
    TakeTransition(static_cast<int>(layer));
    AdvanceLayer(layers[layer]);
  }
}

void Animator::TakeTransition(int layer) {
  const Playback& now = layers[layer].back();
  for (const auto& [rule, from, to] : graph->links) {
    // With no `from`, any state of the layer may leave, but `to` re-enters itself only on a
    // trigger.
    if (to->Layer != layer || (from ? from != now.state : to == now.state && !rule.Trigger)) continue;
    if ((rule.AtEnd && now.time < 1) || (rule.Trigger && !GetBool(rule.Trigger))) continue;
    if (rule.When && !rule.When(*this)) continue;
    // Used up only when everything else holds, so a trigger that is set waits for its transition.
    // Enter may leave `now` dangling, hence the return straight after it.
    if (rule.Trigger) ResetTrigger(rule.Trigger);
    Enter(*to, rule.Fade, 0);
    return;
  }
}

void Animator::AdvanceLayer(Layer& layer) {
  if (frameTime == 0) return;
  const float before = layer.back().time;
  for (Playback& playback : layer) {
    const AnimationState& state = *playback.state;
    const float phase = playback.Phase();
    const float speed =
        (state.SpeedParameter ? GetFloat(state.SpeedParameter) : 1) * (state.Tempo ? state.Tempo(*this) : 1);
    // Time counts in lengths of the state, and runs backwards when the speed is negative; fades
    // use the absolute frame time and still go on.
    playback.time += frameTime * speed / state.Length;
    playback.seconds += Abs(frameTime);
    playback.weight = Clamp01(playback.weight + Abs(frameTime) * playback.fadeSpeed);
    // A lone state with no procedure that holds its end leaves the pose as it is, and PoseBones
    // can be skipped.
    poseIsStale |= state.Procedure || layer.size() > 1 || playback.Phase() != phase;
  }
  if (layer.back().weight >= 1) layer.erase(layer.begin(), layer.end() - 1);

  // An event may enter another state, so it works on a copy.
  const Playback now = layer.back();
  for (const DrivenFloat& driven : now.state->Floats) SetFloat(driven.Name, driven.Value(MomentOf(now)));
  RaiseEvents(now, before);
}

void Animator::RaiseEvents(const Playback& playback, float before) {
  for (const AnimationEvent& event : playback.state->Events) {
    // For a loop this is the first pass at or after `before`: phase 0.25, with time going from 1.9
    // to 2.3, is due at 2.25. The end of the step is left out, so an event that falls on it is
    // raised by the next step and not by both.
    const float due = playback.state->Loops ? std::ceil(before - event.Phase) + event.Phase : event.Phase;
    if (IsAlive() && before <= due && due < playback.time) event.Call(Object());
  }
}

void Animator::MoveRoot() {
  motion = {};
  for (const Playback& playback : layers.front()) {
    const RootMotion own = playback.state->Motion ? playback.state->Motion(MomentOf(playback)) : RootMotion{};
    motion = {Lerp(motion.Velocity, own.Velocity, playback.weight),
              Lerp(motion.TurnRate, own.TurnRate, playback.weight)};
  }
  if (frameTime == 0) return;
  if (OnRootMotion.HasListeners()) {
    OnRootMotion.Raise();
  } else if (AppliesRootMotion) {
    ApplyRootMotion();
  }
}

Vec3 Animator::Velocity() const { return Object().DirectionToWorld(motion.Velocity); }

void Animator::ApplyRootMotion() {
  Node& node = Object();
  if (const Ref<Body> body = node.Get<Body>(); body && !body->IsKinematic()) {
    // The body keeps its own vertical speed, so it goes on falling while the animation carries it.
    body->SetVelocity((Velocity() * Speed).WithY(body->Velocity().y));
  } else if (motion.Velocity != Vec3::Zero) {
    node.Move(DeltaPosition());
  }
  if (motion.TurnRate != 0) node.SetLocalRotation((node.LocalRotation() * DeltaRotation()).Normalized());
}

// Tracks are offsets from the rest pose, not from the layers beneath, so a track replaces what
// those did to its channel. Channels without a track stay as `into` has them.
void Animator::Sample(const Playback& playback, std::span<BonePose> into) const {
  const AnimationGraph::State& state = *playback.state;
  for (std::size_t i = 0; i < state.Tracks.size(); ++i) {
    const std::size_t bone = state.TrackBones[i];
    const Vec3 value = state.Tracks[i].Evaluate(playback.Phase());
    switch (state.Tracks[i].What) {
      case Track::Channel::Position: into[bone].Position = rest[bone].Position + value; break;
      case Track::Channel::Angles: into[bone].Rotation = rest[bone].Rotation * Quat::Euler(value); break;
      case Track::Channel::Scale: into[bone].Scale = Scaled(rest[bone].Scale, value); break;
    }
  }
  if (state.Procedure) state.Procedure(MomentOf(playback), into);
}

void Animator::PoseBones() {
  AnimationSystem& space = World<AnimationSystem>();
  std::vector<BonePose>& pose = space.Posed = rest;
  for (const Layer& layer : layers) {
    // Each fading state starts from this same pose, so it does not build on the one it replaces.
    if (layer.size() > 1) space.Beneath = pose;
    Sample(layer.front(), pose);
    for (const Playback& playback : std::span(layer).subspan(1)) {
      Sample(playback, space.Fading = space.Beneath);
      const float t = Ease(playback.weight);
      for (std::size_t i = 0; i < pose.size(); ++i) {
        const BonePose& to = space.Fading[i];
        pose[i] = {Lerp(pose[i].Position, to.Position, t), Lerp(pose[i].Rotation, to.Rotation, t),
                   Lerp(pose[i].Scale, to.Scale, t)};
      }
    }
  }

  for (std::size_t i = 0; i < pose.size(); ++i) {
    Node* node = bones[i].Get();
    if (!node) continue;
    const AnimationGraph::Bone& bone = graph->bones[i];
    // Channels that nothing in the graph animates keep the node's own values, so other code may
    // set them.
    if (bone.Moves || bone.Turns) {
      node->SetLocalPose({bone.Moves ? pose[i].Position : node->LocalPosition(),
                          bone.Turns ? pose[i].Rotation : node->LocalRotation()});
    }
    if (bone.Scales) node->SetLocalScale(pose[i].Scale);
  }
  // Cleared before the calls below, so a state entered by one of them marks the pose stale again.
  poseIsStale = false;
  framesUnposed = 0;

  for (const Layer& layer : layers) {
    if (layer.back().state->Drive) layer.back().state->Drive(Object(), layer.back().Phase());
  }
  if (OnInverseKinematics.HasListeners()) OnInverseKinematics.Raise();
}

}  // namespace engine
