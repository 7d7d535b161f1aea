#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a search goes into children that are switched off.
enum class Search { All, ActiveOnly };

/// An object of the scene: a name, a pose, children and components.
class Node final : public Referable {
 public:
  /// A new, active node at the top of the scene.
  static Node& Create(std::string name);
  /// The first active node of that name anywhere. It walks the whole scene.
  static Ref<Node> FindInScene(std::string_view name);
  /// The nodes without a parent, oldest first.
  static std::vector<Ref<Node>> Roots();

  std::string Name;
  std::string Tag;

  int Layer() const { return layer; }
  Node& SetLayer(int value);
  Node& SetLayerOfTree(int value);
  /// "Grandparent/Parent/Name".
  std::string Path() const;

  // Activity

  /// Its own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// Switched on, as are all its ancestors.
  bool IsActive() const { return active; }
  /// The callbacks that this causes run inside the call.
  Node& SetActive(bool on);
  /// At the frame's end, or after `seconds` of game time.
  void Destroy(float seconds = 0);
  void DestroyNow();
  /// Moves it to the top of the scene and keeps it, with its children, when another scene loads.
  void KeepAcrossScenes();

  // Hierarchy

  /// A new last child, on this node's layer.
  Node& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
  Ref<Node> Parent() const { return parent; }
  Node& Root();
  /// An empty `newParent` moves it to the top of the scene.
  void SetParent(Ref<Node> newParent, bool keepWorldPose = true);
  /// True for the node itself too.
  bool IsUnder(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Empty when out of range.
  Ref<Node> Child(int index) const;
  /// A copy of the list, safe to walk while children come and go.
  std::vector<Ref<Node>> Children() const { return {children.begin(), children.end()}; }
  /// The list itself, for walks that change nothing.
  const std::vector<Node*>& ChildList() const { return children; }
  /// A child by name, or a descendant by a path such as "Body/Door".
  Ref<Node> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// Clamped, so a large index makes it the last child.
  void SetSiblingIndex(int index);

  // Components

  /// On an active node the component is created at once; in a builder, after the whole builder has run.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  /// On this node or the nearest ancestor.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  /// The first on this node or below it, in hierarchy order.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::All) const {
    Ref<T> found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if (search == Search::All || (*child)->activeSelf) found = (*child)->GetInChildren<T>(search);
    }
    return found;
  }
  /// All on this node and below it, in hierarchy order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::All) const {
    std::vector<Ref<T>> found;
    Collect(found, search);
    return found;
  }
  /// Walk it by index if a callback may add or remove one.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Pose relative to the parent

  Vec3 LocalPosition() const { return local.Position; }
  Quat LocalRotation() const { return local.Rotation; }
  Vec3 LocalAngles() const { return local.Rotation.Angles(); }
  Vec3 LocalScale() const { return localScale; }
  const Pose& LocalPose() const { return local; }
  Node& SetLocalPosition(Vec3 position) { return SetLocalPose({position, local.Rotation}); }
  Node& SetLocalRotation(Quat rotation) { return SetLocalPose({local.Position, rotation}); }
  Node& SetLocalAngles(Vec3 degrees) { return SetLocalRotation(Quat::Euler(degrees)); }
  Node& SetLocalPose(const Pose& pose);
  Node& SetLocalScale(Vec3 scale);

  // Pose in the world

  const Pose& WorldPose() const { return Settled().world; }
  Vec3 Position() const { return WorldPose().Position; }
  Quat Rotation() const { return WorldPose().Rotation; }
  /// Pitch, yaw and roll, each in [0, 360).
  Vec3 Angles() const { return Rotation().Angles(); }
  Vec3 WorldScale() const { return Settled().worldScale; }
  Vec3 Forward() const { return Rotation() * Vec3::Forward; }
  Vec3 Right() const { return Rotation() * Vec3::Right; }
  Vec3 Up() const { return Rotation() * Vec3::Up; }
  Node& SetPosition(Vec3 position);
  Node& SetRotation(Quat rotation);
  Node& SetAngles(Vec3 degrees) { return SetRotation(Quat::Euler(degrees)); }
  Node& SetPose(const Pose& pose) { return SetPosition(pose.Position).SetRotation(pose.Rotation); }
  Node& LookAt(Vec3 point, Vec3 up = Vec3::Up);
  Node& Move(Vec3 worldOffset) { return SetPosition(Position() + worldOffset); }
  /// Along its own axes.
  Node& MoveLocal(Vec3 offset) { return Move(Rotation() * offset); }
  /// About its own axes.
  Node& Rotate(Vec3 degrees) { return SetLocalRotation((local.Rotation * Quat::Euler(degrees)).Normalized()); }
  Node& RotateAround(Vec3 point, Vec3 worldAxis, float degrees);

  /// Points take scale into account; directions do not.
  Vec3 PointToWorld(Vec3 point) const { return WorldPose().ToWorld(Scaled(point, WorldScale())); }
  Vec3 PointToLocal(Vec3 point) const;
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return Rotation().Inverse() * direction; }
  Mat4 WorldMatrix() const { return Mat4::Compose(Position(), Rotation(), WorldScale()); }

  // Drawing

  /// For a node that moves in physics steps (a body, the camera): it is drawn, with its children, part of the way
  /// through its last step's motion. Writes from outside a step show at once.
  void SetInterpolated(bool on);
  Pose DrawPose() const;
  Mat4 DrawMatrix() const;

 private:
  friend class Component;
  friend class EngineComponent;
  friend class Scheduler;
  friend class NodeStore;

  /// The local pose before and after the last physics step.
  struct StepMotion {
    Pose before, after;
  };

  explicit Node(std::string name) : Name(std::move(name)) {}
  ~Node() = default;

  const Node& Settled() const {
    if (moved) Settle();
    return *this;
  }
  void Settle() const;
  void MarkMoved();
  void Notify(NodeChange change);
  void NotifyTree(NodeChange change);
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Node*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(bool on, std::vector<Component*>& affected);
  static void RunActivation(const std::vector<Component*>& affected);
  void RetireTree();
  bool BlendedPose(Pose& pose) const;

  template <class T>
  void Collect(std::vector<Ref<T>>& found, Search search) const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Node* child : children) {
      if (search == Search::All || child->activeSelf) child->Collect(found, search);
    }
  }

  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::unique_ptr<StepMotion> motion;
  Pose local;
  Vec3 localScale = Vec3::One;
  mutable Pose world;
  mutable Vec3 worldScale = Vec3::One;
  int layer = 0;
  mutable bool moved = true;  // the world pose is stale, and so are those of all descendants
  bool activeSelf = true, active = false;
  bool building = false, dying = false, persistent = false, watched = false;
};

}  // namespace engine
