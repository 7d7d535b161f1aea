/*
 * Keeps the tree of nodes: who is whose child, which nodes are active, and where each stands in
 * the world. Activity spreads down the tree first and the component callbacks run afterwards, over
 * a collected list. World poses are computed lazily: a change marks the subtree as moved, and
 * Settle works the pose out from the parent's. Destroyed nodes and components leave the tree at
 * once but keep their memory until NodeStore::Sweep.
 */
#include "engine/scene/node.h"

#include "engine/scene/clock.h"
#include "engine/scene/guard.h"
#include "engine/scene/log.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// Further than this in one step is a jump, and is not drawn as a motion.
constexpr float LongestStepMotion = 12;

// Undoes a scaling axis by axis. An axis of scale 0 cannot be undone and gives 0: (6, 4, 5) by (2,
// 0, 1) is (3, 0, 5).
Vec3 Unscaled(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

/// A mirrored parent turns its children the other way round.
Quat Mirrored(Quat rotation, Vec3 scale) {
  // Under a scale of (-1, 1, 1), a turn about y or z changes its sign and one about x stays. Doing
  // it twice gives the first rotation back, which SetRotation relies on.
  const float x = Sign(scale.x), y = Sign(scale.y), z = Sign(scale.z);
  return {rotation.x * y * z, rotation.y * x * z, rotation.z * x * y, rotation.w};
}

Pose Compose(const Pose& parent, Vec3 parentScale, const Pose& local) {
  return parent * Pose{Scaled(local.Position, parentScale), Mirrored(local.Rotation, parentScale)};
}

// Searches depth first, testing a node before its children. An inactive node hides its whole
// subtree.
Node* FindActive(const std::vector<Node*>& nodes, std::string_view name) {
  for (Node* node : nodes) {
    if (!node->IsActive()) continue;
    if (node->Name == name) return node;
    if (Node* found = FindActive(node->ChildList(), name)) return found;
  }
  return nullptr;
}

}  // namespace

NodeStore& NodeStore::Get() {
  static NodeStore store;
  return store;
}

Node& NodeStore::Begin(std::string name) {
  Node* node = Get().roots.emplace_back(new Node(std::move(name)));
  // Holds back all activity, and so every OnCreate, until Wake clears it.
  node->building = true;
  return *node;
}

void NodeStore::Wake(const std::vector<Node*>& nodes) {
  std::vector<Component*> affected;
  for (Node* node : nodes) {
    node->building = false;
    if (node->activeSelf && (!node->parent || node->parent->active)) node->SpreadActivity(true, affected);
  }
  // Run once for all the nodes, so that components in one tree are created before their like in
  // another are enabled.
  Node::RunActivation(affected);
}

void NodeStore::WakeChildrenAsRoots(Node& holder) {
  // A copy, because SetParent takes each child out of the holder's own list.
  const std::vector<Node*> children = holder.children;
  for (Node* child : children) {
    // Keeps the child inactive as a root until the holder is gone and Wake starts all the children
    // together.
    child->building = true;
    child->SetParent({}, false);
  }
  holder.DestroyNow();
  Wake(children);
}

void NodeStore::DestroyScene(bool keptOnesToo) {
  const auto doomed = [&](const Node* root) { return keptOnesToo || !root->persistent; };
  // Managers come first in a scene and go last. A destruction may also make or free other objects.
  while (std::ranges::any_of(roots, doomed)) {
    const auto all = Node::Roots();
    for (auto root = all.rbegin(); root != all.rend(); ++root) {
      // An earlier callback may have freed this root or put it under another node.
      if (*root && !(*root)->parent && doomed(root->Get())) (*root)->DestroyNow();
    }
  }
}

void NodeStore::Sweep() {
  deadComponents.clear();
  // The list is emptied before the deletions, so a node that dies during them waits for the next
  // Sweep.
  for (Node* node : std::exchange(deadNodes, {})) delete node;
}

Node& Node::Create(std::string name) {
  Node& node = NodeStore::Begin(std::move(name));
  NodeStore::Wake({&node});
  return node;
}

Ref<Node> Node::FindInScene(std::string_view name) { return FindActive(NodeStore::Get().roots, name); }

std::vector<Ref<Node>> Node::Roots() {
  const auto& roots = NodeStore::Get().roots;
  return {roots.begin(), roots.end()};
}

Node& Node::SetLayer(int value) {
  if (std::exchange(layer, value) != value) Notify(NodeChange::Layer);
  return *this;
}

Node& Node::SetLayerOfTree(int value) {
  for (Node* child : children) child->SetLayerOfTree(value);
  return SetLayer(value);
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + Name : Name; }

Node& Node::SetActive(bool on) {
  activeSelf = on;
  RefreshActivity();
  return *this;
}

void Node::RefreshActivity() {
  const bool wanted = activeSelf && !building && !dying && (!parent || parent->active);
  if (wanted == active) return;
  std::vector<Component*> affected;
  SpreadActivity(wanted, affected);
  if (wanted) return RunActivation(affected);
  // All routines of the tree end before the first OnDisable runs.
  for (Component* component : affected) component->StopAllRoutines();
  // The game's components go first, while the engine's still work.
  for (const bool early : {false, true}) {
    for (Component* component : affected) {
      if (component->early == early) component->RefreshLive();
    }
  }
}

void Node::SpreadActivity(bool on, std::vector<Component*>& affected) {
  active = on;
  for (const auto& component : components) affected.push_back(component.get());
  for (Node* child : children) {
    // A child that is switched off, being built or dying is inactive already and stays so, with
    // everything below it.
    if (child->activeSelf && !child->building && !child->dying) child->SpreadActivity(on, affected);
  }
}

// The engine's components are created and enabled before the first of the others is created. Plain
// pointers are enough: one destroyed by a callback stays in memory until Sweep, and Create and
// RefreshLive pass it over as dying.
void Node::RunActivation(const std::vector<Component*>& affected) {
  for (const bool early : {true, false}) {
    for (Component* component : affected) {
      if (component->early == early) component->Create();
    }
    for (Component* component : affected) {
      if (component->early == early) component->RefreshLive();
    }
  }
}

void Node::Destroy(float seconds) { Scheduler::Get().DestroyLater(this, {}, seconds); }

void Node::DestroyNow() {
  if (dying) return;
  dying = true;
  // With `dying` set this deactivates the tree, so each OnDisable in it comes before the first
  // OnDestroy.
  RefreshActivity();
  const auto all = GetAllInChildren<Component>();
  for (const bool early : {false, true}) {
    for (const Ref<Component>& component : all) {
      if (component && component->early == early) component->Teardown();
    }
  }
  // A callback may have destroyed an ancestor, and this node with it.
  if (!IsAlive()) return;
  // Left until after the callbacks, which can therefore still use the node's parent and path.
  std::erase(Siblings(), this);
  RetireTree();
}

// Marks and retires the whole subtree without callbacks, including components that were attached
// during the teardown.
void Node::RetireTree() {
  dying = true;
  for (const auto& component : components) {
    component->dying = true;
    component->Retire();
  }
  for (Node* child : children) child->RetireTree();
  Retire();
  NodeStore::Get().deadNodes.push_back(this);
}

void Node::KeepAcrossScenes() {
  // Comes first because DestroyScene looks at `persistent` on roots only.
  SetParent({});
  persistent = true;
}

// The list that holds this node. It follows `parent`, so SetParent erases before it changes the
// parent and inserts after.
std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : NodeStore::Get().roots; }

Node& Node::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  if (!IsAlive()) detail::ThrowEmptyRef(typeid(this));
  Node* child = children.emplace_back(new Node(std::move(name)));
  child->parent = this;
  child->layer = layer;
  // Copied without any activation, as a new node has no components yet; Attach creates them one by
  // one.
  child->active = active;
  child->local = {localPosition, localRotation};
  return *child;
}

Node& Node::Root() { return parent ? parent->Root() : *this; }

void Node::SetParent(Ref<Node> newParent, bool keepWorldPose) {
  if (dying || newParent == parent) return;
  if (newParent && newParent->IsUnder(*this)) return Log::Error(Format("\"{}\" cannot be its own ancestor", Path()));
  // Pose and scale are taken before the node leaves its parent, as MarkMoved makes the stored
  // world values stale.
  const Pose pose = WorldPose();
  const Vec3 scale = worldScale;
  std::erase(Siblings(), this);
  parent = newParent.Get();
  Siblings().push_back(this);
  MarkMoved();
  // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
  if (keepWorldPose) SetLocalScale(parent ? Unscaled(scale, parent->WorldScale()) : scale).SetPose(pose);
  // The old motion was measured in the former parent's space; blending across the two would draw a
  // false movement.
  if (motion) *motion = {local, local};
  NotifyTree(NodeChange::Parent);
  RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }

Ref<Node> Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (Node* child : children) {
    if (child->Name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // When siblings share a name, the next is tried if this one lacks the rest of the path.
    if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C. Anything
  // beyond the end means last.
  siblings.insert(siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size())), this);
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
  if (!IsAlive()) detail::ThrowEmptyRef(typeid(this));
  Component& component = *components.emplace_back(std::move(owned));
  component.node = this;
  // A component that called WatchNode in its constructor had no node to mark then.
  watched |= component.watching;
  component.OnAttach();
  component.Create();
  component.RefreshLive();
  return component;
}

void Node::Notify(NodeChange change) {
  if (!watched) return;
  // By index, since a callback may attach a component and move the array.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->watching) components[i]->OnNodeChanged(change);
  }
}

void Node::NotifyTree(NodeChange change) {
  Notify(change);
  for (Node* child : children) child->NotifyTree(change);
}

void Node::MarkMoved() {
  // The nodes below a moved one count as marked already, so further moves before the next read
  // stop here.
  if (moved) return;
  moved = true;
  for (Node* child : children) child->MarkMoved();
  Notify(NodeChange::Pose);
}

void Node::Settle() const {
  moved = false;
  if (!parent) {
    world = local;
    worldScale = localScale;
    return;
  }
  // The parent is brought up to date first, and through it every ancestor.
  const Node& above = parent->Settled();
  world = Compose(above.world, above.worldScale, local);
  worldScale = Scaled(above.worldScale, localScale);
}

Node& Node::SetLocalPose(const Pose& pose) {
  if (pose.Position == local.Position && pose.Rotation == local.Rotation) return *this;
  local = pose;
  MarkMoved();
  return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) MarkMoved();
  return *this;
}

Node& Node::SetPosition(Vec3 position) { return SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

Node& Node::SetRotation(Quat rotation) {
  // Reverses Compose: the parent's turn is taken off, then the mirroring.
  if (parent) rotation = Mirrored(parent->Rotation().Inverse() * rotation, parent->WorldScale());
  return SetLocalRotation(rotation.Normalized());
}

Node& Node::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = (point - Position()).Normalized();
  // With no direction to look in, the node keeps its rotation.
  return direction == Vec3::Zero ? *this : SetRotation(Quat::Look(direction, up));
}

Node& Node::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
  const Quat turn = Quat::AngleAxis(degrees, worldAxis);
  // Position and facing turn together: half a turn about y around the origin takes (1, 0, 0) to
  // (-1, 0, 0).
  return SetPose({point + turn * (Position() - point), turn * Rotation()});
}

Vec3 Node::PointToLocal(Vec3 point) const { return Unscaled(WorldPose().ToLocal(point), WorldScale()); }

void Node::SetInterpolated(bool on) {
  if (on == static_cast<bool>(motion)) return;
  auto& nodes = NodeStore::Get().interpolated;
  // A node has `motion` exactly while it is in the interpolated list. Equal ends mean no blending
  // offset until a step records a movement.
  motion = on ? std::make_unique<StepMotion>(StepMotion{local, local}) : nullptr;
  if (on) {
    nodes.push_back(this);
  } else {
    std::erase(nodes, this);
  }
}

/// False, leaving `pose` alone, when neither this node nor an ancestor is interpolated.
bool Node::BlendedPose(Pose& pose) const {
  Pose above;
  const bool aboveBlended = parent && parent->BlendedPose(above);
  if (!aboveBlended && !motion) return false;
  pose = local;
  if (motion && Distance(motion->before.Position, motion->after.Position) < LongestStepMotion) {
    const float blend = Clock::StepBlend();
    // Added as an offset, so a pose set since the step still shows. From 0 to 10 with a blend of
    // 0.25 the offset is -7.5, and a node at 10 is drawn at 2.5.
    pose.Position += (motion->before.Position - motion->after.Position) * (1 - blend);
    pose.Rotation =
        Lerp(motion->before.Rotation, motion->after.Rotation, blend) * motion->after.Rotation.Inverse() * pose.Rotation;
  }
  if (parent) pose = Compose(aboveBlended ? above : parent->WorldPose(), parent->WorldScale(), pose);
  return true;
}

Pose Node::DrawPose() const {
  Pose pose = WorldPose();
  BlendedPose(pose);
  return pose;
}

Mat4 Node::DrawMatrix() const {
  const Pose pose = DrawPose();
  // Only position and rotation are blended; the scale is the current one.
  return Mat4::Compose(pose.Position, pose.Rotation, WorldScale());
}

}  // namespace engine
