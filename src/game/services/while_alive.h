#pragma once

#include "engine/scene/background.h"
#include "game/prelude.h"

namespace game {

/// A callback for the platform that does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(Component& owner, Callback callback) {
  return [alive = Ref<Component>(owner), callback](auto&&... arguments) {
    if (alive) callback(arguments...);
  };
}

/// Runs `action` in the next frame, if `owner` is still there.
inline void PostFor(Component& owner, std::function<void()> action) {
  MainQueue::Post(WhileAlive(owner, std::move(action)));
}

}  // namespace game
