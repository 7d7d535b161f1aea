#pragma once

#include "game/prelude.h"

namespace game {

/// Every component of a kind in the scene, active or not, in hierarchy order.
template <class T>
std::vector<Ref<T>> AllInScene() {
  std::vector<Ref<T>> all;
  for (const Ref<Node>& root : Node::Roots()) {
    for (const Ref<T>& found : root->GetAllInChildren<T>()) all.push_back(found);
  }
  return all;
}

/// Switches those of the nodes that still exist.
inline void SetAllActive(const std::vector<Ref<Node>>& nodes, bool on) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->SetActive(on);
  }
}

}  // namespace game
