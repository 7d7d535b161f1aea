#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// The recipe of an object: a function that furnishes a fresh node. While it runs, the node stands at the origin
/// without a parent and no callback fires, so it can add components, set their fields and link them in any order.
struct Template {
  std::string Name{};
  std::function<void(Node&)> Build{};

  explicit operator bool() const { return static_cast<bool>(Build); }
};

/// Makes an object from its template, named as the template is. Its components are created inside the call, unless it
/// is inactive or `parent` is still being built. It keeps the pose that the builder gave it, as its local pose.
Node& Spawn(const Template& recipe, Ref<Node> parent = {});
/// The same, placed in the world.
Node& Spawn(const Template& recipe, Vec3 position, Quat rotation = {}, Ref<Node> parent = {});

}  // namespace engine
