#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// A part of the engine that takes a turn in every frame. It joins the loop when `World<T>()` first makes it.
class System {
 public:
  virtual ~System() = default;

  /// Before the physics steps: input, pointer events.
  virtual void BeginFrame() {}
  /// In each physics step, after the step callbacks: solve, then raise contacts.
  virtual void Solve() {}
  /// After delayed calls and routines, before the late callbacks.
  virtual void Animate() {}
  /// After destruction, before drawing: particles, sound, layout.
  virtual void EndFrame() {}
};

namespace detail {
void AdoptSingleton(std::shared_ptr<void> object, System* system, void** slot);
}

/// The running game's one `T`, made on first use and destroyed after the game's last node. It is the home of state that
/// would otherwise be static, so that the next game in the process starts clean. Main thread only.
template <class T>
T& World() {
  static void* slot = nullptr;
  if (!slot) [[unlikely]] {
    auto object = std::make_shared<T>();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = object.get();
    detail::AdoptSingleton(std::move(object), system, &slot);
  }
  return *static_cast<T*>(slot);
}

/// Has `reset` called whenever a game begins, for true statics: `const ResetHook hook(&Config::Reset);` at file scope.
struct ResetHook {
  explicit ResetHook(void (*reset)());
};

}  // namespace engine
