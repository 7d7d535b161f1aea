#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace engine {

/// Something that happens, with the listeners that want to know: `Event<>`, `Event<bool>`, `Event<float>`.
/// A listener goes with its owner, and may subscribe or unsubscribe while the event is being raised.
template <class... Args>
class Event {
 public:
  /// `handler` is a member function of `owner` or a lambda. It takes the event's arguments, or none.
  template <class T, class Handler>
  requires std::is_base_of_v<Component, T>
  void Subscribe(T& owner, Handler handler) {
    auto listener = std::make_shared<Listener>();
    listener->owner = Ref<Component>(owner);
    listener->owned = true;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      listener->call = Bind(handler, &owner);
    } else {
      listener->call = Bind(std::move(handler));
    }
    listeners.push_back(std::move(listener));
  }
  /// A listener without an owner, which lasts as long as the event.
  template <class Handler>
  void Listen(Handler handler) {
    listeners.push_back(std::make_shared<Listener>());
    listeners.back()->call = Bind(std::move(handler));
  }
  /// Removes every listener of `owner`.
  void Unsubscribe(const Component& owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner == &owner; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }
  bool HasListeners() const {
    for (const auto& listener : listeners) {
      if (listener->IsCurrent()) return true;
    }
    return false;
  }

  void Raise(Args... args) {
    RemoveIf([](const Listener& listener) { return !listener.IsCurrent(); });
    for (const auto& listener : std::vector(listeners)) {
      if (listener->IsCurrent()) Guarded(listener->owner.Get(), [&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Component> owner;
    std::function<void(Args...)> call;
    bool owned = false, removed = false;

    bool IsCurrent() const { return !removed && (!owned || owner); }
  };

  template <class Handler, class... Target>
  static auto Bind(Handler handler, Target... target) {
    return [=]([[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<Handler&, Target..., Args...>) {
        std::invoke(handler, target..., args...);
      } else {
        std::invoke(handler, target...);
      }
    };
  }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = test(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
