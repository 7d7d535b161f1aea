#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
/// The current generation of every handle slot. Slot 0 never matches, and stands for "none".
extern std::uint32_t* generations;
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}  // namespace detail

/// What a `Ref` can point to: a node or a component.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  /// False from the moment of destruction. The memory itself stays until the frame's end.
  bool IsAlive() const { return slot != 0; }

 protected:
  Referable();
  ~Referable() { Retire(); }
  /// Makes every `Ref` to this test false.
  void Retire();

 private:
  template <class T>
  friend class Ref;

  std::uint32_t slot;
};

/// A handle that tests false once its target is destroyed. `T` may be an incomplete type where it is only stored.
/// Going through an empty one logs an error and abandons the running callback.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (!target) return;
    slot = static_cast<const Referable*>(target)->slot;
    generation = slot ? detail::generations[slot] : 0;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return detail::generations[slot] == generation; }
  /// The target or null. Do not keep it across a frame.
  T* Get() const { return *this ? target : nullptr; }
  T* operator->() const {
    if (!*this) [[unlikely]]
      detail::ThrowEmptyRef(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }
  /// The target as a derived class; empty if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

}  // namespace engine
