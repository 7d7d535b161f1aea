/*
 * Makes an object in a fixed order: the node is begun, the recipe furnishes it, it gets its
 * parent, and only then is it woken.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

Node& Assemble(const Template& recipe, Ref<Node> parent) {
  if (!recipe) throw std::runtime_error("spawned an empty template in " + detail::CallerNames());
  Node& node = NodeStore::Begin(recipe.Name);
  Guarded(nullptr, [&] { recipe.Build(node); });
  node.SetParent(parent, false);
  return node;
}

}  // namespace

Node& Spawn(const Template& recipe, Ref<Node> parent) {
  Node& node = Assemble(recipe, parent);
  NodeStore::Wake({&node});
  return node;
}

Node& Spawn(const Template& recipe, Vec3 position, Quat rotation, Ref<Node> parent) {
  // The pose is set after the parent, so that parenting cannot shift it.
  Node& node = Assemble(recipe, parent).SetPose({position, rotation});
  NodeStore::Wake({&node});
  return node;
}

}  // namespace engine
